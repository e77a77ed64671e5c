// Turnaround of one remote query over loopback TCP through the real poll loop: a Qt event loop
// whose 5 ms timer (a plain QTimer, as the window's) calls cRemoteMgr::Update, and a client
// that sends a query answered without any manager and reads the whole reply, pausing randomly
// so that queries land in every phase of the tick. The baseline, measured in the same run, is
// a bare echo server of the same port class on the same timer, writing each line back.
#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/network-config.h"
#include "instrument/main/remmgr.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int QUERIES = 1500;

struct sFigures
{
    double median = 0;
    double p99 = 0;
    int lost = 0;
};

// The client's side: QUERIES round trips with random pauses of up to one tick, in milliseconds.
sFigures Client(unsigned port, const std::string& query, unsigned seed)
{
    sFigures figures;
    cTcpClient client;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!client.Connect(port))
    {
        figures.lost = QUERIES;
        return figures;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // accepted on a tick
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause(0, 4999); // one tick period: every phase equally often
    std::vector<double> ms;
    for (int i = 0; i < QUERIES; ++i)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        const auto start = std::chrono::steady_clock::now();
        client.Send(query);
        std::string reply;
        while (reply.empty() || reply.back() != '\n')
        {
            const std::string part = client.Receive(1000);
            if (part.empty())
                break;
            reply += part;
        }
        if (reply.empty() || reply.back() != '\n')
        {
            ++figures.lost;
            continue;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (!ms.empty())
    {
        std::sort(ms.begin(), ms.end());
        figures.median = ms[ms.size() / 2];
        figures.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    return figures;
}

// Runs the event loop with a 5 ms timer calling tick until the client is done.
sFigures Serve(QCoreApplication& app, const std::function<void()>& tick, unsigned port, const std::string& query)
{
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(5);
    sFigures figures;
    std::thread client([&] {
        figures = Client(port, query, 7300);
        QMetaObject::invokeMethod(&app, "quit", Qt::QueuedConnection);
    });
    app.exec();
    client.join();
    return figures;
}
} // namespace

static void BM_RemoteTurnaround(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench-remote-turnaround";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    cTempRoot root;
    cRecordingNetworkConfig net;
    cScopedNetworkConfig scopedNet(net);
    const unsigned remotePort = FreeTcpPort();
    root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(remotePort) + "\n");

    cRemoteMgr mgr;
    mgr.ConstructData();
    mgr.setLoadCellReady(true);

    // The echo server: a second Ethernet port object on a port of its own.
    const unsigned echoPort = FreeTcpPort();
    root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(echoPort) + "\n");
    cCommEthernet echo;

    for (auto _ : state)
    {
        const sFigures remote = Serve(app, [&] { mgr.Update(); }, remotePort, "CMDSET?\n");
        const sFigures bare = Serve(
            app,
            [&] {
                while (echo.Update())
                    if (echo.MessageAvailable())
                        echo.Write(echo.GetString());
            },
            echoPort, "CMDSET?\n");
        state.counters["median_ms"] = remote.median;
        state.counters["p99_ms"] = remote.p99;
        state.counters["echo_median_ms"] = bare.median;
        state.counters["echo_p99_ms"] = bare.p99;
        state.counters["ratio_median"] = bare.median > 0 ? remote.median / bare.median : 0;
        state.counters["ratio_p99"] = bare.p99 > 0 ? remote.p99 / bare.p99 : 0;
        state.counters["lost"] = remote.lost + bare.lost;
        std::printf("remote turnaround: median %.3f ms, p99 %.3f ms; bare echo: median %.3f ms, p99 %.3f ms; "
                    "ratio median %.2f, p99 %.2f; lost %d\n",
                    remote.median, remote.p99, bare.median, bare.p99, state.counters["ratio_median"].value,
                    state.counters["ratio_p99"].value, remote.lost + bare.lost);
    }
}
BENCHMARK(BM_RemoteTurnaround)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
