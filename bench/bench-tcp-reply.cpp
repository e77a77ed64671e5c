// A remote client on 127.0.0.1 sends a short query and waits for a reply of a few bytes from
// the TCP server port, served the way the remote manager serves it (Update, message, Write).
// The time is the whole round trip as the client sees it. The baseline, measured in the same
// run and alternating with it, is a bare loopback echo: a plain socket server that receives
// the query and sends the reply, in the same thread, with nothing between. Target: the port's
// median within 1.3 times the baseline's.
#include "instrument/communications/comm-tcp-server.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{
const std::string QUERY = "ID?\r";
const std::string REPLY = "HVX7300\r\n";

void WaitReadable(int fd)
{
    struct pollfd p = {fd, POLLIN, 0};
    ::poll(&p, 1, 1000);
}

// A plain loopback server with one accepted client, as bare as a reply can be.
class cBareEcho
{
public:
    cBareEcho()
    {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct sockaddr_in a;
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        ::bind(listener, reinterpret_cast<struct sockaddr*>(&a), sizeof a);
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<struct sockaddr*>(&a), &length);
        client.Connect(ntohs(a.sin_port));
        served = ::accept(listener, nullptr, nullptr);
        const int on = 1;
        ::setsockopt(served, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~cBareEcho()
    {
        ::close(served);
        ::close(listener);
    }

    void Serve()
    {
        char buffer[256];
        size_t got = 0;
        while (got < QUERY.size())
        {
            WaitReadable(served);
            const ssize_t n = ::recv(served, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            got += static_cast<size_t>(n);
        }
        ::send(served, REPLY.data(), REPLY.size(), MSG_NOSIGNAL);
    }

    cTcpClient client;

private:
    int listener = -1;
    int served = -1;
};

// The client side of one round trip: send, then wait for the whole reply.
template <typename Serve>
double RoundTrip(cTcpClient& client, Serve serve)
{
    const auto start = std::chrono::steady_clock::now();
    client.Send(QUERY);
    serve();
    size_t got = 0;
    while (got < REPLY.size())
    {
        const std::string part = client.Receive();
        if (part.empty())
            break;
        got += part.size();
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double>& us)
{
    std::sort(us.begin(), us.end());
    return us.empty() ? 0.0 : us[us.size() / 2];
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
    cBareEcho bare;
    std::vector<double> portUs, bareUs;
    for (auto _ : state)
    {
        portUs.push_back(RoundTrip(client, [&] {
            bool answered = false;
            while (!answered)
            {
                WaitReadable(server.GetFileDescriptor());
                while (server.Update())
                    if (server.MessageAvailable())
                    {
                        server.GetString();
                        server.Write(REPLY);
                        answered = true;
                    }
            }
        }));
        bareUs.push_back(RoundTrip(bare.client, [&] { bare.Serve(); }));
    }
    const double port = Median(portUs), baseline = Median(bareUs);
    state.counters["port_median_us"] = port;
    state.counters["bare_echo_median_us"] = baseline;
    state.counters["ratio_to_bare_echo"] = baseline > 0 ? port / baseline : 0.0;
}
BENCHMARK(BM_TcpReplyRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);
