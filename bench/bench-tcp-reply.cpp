// A remote client on 127.0.0.1 sends a short query and waits for a reply of a few bytes from
// the TCP server port, served the way the remote manager serves it (Update, message, Write).
// The time is the whole round trip as the client sees it.
#include "instrument/communications/comm-tcp-server.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <string>

namespace
{
void WaitReadable(int fd)
{
    struct pollfd p = {fd, POLLIN, 0};
    ::poll(&p, 1, 1000);
}
} // namespace

static void BM_TcpReplyRoundTrip(benchmark::State& state)
{
    cTempRoot root;
    cCommTcpServer server(COMM_ETHERNET, ".ifconfig", FreeTcpPort());
    server.Connect();
    cTcpClient client;
    client.Connect(server.GetPort());
    while (!server.HasClient())
    {
        WaitReadable(server.GetFileDescriptor());
        server.Update();
    }
    const std::string query = "ID?\r";
    const std::string reply = "HVX7300\r\n";
    for (auto _ : state)
    {
        client.Send(query);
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
            const std::string part = client.Receive();
            if (part.empty())
                break;
            got += part.size();
        }
        benchmark::DoNotOptimize(got);
    }
}
BENCHMARK(BM_TcpReplyRoundTrip)->Unit(benchmark::kMicrosecond);
