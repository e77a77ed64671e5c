#include "instrument/communications/comm-ethernet.h"

cCommEthernet::cCommEthernet() : cCommTcpServer(COMM_ETHERNET, SETTINGS_FILE, DEFAULT_PORT)
{
    InitialiseInterface();
    Connect();
}

bool cCommEthernet::InitialiseInterface()
{
    cNetworkConfig& net = cNetworkConfig::Get();
    if (settings.dhcp)
        return net.StartDhcpClient(INTERFACE);
    net.StopDhcpClient(INTERFACE);
    ApplyStoredAddresses();
    return true;
}

void cCommEthernet::ApplyStoredAddresses()
{
    cNetworkConfig& net = cNetworkConfig::Get();
    net.SetAddress(INTERFACE, settings.address);
    net.SetNetmask(INTERFACE, settings.netmask);
    net.SetDefaultGateway(INTERFACE, settings.gateway);
}

void cCommEthernet::Reconnect()
{
    if (IsConnected())
        Connect();
}

std::string cCommEthernet::GetIpAddress()
{
    return settings.dhcp ? cNetworkConfig::Get().GetAddress(INTERFACE) : settings.address;
}

std::string cCommEthernet::GetNetmask()
{
    return settings.dhcp ? cNetworkConfig::Get().GetNetmask(INTERFACE) : settings.netmask;
}

std::string cCommEthernet::GetGateway()
{
    return settings.dhcp ? cNetworkConfig::Get().GetDefaultGateway("eth") : settings.gateway;
}

std::string cCommEthernet::GetMacAddress()
{
    return cNetworkConfig::Get().GetMacAddress(INTERFACE);
}

bool cCommEthernet::IsWaitingForDhcpServer()
{
    return settings.dhcp && cNetworkConfig::Get().GetAddress(INTERFACE).empty();
}

bool cCommEthernet::SetIpAddress(const char* text)
{
    std::string address;
    // 0.0.0.0 would take the address off the interface and 255.255.255.255 is the broadcast:
    // neither leaves the instrument reachable.
    if (text == nullptr || !ParseDottedQuad(text, address) || address == "0.0.0.0" || address == "255.255.255.255")
        return false;
    cNetworkConfig& net = cNetworkConfig::Get();
    if (!net.SetAddress(INTERFACE, address))
    {
        ApplyStoredAddresses();
        Reconnect();
        return false;
    }
    settings.address = address;
    // Setting an address resets the interface's netmask to its class default, and the kernel
    // drops the routes through the interface while its old address goes.
    net.SetNetmask(INTERFACE, settings.netmask);
    net.SetDefaultGateway(INTERFACE, settings.gateway);
    StoreSettings();
    return true;
}

bool cCommEthernet::SetNetmask(const char* text)
{
    Reconnect();
    std::string mask;
    if (text == nullptr || !ParseDottedQuad(text, mask) || !IsNetmask(mask))
        return false;
    cNetworkConfig& net = cNetworkConfig::Get();
    if (!net.SetNetmask(INTERFACE, mask))
        return false;
    settings.netmask = mask;
    StoreSettings();
    // A new netmask can drop the route through the gateway.
    net.SetDefaultGateway(INTERFACE, settings.gateway);
    return true;
}

bool cCommEthernet::SetGateway(const char* text)
{
    Reconnect();
    std::string gateway;
    if (text == nullptr || !ParseDottedQuad(text, gateway))
        return false;
    cNetworkConfig& net = cNetworkConfig::Get();
    const std::string before = net.GetDefaultGateway(INTERFACE);
    if (!net.SetDefaultGateway(INTERFACE, gateway))
    {
        // The old route goes before the new one is added: a refused gateway must not leave
        // the instrument without the route it had.
        net.SetDefaultGateway(INTERFACE, before.empty() ? "0.0.0.0" : before);
        return false;
    }
    if (gateway != settings.gateway)
    {
        settings.gateway = gateway;
        StoreSettings();
    }
    return true;
}

bool cCommEthernet::SetDHCP(bool on)
{
    if (on == settings.dhcp)
        return true;
    settings.dhcp = on;
    CloseDevice(); // the client goes with the listener
    if (!InitialiseInterface())
    {
        // No DHCP client: the stored addresses again, and the setting stays off.
        settings.dhcp = false;
        InitialiseInterface();
        Connect();
        return false;
    }
    Connect();
    StoreSettings();
    return true;
}
