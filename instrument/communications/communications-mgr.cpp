/*
 * Hands out the shared port and protocol objects by port number, building each the first time it
 * is asked for. A request goes from module to port number through the fixed table, then to a slot
 * in an array indexed by that number; an empty slot is filled and later calls return the same
 * object. Protocol objects are built over the port from the same lookup, so asking for a protocol
 * also creates its port. Numbers without a port all end at one placeholder.
 */
#include "instrument/communications/communications-mgr.h"

#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/comm-gpib.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/comm-wifi.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/communications/protocol-tovrak.h"

#include <array>
#include <memory>

// Indexed by eModule, so the entries must stay in the order of the enumeration. Modules 3 and 6
// both give port 18 and therefore share one port object and one protocol object.
const eCommPort MODULE_COMM_PORT[MODULE_COUNT] = {
    COMM_NONE,                     // MODULE_NONE
    static_cast<eCommPort>(7),     // MODULE_REMOTE_AUX
    COMM_USB_0,                    // MODULE_LOAD_CELL
    COMM_USB_1,                    // MODULE_SENSOR_BOARD
    COMM_USB_2,                    // MODULE_EXTERNAL_BAROMETER
    COMM_USB_4,                    // MODULE_BAROMETER
    COMM_USB_1,                    // MODULE_VACUUM_SENSOR (on the sensor board's line)
    static_cast<eCommPort>(4),     // MODULE_REMOTE_RS232
    static_cast<eCommPort>(1),     // MODULE_REMOTE_USB
    COMM_ETHERNET,                 // MODULE_REMOTE_ETHERNET
    COMM_WIFI,                     // MODULE_REMOTE_WIFI
    static_cast<eCommPort>(3),     // MODULE_GPIB_INTERFACE
};

namespace
{
// "No port": it is always open, takes no bytes and never has any.
class cCommPlaceholder : public cComm
{
public:
    cCommPlaceholder() : cComm(COMM_NONE) {}
    std::string GetDeviceName() const override { return "no port"; }

protected:
    bool OpenDevice() override { return true; }
    void CloseDevice() override {}
    bool DeviceIsOpen() const override { return true; }
    // Open but without a peer: the device never counts as lost, yet written bytes have nowhere to
    // go.
    bool HasPeer() const override { return false; }
    long ReadDevice(char*, size_t) override { return 0; }
    long WriteDevice(const char*, size_t) override { return 0; }
};

using tPorts = std::array<std::unique_ptr<cComm>, COMM_PORT_LIMIT>;

// Created on first use and never destroyed: port users that are themselves program-wide
// objects may still reach their port while the process ends.
tPorts& Ports()
{
    // All slots start null, and null means "not created yet", which GetComm and Exists rely on.
    static tPorts* ports = new tPorts();
    return *ports;
}

cComm& Placeholder()
{
    static cCommPlaceholder* placeholder = new cCommPlaceholder();
    return *placeholder;
}

std::unique_ptr<cComm> MakePort(eCommPort port)
{
    if (IsSerialPort(port))
    {
        std::unique_ptr<cCommSerial> serial;
        if (IsRs232Port(port))
            serial = std::make_unique<cCommRs232>(port);
        else
            serial = std::make_unique<cCommUsb>(port);
        // The defaults are 300 baud and 7 data bits, so both are set here; 1 stop bit and no
        // parity are kept from the defaults.
        sCommParam p;
        p.baud = BAUD_57600;
        p.data = DATA_8;
        // The result is not checked: a line that fails to open still gets its object, and Update
        // tries the device again.
        serial->Connect(p);
        return serial;
    }
    if (port == COMM_ETHERNET)
        return std::make_unique<cCommEthernet>(); // listens from its constructor
    if (port == COMM_WIFI)
        return std::make_unique<cCommWiFi>();
    return nullptr;
}

using tTovrakProtocols = std::array<std::unique_ptr<cProtocolTovrak>, COMM_PORT_LIMIT>;

// Like the ports, never destroyed.
tTovrakProtocols& TovrakProtocols()
{
    static tTovrakProtocols* protocols = new tTovrakProtocols();
    return *protocols;
}

using tSartoriusProtocols = std::array<std::unique_ptr<cProtocolSartorius>, COMM_PORT_LIMIT>;

tSartoriusProtocols& SartoriusProtocols()
{
    static tSartoriusProtocols* protocols = new tSartoriusProtocols();
    return *protocols;
}

// Must agree with MakePort: a number accepted here but not built there would make GetComm return
// null.
bool IsRegistered(int port)
{
    return IsSerialPort(port) || port == COMM_ETHERNET || port == COMM_WIFI;
}
} // namespace

eCommPort cCommunicationsMgr::GetPort(eModule module)
{
    return module >= 0 && module < MODULE_COUNT ? MODULE_COMM_PORT[module] : COMM_NONE;
}

cComm* cCommunicationsMgr::GetComm(eCommPort port)
{
    // Checked before the array is indexed, since a number such as 50 would lie beyond its 42
    // slots.
    if (!IsRegistered(port))
        return &Placeholder();
    std::unique_ptr<cComm>& slot = Ports()[port];
    if (!slot)
        slot = MakePort(port);
    return slot.get();
}

bool cCommunicationsMgr::Exists(eCommPort port)
{
    // False for placeholder numbers too, although GetComm answers those with an object.
    return IsRegistered(port) && Ports()[port] != nullptr;
}

cProtocolTovrak* cCommunicationsMgr::GetTovrakProtocol(eCommPort port)
{
    // Every number without a port shares the placeholder's protocol in slot 0.
    const int slot = IsRegistered(port) ? port : COMM_NONE;
    std::unique_ptr<cProtocolTovrak>& protocol = TovrakProtocols()[slot];
    if (!protocol)
        protocol = std::make_unique<cProtocolTovrak>(*GetComm(static_cast<eCommPort>(slot)));
    return protocol.get();
}

cProtocolSartorius* cCommunicationsMgr::GetSartoriusProtocol(eCommPort port)
{
    // Port 40, for example, has no port and uses slot 0, whose GetComm(COMM_NONE) gives the
    // placeholder.
    const int slot = IsRegistered(port) ? port : COMM_NONE;
    std::unique_ptr<cProtocolSartorius>& protocol = SartoriusProtocols()[slot];
    if (!protocol)
        protocol = std::make_unique<cProtocolSartorius>(*GetComm(static_cast<eCommPort>(slot)));
    return protocol.get();
}

cCommGpib* cCommunicationsMgr::GetGpib()
{
    // Like the ports, never destroyed.
    static cCommGpib* gpib =
        new cCommGpib([](eCommPort port) { return GetTovrakProtocol(port); }, GetPort(MODULE_GPIB_INTERFACE));
    return gpib;
}
