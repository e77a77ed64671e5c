/*
 * Checks network text, keeps a port's settings as key=value lines, and applies or reads the live
 * IPv4 configuration of an interface. Address text goes through ParseDottedQuad before it is
 * stored as a setting or handed to an ioctl, so only one spelling of an address gets further. The
 * Linux form keeps no state between calls: each operation opens its own socket, reads a kernel
 * file or runs a program. The recording form changes nothing but its own fields. An interface is
 * set up in the order address, netmask, gateway, since the kernel judges each against what came
 * before.
 */
#include "instrument/communications/network-config.h"

#include "instrument/utility/file-system.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/program-runner.h"
#include "instrument/utility/safe-file.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

bool ParseDottedQuad(const std::string& text, std::string& canonical)
{
    if (text.empty() || text.size() > 15 || text.find('\0') != std::string::npos)
        return false;
    struct in_addr a;
    if (::inet_pton(AF_INET, text.c_str(), &a) != 1)
        return false;
    char out[INET_ADDRSTRLEN];
    if (::inet_ntop(AF_INET, &a, out, sizeof out) == nullptr)
        return false;
    // Assigned last, so a refused text leaves the caller's string as it was.
    canonical = out;
    return true;
}

bool IsNetmask(const std::string& canonical)
{
    struct in_addr a;
    if (::inet_pton(AF_INET, canonical.c_str(), &a) != 1)
        return false;
    // In host order the first group is the top byte, which the tests below rely on.
    const uint32_t mask = ntohl(a.s_addr);
    if ((mask & 0xff000000u) == 0 || mask == 0xffffffffu)
        return false;
    const uint32_t inverted = ~mask;
    return (inverted & (inverted + 1)) == 0; // the zeros form one run at the low end
}

namespace
{
// Eight hexadecimal digits of a route table field (host byte order of the kernel) to text.
bool RouteFieldToText(const std::string& field, std::string& text)
{
    uint32_t value = 0;
    const char* end = field.data() + field.size();
    const auto parsed = std::from_chars(field.data(), end, value, 16);
    // from_chars stops at the first character that is not a hexadecimal digit, so the end pointer
    // must be checked too. With exactly eight digits the value cannot overflow 32 bits.
    if (field.size() != 8 || parsed.ec != std::errc() || parsed.ptr != end)
        return false;
    struct in_addr a;
    a.s_addr = value; // the table holds the address as the kernel stores it
    char out[INET_ADDRSTRLEN];
    if (::inet_ntop(AF_INET, &a, out, sizeof out) == nullptr)
        return false;
    text = out;
    return true;
}

std::string ReadSmallFile(const std::string& instrumentPath)
{
    return cFileSystem::getFileContents(instrumentPath).substr(0, 65536);
}
} // namespace

std::string ParseDefaultGateway(const std::string& routeTable, const std::string& prefix)
{
    std::istringstream lines(routeTable);
    std::string line;
    std::getline(lines, line); // header
    while (std::getline(lines, line))
    {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refCnt, use, metric, mask;
        // A line with fewer than eight columns is skipped; columns after the mask are not looked
        // at.
        if (!(fields >> iface >> destination >> gateway >> flags >> refCnt >> use >> metric >> mask))
            continue;
        // A default route has both destination and mask zero. The prefix "eth" accepts eth0 as
        // well as eth1, and an empty prefix accepts every interface.
        if (iface.compare(0, prefix.size(), prefix) != 0 || destination != "00000000" || mask != "00000000")
            continue;
        std::string text;
        // A default route without a gateway does not end the search, as a later line may carry
        // one.
        if (RouteFieldToText(gateway, text) && text != "0.0.0.0")
            return text;
    }
    return "";
}

std::string FormatMacAddress(const std::string& sysfsText)
{
    std::string text = sysfsText;
    // The kernel ends the sysfs text with a newline, which would spoil the length test below.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    // Six pairs of digits and five colons make 17 characters.
    if (text.size() != 17)
        return "00-00-00-00-00-00";
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Positions 2, 5, 8, 11 and 14 are the separators; the others must be hexadecimal digits.
        if (i % 3 == 2)
        {
            if (c != ':')
                return "00-00-00-00-00-00";
            out += '-';
        }
        else
        {
            if (!std::isxdigit(c))
                return "00-00-00-00-00-00";
            out += static_cast<char>(std::toupper(c));
        }
    }
    return out;
}

// Stored settings.

void sNetworkSettings::Parse(const std::string& text)
{
    // Starts from whatever the fields hold now, not from the defaults. A line that fails its check
    // changes nothing, and of several valid lines with the same key the last one wins.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The split is at the first "=", and nothing is trimmed: "dhcp = 1" has the key "dhcp "
        // and is ignored.
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        std::string canonical;
        if (key == "address" && ParseDottedQuad(value, canonical))
            address = canonical;
        else if (key == "netmask" && ParseDottedQuad(value, canonical) && IsNetmask(canonical))
            netmask = canonical;
        else if (key == "gateway" && ParseDottedQuad(value, canonical))
            gateway = canonical;
        else if (key == "dhcp" && (value == "0" || value == "1"))
            dhcp = value == "1";
        else if (key == "port" && !value.empty() && value.size() <= 5 &&
                 value.find_first_not_of("0123456789") == std::string::npos)
        {
            // At most five digits reach this point, so stoul can neither throw nor overflow.
            // "99999" converts and then fails the range test, which keeps the old port.
            const unsigned long n = std::stoul(value);
            if (n >= PORT_MIN && n <= PORT_MAX)
                port = static_cast<unsigned>(n);
        }
    }
}

// Writes the same five keys that Parse reads. The fields are not checked here, so a caller that
// sets one directly must keep to the values Parse accepts, or the setting is lost at the next
// Load.
std::string sNetworkSettings::Format() const
{
    return "address=" + address + "\nnetmask=" + netmask + "\ngateway=" + gateway + "\ndhcp=" + (dhcp ? "1" : "0") +
           "\nport=" + std::to_string(port) + "\n";
}

bool sNetworkSettings::Load(const std::string& fileName)
{
    std::string path, text, reason;
    if (!cPathRoot::Join(cPathRoot::SettingsDirectory(), fileName, path) ||
        !cSafeFile::ReadRegular(path, 4096, text, reason))
        return false;
    Parse(text);
    // True means that the file was read, even if no line in it was usable.
    return true;
}

bool sNetworkSettings::Save(const std::string& fileName) const
{
    std::string path, reason;
    if (!cPathRoot::Join(cPathRoot::SettingsDirectory(), fileName, path) ||
        !cPathRoot::MakeDirectories(cPathRoot::SettingsDirectory()))
        return false;
    // The text goes to a neighbouring file first and takes the real name only once it is written,
    // so a failed write leaves the old settings in place.
    const std::string temporary = path + ".new";
    return cSafeFile::WriteNew(temporary, Format(), 0644, reason) && cSafeFile::Rename(temporary, path, reason);
}

// The seam.

cNetworkConfig& cNetworkConfig::Default()
{
    // Only the instrument (root "/" with the maker's folder) has its network configured; on a
    // desktop or in a test the host's own network is left alone.
    struct stat st;
    // The folder is looked for once, at the first call. The path root is tested again on each call
    // below, so a root set later still leads to the recording form.
    static const bool onTheInstrument = cPathRoot::Root().empty() && ::stat("/tovrak", &st) == 0 && S_ISDIR(st.st_mode);
    if (!onTheInstrument || !cPathRoot::Root().empty())
    {
        // One object for the whole run: its recorded calls and live values are shared by all who
        // get it from here.
        static cRecordingNetworkConfig desktop;
        return desktop;
    }
    static cLinuxNetworkConfig onInstrument;
    return onInstrument;
}

// Linux form.

namespace
{
// Owns a descriptor for the length of a scope, so that every early return closes it. No data
// passes through the socket; it is only the handle that the interface and route ioctls need. fd is
// negative when opening failed, and users must test it.
class cSocket
{
public:
    // Close-on-exec keeps the descriptor out of programs started meanwhile, such as the DHCP
    // client.
    cSocket() : fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~cSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor twice.
    cSocket(const cSocket&) = delete;
    cSocket& operator=(const cSocket&) = delete;
    int fd;
};

bool MakeRequest(const std::string& iface, struct ifreq& request)
{
    // A name that is too long is refused rather than cut, since the cut name could be another
    // interface. The limit leaves room for the terminating NUL, which the memset supplies.
    if (iface.empty() || iface.size() >= IFNAMSIZ)
        return false;
    std::memset(&request, 0, sizeof request);
    std::memcpy(request.ifr_name, iface.data(), iface.size());
    return true;
}

// Expects canonical text, as the result of inet_pton is not looked at. The copy goes through
// memcpy because sockaddr and sockaddr_in are different types of the same size.
void PutAddress(struct sockaddr& target, const std::string& text)
{
    struct sockaddr_in in;
    std::memset(&in, 0, sizeof in);
    in.sin_family = AF_INET;
    ::inet_pton(AF_INET, text.c_str(), &in.sin_addr);
    std::memcpy(&target, &in, sizeof in);
}

bool SetInterfaceAddress(const std::string& iface, const std::string& text, unsigned long request)
{
    std::string canonical;
    struct ifreq r;
    if (!ParseDottedQuad(text, canonical) || !MakeRequest(iface, r))
        return false;
    cSocket s;
    if (s.fd < 0)
        return false;
    // The address and netmask fields of ifreq share one union, so this line serves both requests.
    PutAddress(r.ifr_addr, canonical);
    if (::ioctl(s.fd, request, &r) != 0)
        return false;
    // An address is of no use on an interface that is down.
    if (request == SIOCSIFADDR && MakeRequest(iface, r) && ::ioctl(s.fd, SIOCGIFFLAGS, &r) == 0 &&
        (r.ifr_flags & IFF_UP) == 0)
    {
        // The flags just read are extended, not replaced, so the other flags survive. The result
        // of this step is not reported: true means that the address was accepted.
        r.ifr_flags |= IFF_UP | IFF_RUNNING;
        ::ioctl(s.fd, SIOCSIFFLAGS, &r);
    }
    return true;
}

std::string GetInterfaceAddress(const std::string& iface, unsigned long request)
{
    struct ifreq r;
    cSocket s;
    // The ioctl also fails for an interface that has no address, which gives "" as well.
    if (!MakeRequest(iface, r) || s.fd < 0 || ::ioctl(s.fd, request, &r) != 0)
        return "";
    struct sockaddr_in in;
    std::memcpy(&in, &r.ifr_addr, sizeof in);
    char out[INET_ADDRSTRLEN];
    if (in.sin_family != AF_INET || ::inet_ntop(AF_INET, &in.sin_addr, out, sizeof out) == nullptr)
        return "";
    return out;
}
} // namespace

bool cLinuxNetworkConfig::SetAddress(const std::string& iface, const std::string& address)
{
    return SetInterfaceAddress(iface, address, SIOCSIFADDR);
}

// Must follow SetAddress: Linux gives the interface the class mask of a newly set address, which
// would replace a netmask set earlier.
bool cLinuxNetworkConfig::SetNetmask(const std::string& iface, const std::string& netmask)
{
    return IsNetmask(netmask) && SetInterfaceAddress(iface, netmask, SIOCSIFNETMASK);
}

// Deletes first and adds afterwards, so when the add fails the interface is left without a default
// route. The kernel refuses a gateway it cannot reach directly, hence address and netmask must be
// in place before.
bool cLinuxNetworkConfig::SetDefaultGateway(const std::string& iface, const std::string& gateway)
{
    std::string canonical;
    if (!ParseDottedQuad(gateway, canonical) || iface.empty() || iface.size() >= IFNAMSIZ)
        return false;
    cSocket s;
    if (s.fd < 0)
        return false;
    // rt_dev is a pointer to non-const characters, and this copy must live until the last ioctl.
    std::string dev = iface;
    struct rtentry route;
    std::memset(&route, 0, sizeof route);
    // With the gateway still zero, the delete request matches a default route through any gateway.
    PutAddress(route.rt_dst, "0.0.0.0");
    PutAddress(route.rt_genmask, "0.0.0.0");
    route.rt_dev = &dev[0];
    // Every default route of the interface goes; "no such route" is not a failure.
    for (int i = 0; i < 8; ++i)
    {
        // Each success removes one route, so the request is repeated until none is left; the bound
        // keeps the loop finite.
        if (::ioctl(s.fd, SIOCDELRT, &route) == 0)
            continue;
        if (errno == ESRCH || errno == ENOENT)
            break;
        return false;
    }
    if (canonical == "0.0.0.0")
        return true;
    // Filled in only now because the deletes above used the same structure with an empty gateway.
    PutAddress(route.rt_gateway, canonical);
    route.rt_flags = RTF_UP | RTF_GATEWAY;
    return ::ioctl(s.fd, SIOCADDRT, &route) == 0;
}

std::string cLinuxNetworkConfig::GetAddress(const std::string& iface)
{
    return GetInterfaceAddress(iface, SIOCGIFADDR);
}

std::string cLinuxNetworkConfig::GetNetmask(const std::string& iface)
{
    return GetInterfaceAddress(iface, SIOCGIFNETMASK);
}

std::string cLinuxNetworkConfig::GetDefaultGateway(const std::string& ifacePrefix)
{
    return ParseDefaultGateway(ReadSmallFile("/proc/net/route"), ifacePrefix);
}

std::string cLinuxNetworkConfig::GetMacAddress(const std::string& iface)
{
    // The interface name becomes part of a path, so it must be a plain name. The empty text yields
    // the all-zero MAC address.
    if (!cPathRoot::IsPlainFileName(iface))
        return FormatMacAddress("");
    return FormatMacAddress(ReadSmallFile("/sys/class/net/" + iface + "/address"));
}

std::string cLinuxNetworkConfig::DhcpPidFile(const std::string& iface)
{
    // StartDhcpClient has the client write this file and StopDhcpClient finds the process through
    // it, so both must use the same name.
    return "/var/run/udhcpc." + iface + ".pid";
}

bool cLinuxNetworkConfig::StartDhcpClient(const std::string& iface)
{
    if (!cPathRoot::IsPlainFileName(iface))
        return false;
    // A client left from before is told to stop, or two would manage the same interface.
    StopDhcpClient(iface);
    // Two quick tries in the foreground, then the client goes on in the background, so the
    // event loop waits a few seconds at most.
    const sProgramResult result = cProgramRunner::Get().Run(
        DHCP_CLIENT, {"-i", iface, "-b", "-t", "2", "-T", "1", "-p", cPathRoot::Resolve(DhcpPidFile(iface))}, 5000);
    // Success does not mean that a lease was gained: with -b the client goes to the background
    // without one.
    return result.Succeeded();
}

void cLinuxNetworkConfig::StopDhcpClient(const std::string& iface)
{
    if (!cPathRoot::IsPlainFileName(iface))
        return;
    const std::string text = ReadSmallFile(DhcpPidFile(iface));
    char* end = nullptr;
    const long pid = std::strtol(text.c_str(), &end, 10);
    // An empty or non-numeric file leaves end at the start. Zero and negative numbers would make
    // kill signal whole process groups, and 1 is init.
    if (pid <= 1 || end == text.c_str())
        return;
    // Only a DHCP client is stopped, never whatever took over a stale number.
    std::string comm = ReadSmallFile("/proc/" + std::to_string(pid) + "/comm");
    // The comm text ends in a newline, so only its first six characters are compared. The signal
    // is sent without waiting for the process to end.
    if (comm.compare(0, 6, "udhcpc") == 0)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
}

// Recording stand-in.

bool cRecordingNetworkConfig::SetAddress(const std::string& iface, const std::string& value)
{
    // A refused call leaves neither a record nor a changed value; the other setters do the same.
    if (refuseAddress)
        return false;
    calls.push_back({"address", iface, value});
    address = value;
    return true;
}

bool cRecordingNetworkConfig::SetNetmask(const std::string& iface, const std::string& value)
{
    if (refuseNetmask)
        return false;
    calls.push_back({"netmask", iface, value});
    netmask = value;
    return true;
}

bool cRecordingNetworkConfig::SetDefaultGateway(const std::string& iface, const std::string& value)
{
    if (refuseGateway)
        return false;
    if (std::find(unreachableGateways.begin(), unreachableGateways.end(), value) != unreachableGateways.end())
    {
        // The old route is gone although the call fails, and no record is kept.
        gateway.clear();
        return false;
    }
    calls.push_back({"gateway", iface, value});
    gateway = value == "0.0.0.0" ? "" : value;
    return true;
}

bool cRecordingNetworkConfig::StartDhcpClient(const std::string& iface)
{
    if (refuseDhcp)
        return false;
    // No address appears by itself; whoever plays the DHCP server sets the fields.
    calls.push_back({"dhcp start", iface, ""});
    return true;
}

void cRecordingNetworkConfig::StopDhcpClient(const std::string& iface)
{
    calls.push_back({"dhcp stop", iface, ""});
}
