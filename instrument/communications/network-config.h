#pragma once
// The network seam: applying and reading the address, netmask and default route of an
// interface, its MAC address, and the DHCP client. The instrument uses the Linux form (socket
// ioctls, /proc/net/route, /sys/class/net, the DHCP client by argument list); tests and desktop
// runs use a stand-in that records what was applied. Addresses cross the seam only in their
// canonical dotted-quad text, already checked.
#include "instrument/utility/seam.h"

#include <cstdint>
#include <string>
#include <vector>

// Strict IPv4 dotted quad (exactly four decimal groups 0..255, nothing before or after);
// canonical gets the normal text. False (canonical untouched) otherwise.
bool ParseDottedQuad(const std::string& text, std::string& canonical);
// A netmask the interface can take: contiguous ones, the first group not 0, not all ones.
bool IsNetmask(const std::string& canonical);
// The gateway of the first default route of an interface whose name begins with prefix, from
// the text of /proc/net/route; "" when there is none.
std::string ParseDefaultGateway(const std::string& routeTable, const std::string& prefix);
// "aa:bb:cc:dd:ee:ff" (as /sys/class/net/<if>/address has it) to "AA-BB-CC-DD-EE-FF";
// "00-00-00-00-00-00" for anything else.
std::string FormatMacAddress(const std::string& sysfsText);

// The stored settings of a network port, kept as "key=value" lines in a file of the settings
// directory (".ifconfig", ".iwconfig"). A missing or malformed value keeps its default.
struct sNetworkSettings
{
    std::string address = "192.168.1.100";
    std::string netmask = "255.255.255.0";
    std::string gateway = "0.0.0.0"; // no default route
    bool dhcp = false;
    unsigned port = 49405;

    static constexpr unsigned PORT_MIN = 1024;
    static constexpr unsigned PORT_MAX = 65535;

    void Parse(const std::string& text);
    std::string Format() const;
    // From and to the file of that name in the settings directory; false when it cannot be
    // read (defaults kept) or written.
    bool Load(const std::string& fileName);
    bool Save(const std::string& fileName) const;
};

class cNetworkConfig : public cSeam<cNetworkConfig, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cNetworkConfig() = default;

    // Apply. Each takes a canonical dotted quad.
    virtual bool SetAddress(const std::string& iface, const std::string& address) = 0;
    virtual bool SetNetmask(const std::string& iface, const std::string& netmask) = 0;
    // Replaces the interface's default route; "0.0.0.0" only removes it.
    virtual bool SetDefaultGateway(const std::string& iface, const std::string& gateway) = 0;

    // Live values; "" when the interface has none or cannot be read.
    virtual std::string GetAddress(const std::string& iface) = 0;
    virtual std::string GetNetmask(const std::string& iface) = 0;
    virtual std::string GetDefaultGateway(const std::string& ifacePrefix) = 0;
    virtual std::string GetMacAddress(const std::string& iface) = 0; // formatted as above

    virtual bool StartDhcpClient(const std::string& iface) = 0;
    virtual void StopDhcpClient(const std::string& iface) = 0;

private:
    friend class cSeam<cNetworkConfig, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the Linux form on the instrument (path root "/" and the
    // maker's folder "/tovrak" present), else the recording stand-in.
    static cNetworkConfig& Default();
};

class cLinuxNetworkConfig : public cNetworkConfig
{
public:
    bool SetAddress(const std::string& iface, const std::string& address) override;
    bool SetNetmask(const std::string& iface, const std::string& netmask) override;
    bool SetDefaultGateway(const std::string& iface, const std::string& gateway) override;
    std::string GetAddress(const std::string& iface) override;
    std::string GetNetmask(const std::string& iface) override;
    std::string GetDefaultGateway(const std::string& ifacePrefix) override;
    std::string GetMacAddress(const std::string& iface) override;
    bool StartDhcpClient(const std::string& iface) override;
    void StopDhcpClient(const std::string& iface) override;

    // The DHCP client and its pid file (one per interface).
    static constexpr const char* DHCP_CLIENT = "/sbin/udhcpc";
    static std::string DhcpPidFile(const std::string& iface);
};

// Records every call; answers from its own fields, and can be told to refuse.
class cRecordingNetworkConfig : public cNetworkConfig
{
public:
    struct sCall
    {
        std::string what; // "address", "netmask", "gateway", "dhcp start", "dhcp stop"
        std::string iface;
        std::string value;
    };

    bool SetAddress(const std::string& iface, const std::string& address) override;
    bool SetNetmask(const std::string& iface, const std::string& netmask) override;
    bool SetDefaultGateway(const std::string& iface, const std::string& gateway) override;
    std::string GetAddress(const std::string&) override { return address; }
    std::string GetNetmask(const std::string&) override { return netmask; }
    std::string GetDefaultGateway(const std::string&) override { return gateway; }
    std::string GetMacAddress(const std::string&) override { return FormatMacAddress(mac); }
    bool StartDhcpClient(const std::string& iface) override;
    void StopDhcpClient(const std::string& iface) override;

    std::vector<sCall> calls;
    // The live state the getters answer (a DHCP lease shows up by setting them).
    std::string address, netmask, gateway, mac = "02:00:00:00:00:01";
    // Refusals, as an interface or the route table would refuse.
    bool refuseAddress = false, refuseNetmask = false, refuseGateway = false, refuseDhcp = false;
    // Gateways off every connected network: refused after the old route has gone, as the
    // Linux form deletes before it adds.
    std::vector<std::string> unreachableGateways;
};

using cScopedNetworkConfig = cScopedSeam<cNetworkConfig>;
