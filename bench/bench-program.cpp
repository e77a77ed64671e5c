// The instrument program as it runs on a desktop against the simulated instrument: the time from
// start to the remote port listening and to the gate open, its resident memory, its processor
// time while idle (gate open, no client), and a remote query answered through it over TCP
// against a bare echo server polled on the same 5 ms tick in the same run; on an X server of its
// own (Xvfb), the time from start to the window's first painted frame without a head.
#include "tests/application/support/x-server.h"
#include "tests/support/child-process.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"
#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/network-config.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
// With no query lost, the sorted samples give the median at index 750 and the p99 at index 1485,
// which leaves 14 slower samples beyond it.
constexpr int QUERIES = 1500;
constexpr int IDLE_SECONDS = 60;

// Counts on the steady clock, so a change of the system time during a run cannot bend a figure.
double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// utime + stime of a process, in seconds.
double CpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may itself hold spaces or a ')', so the fields
    // are counted from the last one. If the file could not be read there is none, and the early
    // return keeps substr from throwing on an empty text.
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    // Skipping ") " makes the first token field 3 of the line, which is why the loop below counts
    // from 3 and finds the two times at 14 and 15.
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i)
    {
        if (i == 14)
            utime = std::stod(f);
        if (i == 15)
            stime = std::stod(f);
    }
    // Both times are in clock ticks: at 100 ticks a second, 150 + 50 ticks give 2 s.
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // The kernel gives the value in kB, and stod skips the blanks before the number and stops at
    // the unit: 51200 kB gives 50 MB.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Times are in milliseconds and cover answered queries only. They stay 0 when nothing was
// answered, so read them together with the lost count.
struct sFigures
{
    double median = 0;
    double p99 = 0;
    int lost = 0;
};

// Needs a connected client with nothing left unread, because whatever ends in a newline is taken
// as the reply to the query just sent.
sFigures Queries(cTcpClient& client, const std::string& query)
{
    sFigures figures;
    // The fixed seed gives the program and the echo server the same sequence of pauses, so the two
    // sets of figures are comparable.
    std::mt19937 random(7300);
    // The pauses, in microseconds, span one 5 ms tick. Without them each query would follow the
    // previous reply at once and keep hitting the same phase of the tick.
    std::uniform_int_distribution<int> pause(0, 4999);
    std::vector<double> ms;
    for (int i = 0; i < QUERIES; ++i)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        const Clock::time_point start = Clock::now();
        client.Send(query);
        std::string reply;
        // TCP may deliver a reply in pieces, so parts are joined until the newline. An empty part
        // ends the wait, and the query then counts as lost.
        while (reply.empty() || reply.back() != '\n')
        {
            const std::string part = client.Receive(1000);
            if (part.empty())
                break;
            reply += part;
        }
        if (reply.empty() || reply.back() != '\n')
            ++figures.lost;
        else
            ms.push_back(MsSince(start));
    }
    if (!ms.empty())
    {
        std::sort(ms.begin(), ms.end());
        figures.median = ms[ms.size() / 2];
        // For 1500 samples the index is 1485, for a single one it is 0; the min keeps it inside
        // the vector.
        figures.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    return figures;
}

// The event loop and its timer run on the calling thread while a second thread plays the client,
// since a client that blocks on the same thread would stop the ticks that answer it.
sFigures EchoBaseline(cTempRoot& root)
{
    int argc = 1;
    char name[] = "bench-program";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    cRecordingNetworkConfig net;
    cScopedNetworkConfig scopedNet(net);
    const unsigned echoPort = FreeTcpPort();
    // Overwrites the port setting the program was started with, under the same root. BM_Program
    // therefore calls this only after it has waited for the program to end.
    root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(echoPort) + "\n");
    cCommEthernet echo;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Repeats within one tick for as long as Update reports something, so a line need not wait
        // another 5 ms for each step.
        while (echo.Update())
            if (echo.MessageAvailable())
                echo.Write(echo.GetString());
    });
    timer.start(5);
    // Written by the client thread and read only after the join, so it needs no lock.
    sFigures figures;
    std::thread client([&] {
        cTcpClient c;
        // The thread starts before app.exec(), so this leaves time for the loop to start; the
        // pause after connecting lets some ticks pass before the first timed query.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (c.Connect(echoPort))
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            figures = Queries(c, "UNITS?\r\n");
        }
        else
            figures.lost = QUERIES;
        // Queued, so quit runs on the loop's own thread, and a request posted before exec() has
        // begun is still delivered once it runs.
        QMetaObject::invokeMethod(&app, "quit", Qt::QueuedConnection);
    });
    app.exec();
    client.join();
    return figures;
}
} // namespace

static void BM_Program(benchmark::State& state)
{
    // The program opens its window; without a display it draws offscreen.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    for (auto _ : state)
    {
        cTempRoot root;
        const unsigned port = FreeTcpPort();
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(port) + "\n");
        cChildProcess head;
        head.Start(HVX7300_HEAD_FILE_PROGRAM, {"SIM1", "10", "100"}, root.Path(), root.Path() + "/head.out", false);
        head.Wait(10000);
        cChildProcess sim;
        sim.Start(HVX7300_SIM_PROGRAM, {}, root.Path(), root.Path() + "/sim.out", true);
        // Waits up to 500 times 10 ms, about 5 s, and then goes on regardless. The start clock is
        // set afterwards, so the simulator's own start is not counted.
        for (int i = 0; i < 500 && root.ReadFile("/sim.out").find("ready") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));

        cChildProcess program;
        const Clock::time_point start = Clock::now();
        program.Start(HVX7300_PROGRAM, {}, root.Path(), root.Path() + "/program.out", false);
        cTcpClient client;
        bool connected = false;
        // A refused attempt is closed and repeated after 2 ms, which bounds how finely the
        // listening time is resolved. After 60 s the loop gives up.
        while (!connected && MsSince(start) < 60000)
        {
            connected = client.Connect(port);
            if (!connected)
            {
                client.Close();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        const double listening = MsSince(start);
        double gate = 0;
        // Connecting is possible before queries are answered, so the query is repeated until some
        // answer arrives. The gate time stays 0 if none comes within 60 s of the start.
        while (MsSince(start) < 60000)
        {
            client.Send("?\r\n");
            if (!client.Receive(20).empty())
            {
                gate = MsSince(start);
                break;
            }
        }
        // Several of the repeated queries may be answered late. They are drained here, or the
        // first timed query would take a stale line for its reply.
        while (!client.Receive(200).empty())
        {
        }
        const double rss = ResidentMb(program.Pid());
        const sFigures remote = Queries(client, "UNITS?\r\n");
        // Closed before the idle measurement, which is meant to run without a client.
        client.Close();

        const double cpuBefore = CpuSeconds(program.Pid());
        std::this_thread::sleep_for(std::chrono::seconds(IDLE_SECONDS));
        // Processor seconds used over the wait, as a share of one core: 0.6 s in 60 s is 1 %.
        const double idlePercent = (CpuSeconds(program.Pid()) - cpuBefore) * 100.0 / IDLE_SECONDS;
        program.Signal(SIGTERM);
        const int code = program.Wait(15000);
        sim.Signal(SIGTERM);
        sim.Wait(15000);

        // Run after the program and the simulator have been signalled and waited for, so that they
        // do not compete with the echo server for the processor.
        const sFigures bare = EchoBaseline(root);
        state.counters["listening_ms"] = listening;
        state.counters["gate_ms"] = gate;
        state.counters["rss_mb"] = rss;
        state.counters["idle_pct"] = idlePercent;
        state.counters["median_ms"] = remote.median;
        state.counters["p99_ms"] = remote.p99;
        state.counters["echo_median_ms"] = bare.median;
        state.counters["echo_p99_ms"] = bare.p99;
        std::printf("start to port listening %.0f ms, to gate open %.0f ms; resident %.1f MB; idle %.2f %% of a core "
                    "over %d s; query through the program: median %.3f ms, p99 %.3f ms; bare echo: median %.3f ms, "
                    "p99 %.3f ms; ratio median %.2f, p99 %.2f; lost %d; exit %d\n",
                    listening, gate, rss, idlePercent, IDLE_SECONDS, remote.median, remote.p99, bare.median, bare.p99,
                    bare.median > 0 ? remote.median / bare.median : 0, bare.p99 > 0 ? remote.p99 / bare.p99 : 0,
                    remote.lost + bare.lost, code);
    }
}
// One iteration is enough, as it holds all the queries and the idle minute. The time the library
// reports spans that whole body; the counters carry the figures.
BENCHMARK(BM_Program)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the start to the first screen that shows the window drawn, found by grabbing the screen
// over and over (each grab takes a few tens of ms, so the figure is an upper bound).
static void BM_FirstFrameOnX(benchmark::State& state)
{
    if (!cXServer::Available())
    {
        state.SkipWithError("no Xvfb or xdotool");
        return;
    }
    for (auto _ : state)
    {
        cXServer x;
        std::string error;
        if (!x.Start(error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        cTempRoot root;
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(FreeTcpPort()) + "\n");
        cChildProcess sim;
        sim.Start(HVX7300_SIM_PROGRAM, {}, root.Path(), root.Path() + "/sim.out", true);
        for (int i = 0; i < 500 && root.ReadFile("/sim.out").find("ready") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        // Copied into a string because the setenv calls below may invalidate the pointer from
        // getenv. Unset and empty both become "", which is put back as offscreen.
        const std::string before = platform != nullptr ? platform : "";
        for (const auto& [name, value] : x.Environment())
            ::setenv(name.c_str(), value.c_str(), 1);
        cChildProcess program;
        const Clock::time_point start = Clock::now();
        program.Start(HVX7300_PROGRAM, {}, root.Path(), root.Path() + "/program.out", false);
        // The window's pages differ from the bare server's black screen.
        const QImage frame = x.GrabUntil(
            [](const QImage& image) {
                if (image.isNull())
                    return false;
                // Looks at every 8th pixel of every 8th row, 6000 samples for an 800 by 480
                // screen, to keep each check short. The three channels must sum to more than 60,
                // so 20, 20, 20 still counts as black.
                for (int y = 0; y < image.height(); y += 8)
                    for (int x = 0; x < image.width(); x += 8)
                        if (qRed(image.pixel(x, y)) + qGreen(image.pixel(x, y)) + qBlue(image.pixel(x, y)) > 60)
                            return true;
                return false;
            },
            20000);
        const double firstFrameMs = MsSince(start);
        ::setenv("QT_QPA_PLATFORM", before.empty() ? "offscreen" : before.c_str(), 1);
        ::unsetenv("DISPLAY");
        // A null frame means no drawn window was seen within the limit; -1 marks that, so the
        // elapsed time is not mistaken for a result.
        state.counters["first_frame_ms"] = frame.isNull() ? -1 : firstFrameMs;
        program.Signal(SIGTERM);
        program.Wait(10000);
        sim.Signal(SIGTERM);
        sim.Wait(10000);
    }
}
BENCHMARK(BM_FirstFrameOnX)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
