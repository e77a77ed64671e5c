#pragma once
// The registry's ports outlive every test of a program: their settings live under a root of
// their own, and the network port is made while that root holds, on a port that was free.
#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/network-config.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <string>

struct sSharedPorts
{
    sSharedPorts() : tcpPort(FreeTcpPort())
    {
        cNetworkConfig::Install(&net);
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(tcpPort) + "\n");
        cCommunicationsMgr::GetComm(COMM_ETHERNET);
    }
    cTempRoot root;
    cRecordingNetworkConfig net;
    unsigned tcpPort;
};

// Made on first use and never destroyed; the caller sets its own root again afterwards.
inline sSharedPorts& SharedPorts()
{
    static sSharedPorts* shared = new sSharedPorts();
    return *shared;
}
