// How long one call of the Ethernet port can hold the event loop while a client floods it:
// the longest single Update during a flood of bytes without a line end, and the longest
// drain pass ("while Update: if MessageAvailable: GetString", each line answered) during a
// flood of lines from a client that never reads its replies. Target: each below 5 ms.
#include "instrument/communications/comm-ethernet.h"
#include "instrument/communications/network-config.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <poll.h>

#include <algorithm>
#include <ctime>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr double TARGET_US = 5000.0;

// The Ethernet port on a free TCP port with one client that sends the same bytes as fast as
// the port takes them, on its own thread, and never reads.
class cFlood
{
public:
    explicit cFlood(const std::string& bytes) : bytes(bytes)
    {
        const unsigned port = FreeTcpPort();
        root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(port) + "\n");
        eth = std::make_unique<cCommEthernet>();
        client.Connect(port);
        for (int i = 0; i < 1000 && !eth->HasClient(); ++i)
        {
            eth->Update();
            Wait(1);
        }
        sender = std::thread([this] {
            while (!stop && client.Send(this->bytes))
            {
            }
        });
    }
    ~cFlood()
    {
        stop = true;
        ::shutdown(client.Descriptor(), SHUT_RDWR);
        sender.join();
    }

    void Wait(int ms) const
    {
        struct pollfd p = {eth->GetFileDescriptor(), POLLIN, 0};
        ::poll(&p, 1, ms);
    }

    cTempRoot root;
    cRecordingNetworkConfig net;
    cScopedNetworkConfig scopedNet{net};
    std::unique_ptr<cCommEthernet> eth;

private:
    std::string bytes;
    cTcpClient client;
    std::atomic<bool> stop{false};
    std::thread sender;
};

// Wall time and this thread's processor time of one call: on a shared machine the longest
// wall times include the thread being preempted, which the processor time leaves out.
struct sSample
{
    double wallUs;
    double cpuUs;
};

double ThreadCpuUs()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

template <typename Call>
sSample Measure(Call call)
{
    const double cpu = ThreadCpuUs();
    const auto start = std::chrono::steady_clock::now();
    call();
    return {std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count(),
            ThreadCpuUs() - cpu};
}

void Report(benchmark::State& state, std::vector<sSample>& samples)
{
    if (samples.empty())
        return;
    std::vector<double> wall, cpu;
    for (const sSample& s : samples)
    {
        wall.push_back(s.wallUs);
        cpu.push_back(s.cpuUs);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["longest_us"] = wall.back();
    state.counters["longest_cpu_us"] = cpu.back();
    state.counters["p99_us"] = wall[wall.size() * 99 / 100];
    state.counters["median_us"] = wall[wall.size() / 2];
    state.counters["longest_over_5ms_target"] = wall.back() / TARGET_US;
    state.counters["longest_cpu_over_5ms_target"] = cpu.back() / TARGET_US;
}

void BM_LongestUpdateDuringAFloodWithoutLineEnds(benchmark::State& state)
{
    cFlood flood(std::string(65536, 'x'));
    std::vector<sSample> samples;
    for (auto _ : state)
    {
        samples.push_back(Measure([&] { benchmark::DoNotOptimize(flood.eth->Update()); }));
        flood.Wait(1);
    }
    Report(state, samples);
}
BENCHMARK(BM_LongestUpdateDuringAFloodWithoutLineEnds)->UseRealTime()->MinTime(3.0);

void BM_LongestDrainPassDuringALineFlood(benchmark::State& state)
{
    std::string lines;
    while (lines.size() < 60000)
        lines += "MEAS?\r";
    cFlood flood(lines);
    std::vector<sSample> samples;
    long served = 0;
    for (auto _ : state)
    {
        samples.push_back(Measure([&] {
            while (flood.eth->Update())
                if (flood.eth->MessageAvailable())
                {
                    benchmark::DoNotOptimize(flood.eth->GetString());
                    flood.eth->Write("1.0132 BAR\r\n");
                    ++served;
                }
        }));
        flood.Wait(1);
    }
    Report(state, samples);
    state.counters["lines_per_pass"] =
        samples.empty() ? 0.0 : static_cast<double>(served) / static_cast<double>(samples.size());
}
BENCHMARK(BM_LongestDrainPassDuringALineFlood)->UseRealTime()->MinTime(3.0);
} // namespace
