#pragma once
// The registry of the ports: one port object per port number, created and connected on first
// use and kept until the process ends, and the fixed table that ties each module to its port.
// It is the first program-wide object, so everything here works during static construction.
#include "instrument/communications/comm.h"

class cCommGpib;
class cProtocolSartorius;
class cProtocolTovrak;

// The modules and the remote interfaces, each on a fixed port (MODULE_COMM_PORT).
enum eModule
{
    MODULE_NONE = 0,
    MODULE_REMOTE_AUX = 1,
    MODULE_LOAD_CELL = 2,
    MODULE_SENSOR_BOARD = 3,
    MODULE_EXTERNAL_BAROMETER = 4,
    MODULE_BAROMETER = 5,
    MODULE_VACUUM_SENSOR = 6,
    MODULE_REMOTE_RS232 = 7,
    // The remote interface called "USB" is a serial line numbered among the RS-232 ports
    // (port 1, a cCommRs232); the USB serial module ports are 17 and up (cCommUsb).
    MODULE_REMOTE_USB = 8,
    MODULE_REMOTE_ETHERNET = 9,
    MODULE_REMOTE_WIFI = 10,
    MODULE_GPIB_INTERFACE = 11,
    MODULE_COUNT = 12
};

// Module to port.
extern const eCommPort MODULE_COMM_PORT[MODULE_COUNT];

class cCommunicationsMgr
{
public:
    // Opens nothing: ports come into being when first asked for.
    cCommunicationsMgr() = default;

    // The port number of a module; COMM_NONE for a number outside the table.
    static eCommPort GetPort(eModule module);

    // The port object of a port number: cCommRs232 for 1..16, cCommUsb for 17..32,
    // cCommEthernet for 37, cCommWiFi for 41 (which listens only once its user connects it),
    // and the placeholder port, which never sends nor receives, for 0 and every other number.
    // Serial ports start at 57600 baud, 8 data bits, 1 stop bit, no parity. Never null.
    static cComm* GetComm(eCommPort port);

    // Whether the object of a port number exists already (it is never created by asking).
    static bool Exists(eCommPort port);

    // The one module protocol object of a port, over GetComm(port), created on first use and
    // kept until the process ends; every user of the port shares it. The placeholder port's
    // protocol for 0 and every number without a port. Never null.
    static cProtocolTovrak* GetTovrakProtocol(eCommPort port);

    // The one balance protocol object of a port, over GetComm(port), created on first use and
    // kept until the process ends; the placeholder port's for 0 and every number without a
    // port. Never null.
    static cProtocolSartorius* GetSartoriusProtocol(eCommPort port);

    // The one GPIB port object, on the interface module's line (MODULE_GPIB_INTERFACE), created
    // on first use and kept until the process ends. It talks through GetTovrakProtocol of the
    // line it is set to (SetCommPort), which this registry hands it.
    static cCommGpib* GetGpib();
};
