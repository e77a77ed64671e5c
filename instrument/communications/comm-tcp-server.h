#pragma once
// A TCP server port: one listening socket and at most one client. On the instrument (path root
// "/") it listens on all interfaces; under a desktop root on 127.0.0.1 only, so a desktop run is
// not on the network. A second client is accepted and closed at once, so it learns at once that
// the port is taken; but one that comes while the client has closed its side waits in the
// backlog and is taken next, and one that comes while the client's input is still backlogged
// waits a moment (its end may be queued behind that input). A client that goes away takes its
// half-received line and unsent replies with it, and the server is ready for the next. Lines it
// completed before it closed (or shut its sending side) are still served and answered first; of
// input still unread when its end is reported, one more share (READ_PER_UPDATE) is served and
// the rest dropped at once, so a flood it left behind does not keep the next client waiting.
// TCP_NODELAY is set on every client so a short reply leaves at once.
#include "instrument/communications/comm.h"
#include "instrument/communications/network-config.h"

#include <memory>

class QSocketNotifier;

class cCommTcpServer : public cComm
{
public:
    // A client that vanished without closing (its computer switched off, its cable pulled)
    // would hold the one client place for ever; keep-alive probes find it out after the idle
    // time plus count times the interval, in seconds.
    static constexpr int KEEPALIVE_IDLE_S = 60;
    static constexpr int KEEPALIVE_INTERVAL_S = 10;
    static constexpr int KEEPALIVE_COUNT = 3;
    // Connections the kernel completes while the server is busy: clients that sent a line and
    // closed at once wait here for their turn.
    static constexpr int BACKLOG = 32;
    // How long a new client waits for a client whose input is backlogged to end, before it is
    // turned away.
    static constexpr int64_t WAIT_BEHIND_BACKLOG_US = 500000;

    // Reads its settings (the listening port among them) from the named file of the settings
    // directory; a missing file gives the defaults with defaultPort.
    cCommTcpServer(eCommPort port, const char* settingsFile, unsigned defaultPort);
    ~cCommTcpServer() override;

    std::string GetDeviceName() const override;
    int GetFileDescriptor() const override;

    unsigned GetPort() const { return settings.port; }
    std::string GetPortString() const { return std::to_string(settings.port); }
    // 0 and no change outside 1024..65535; 1 without a change for the present port; else the
    // port is taken, stored and an open server moves to it. A listening server that cannot bind
    // the new port stays on its old one and answers 0.
    virtual bool SetPort(unsigned port);

    bool HasClient() const { return client >= 0; }
    void DropClient();

protected:
    bool OpenDevice() override;
    void CloseDevice() override;
    bool DeviceIsOpen() const override { return listener >= 0; }
    bool HasPeer() const override { return client >= 0; }
    long ReadDevice(char* buffer, size_t size) override;
    long WriteDevice(const char* data, size_t size) override;
    void FlushDevice() override;
    void ServiceDevice() override;
    // Writes the settings file.
    void StoreSettings();

    sNetworkSettings settings;

private:
    const char* settingsFile;
    int listener = -1;
    int client = -1;
    // The client has sent all it will send; it stays until its complete lines are served.
    bool clientEnded = false;
    // The client's end is reported with input still unread: one more share is read.
    bool endReported = false;
    // The last read filled all it asked for: more input may wait in the kernel.
    bool backlogged = false;
    // When the last read filled all it asked for (0: none since the client came).
    int64_t lastFullReadUs = 0;
    // Input backlogged now, or a full read not long ago.
    bool InputBacklogged() const;
    // When a new client was first seen waiting behind a backlogged one (0: none waits).
    int64_t waitingSinceUs = 0;
    // Whether the client has closed its side (as far as the kernel has been told).
    bool ClientHasEnded();
    // Drops the client's unread input in the kernel (bounded).
    void DiscardUnread();
    static constexpr int ACCEPT_EVERY_UPDATES = 8;
    int updatesSinceAccept = 0;
    // On a running event loop the listening socket is watched: the backlog is looked at when it
    // has a connection (and on every few Updates all the same), not on every Update. Without an
    // event loop in this thread it is looked at on every Update.
    void WatchListener();
    std::unique_ptr<QSocketNotifier> listenerWatch;
    bool connectionWaiting = false;
};
