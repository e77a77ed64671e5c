// The module protocol's costs over a pseudo-terminal: one query and its reply from a simulated
// module that answers at once, and the processor time a wait for a reply that never comes
// takes (it must sleep on the port, not spin).
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/protocol-tovrak.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-module.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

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

void BM_QueryAndReply(benchmark::State& state)
{
    cBench bench;
    std::vector<double> us;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const std::string value = bench.protocol.GetStringValue("?");
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (value != "1013.2500")
        {
            state.SkipWithError("wrong reply");
            break;
        }
    }
    if (us.empty())
        return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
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
