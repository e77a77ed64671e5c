// The module protocol's costs over a pseudo-terminal: one query and its reply from a simulated
// module that answers at once, and the processor time a wait for a reply that never comes
// takes (it must sleep on the port, not spin). The baseline of the round trip, measured in the
// same run and alternating with it, is the bare terminal: the same frame written to the same
// module on a descriptor of its own and the reply read back with poll and read. Target: the
// protocol's median within 1.1 times the bare one's.
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/protocol-tovrak.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-module.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// A module on a pseudo-terminal under a fresh path root, and the protocol on its port.
class cBench
{
public:
    cBench()
    {
        module->SetReply("?", "1013.2500");
        bus.Add(module);
        if (!bus.Open("/dev/ttyUSB1"))
            throw std::runtime_error("no pseudo-terminal");
        sCommParam p;
        p.baud = BAUD_57600;
        p.data = DATA_8;
        port.Connect(p);
        protocol.SetAddress('1');
    }
    ~cBench() { bus.Close(); }

    cTempRoot root; // first made, last removed
    std::shared_ptr<cSimTableModule> module = std::make_shared<cSimTableModule>('1');
    cSimBus bus;
    cCommUsb port{COMM_USB_1};
    cProtocolTovrak protocol{port};
};

double ProcessCpuSeconds()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double MicrosecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The frame and its reply straight through a descriptor on the module's terminal.
bool BareRoundTrip(int fd)
{
    static const std::string frame = "#1?\r";
    if (::write(fd, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()))
        return false;
    std::string reply;
    char buffer[256];
    while (reply.empty() || reply.back() != '\n')
    {
        struct pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            reply.append(buffer, static_cast<size_t>(n));
    }
    return reply == "1 1013.2500\r\n";
}

void BM_QueryAndReply(benchmark::State& state)
{
    cBench bench;
    const int bare = ::open(bench.bus.GetLinkPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (bare < 0)
    {
        state.SkipWithError("no second descriptor on the terminal");
        return;
    }
    std::vector<double> us, bareUs;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        const std::string value = bench.protocol.GetStringValue("?");
        us.push_back(MicrosecondsSince(start));
        start = std::chrono::steady_clock::now();
        const bool bareOk = BareRoundTrip(bare);
        bareUs.push_back(MicrosecondsSince(start));
        if (value != "1013.2500" || !bareOk)
        {
            state.SkipWithError("wrong reply");
            break;
        }
    }
    ::close(bare);
    if (us.empty())
        return;
    std::sort(us.begin(), us.end());
    std::sort(bareUs.begin(), bareUs.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["bare_terminal_median_us"] = bareUs[bareUs.size() / 2];
    state.counters["ratio_to_bare_terminal"] = us[us.size() / 2] / bareUs[bareUs.size() / 2];
}
BENCHMARK(BM_QueryAndReply)->UseRealTime()->MinTime(2.0);

void BM_WaitForAMissingReply(benchmark::State& state)
{
    cBench bench;
    sSimFaults silent;
    silent.noReply = true;
    bench.module->SetFaults(silent);
    bench.protocol.responseTimeout = 200000;
    double cpu = 0.0, wall = 0.0;
    for (auto _ : state)
    {
        const double cpuStart = ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bench.protocol.GetStringValue("?"));
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += ProcessCpuSeconds() - cpuStart;
    }
    state.counters["cpu_percent_of_a_core"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
}
BENCHMARK(BM_WaitForAMissingReply)->UseRealTime()->Iterations(10);
} // namespace
