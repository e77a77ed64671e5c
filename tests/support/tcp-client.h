#pragma once
// A blocking-with-time-out TCP client on 127.0.0.1 for server tests, and a port that was free
// a moment ago (tests never rely on a fixed port number being free).
#include <string>

unsigned FreeTcpPort();

class cTcpClient
{
public:
    cTcpClient() = default;
    ~cTcpClient();
    cTcpClient(const cTcpClient&) = delete;
    cTcpClient& operator=(const cTcpClient&) = delete;

    bool Connect(unsigned port);
    bool Send(const std::string& bytes);
    // What arrives within waitMs (returns as soon as something came); "" on time-out.
    std::string Receive(int waitMs = 1000);
    // True when the server closed the connection (waits up to waitMs).
    bool ClosedByPeer(int waitMs = 1000);
    void Close();
    int Descriptor() const { return fd; }

private:
    int fd = -1;
};
