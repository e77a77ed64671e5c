#pragma once
// The WiFi remote port: a TCP server of the Ethernet kind, with its settings in ".iwconfig".
// It listens only once something connects it to serve it, so no client can reach a socket that
// nobody answers.
#include "instrument/communications/comm-tcp-server.h"

class cCommWiFi : public cCommTcpServer
{
public:
    // Its own default, so that it never competes with the Ethernet server for a port.
    static constexpr unsigned DEFAULT_PORT = 49406;
    static constexpr const char* SETTINGS_FILE = ".iwconfig";

    // Reads the settings; does not listen yet (Connect does).
    cCommWiFi() : cCommTcpServer(COMM_WIFI, SETTINGS_FILE, DEFAULT_PORT) {}
};
