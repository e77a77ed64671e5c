// A remote client on 127.0.0.1 sends a short query and waits for a reply of a few bytes from
// the TCP server port, served the way the remote manager serves it (Update, message, Write).
// The time is the whole round trip as the client sees it.
#include "instrument/communications/comm-tcp-server.h"
#include "instrument/utility/path-root.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
unsigned FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    ::bind(fd, reinterpret_cast<struct sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<struct sockaddr*>(&a), &length);
    ::close(fd);
    return ntohs(a.sin_port);
}

int ConnectClient(unsigned port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::connect(fd, reinterpret_cast<struct sockaddr*>(&a), sizeof a);
    return fd;
}

void WaitReadable(int fd)
{
    struct pollfd p = {fd, POLLIN, 0};
    ::poll(&p, 1, 1000);
}
} // namespace

static void BM_TcpReplyRoundTrip(benchmark::State& state)
{
    char root[] = "/tmp/hvx-bench-XXXXXX";
    if (::mkdtemp(root) == nullptr)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    cPathRoot::Set(root);
    {
        cCommTcpServer server(COMM_ETHERNET, ".ifconfig", FreePort());
        server.Connect();
        const int client = ConnectClient(server.GetPort());
        while (!server.HasClient())
        {
            WaitReadable(server.GetFileDescriptor());
            server.Update();
        }
        const std::string query = "ID?\r";
        const std::string reply = "HVX7300\r\n";
        char buffer[64];
        for (auto _ : state)
        {
            ::send(client, query.data(), query.size(), 0);
            bool answered = false;
            while (!answered)
            {
                WaitReadable(server.GetFileDescriptor());
                while (server.Update())
                    if (server.MessageAvailable())
                    {
                        server.GetString();
                        server.Write(reply);
                        answered = true;
                    }
            }
            size_t got = 0;
            while (got < reply.size())
            {
                WaitReadable(client);
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                got += static_cast<size_t>(n);
            }
            benchmark::DoNotOptimize(got);
        }
        ::close(client);
    }
    cPathRoot::Set("");
    ::rmdir(root);
}
BENCHMARK(BM_TcpReplyRoundTrip)->Unit(benchmark::kMicrosecond);
