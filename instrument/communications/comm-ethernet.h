#pragma once
// The Ethernet remote port: a TCP server (default port 49405) and the configuration of eth0
// (address, netmask, default route, DHCP), stored in ".ifconfig" in the settings directory.
// Addresses are checked strictly and applied through the network seam in canonical form.
#include "instrument/communications/comm-tcp-server.h"

class cCommEthernet : public cCommTcpServer
{
public:
    static constexpr unsigned DEFAULT_PORT = 49405;
    static constexpr const char* INTERFACE = "eth0";
    static constexpr const char* SETTINGS_FILE = ".ifconfig";

    // Reads the settings, sets the interface up (DHCP client, or the stored addresses) and
    // starts listening.
    cCommEthernet();

    // Stored values while DHCP is off; live values of eth0 while it is on ("" when none).
    std::string GetIpAddress();
    std::string GetNetmask();
    std::string GetGateway();
    std::string GetMacAddress();
    bool GetDHCP() const { return settings.dhcp; }
    std::string GetDHCPString() const { return settings.dhcp ? "On" : "Off"; }
    bool IsWaitingForDhcpServer();

    // Refuses 0.0.0.0 and 255.255.255.255 besides what is no dotted quad.
    bool SetIpAddress(const char* text);
    bool SetNetmask(const char* text);
    bool SetGateway(const char* text);
    // False, DHCP off and the stored addresses applied, when the DHCP client cannot start.
    bool SetDHCP(bool on);

private:
    // False when the DHCP client could not be started.
    bool InitialiseInterface();
    void ApplyStoredAddresses();
    // Reconnects the server when it is listening.
    void Reconnect();
};
