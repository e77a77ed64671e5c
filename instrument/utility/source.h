#pragma once
// Where a command or an error comes from. The numbers are fixed: they index the remote
// parsers and are stored in settings.
enum eSource
{
    SOURCE_SYSTEM = 0,
    SOURCE_LOCAL = 1,
    SOURCE_GPIB = 2,
    SOURCE_GPIB2 = 3,
    SOURCE_RS232 = 4,
    SOURCE_USB = 5,
    SOURCE_TCPIP = 6,
    SOURCE_WIFI = 7,
    SOURCE_BT = 8,
    SOURCE_COUNT = 10 // one slot beyond SOURCE_BT holds the delayed source of the HVX7000 set
};

// "SYSTEM", "LOCAL", "GPIB", "GPIB2", "RS232", "USB", "TCP/IP", "WIFI", "BT"; "UNKNOWN" otherwise.
const char* GetSourceString(int source);
