// One 50 ms reading tick of the Sartorius load cell in the reading state, against the simulated
// balance on a pseudo-terminal: the reply of the last request is received, decoded and turned
// into mass (linearity), stability and the overrange check, and the next request is sent. The
// time the balance takes to answer is left out; the tick itself must take under 100 us of CPU,
// and the mass it reports is that of the reply it took.
#include "instrument/communications/comm-serial.h"
#include "instrument/communications/protocol-sartorius.h"
#include "instrument/modules/loadcell/load-cell-sartorius.h"
#include "instrument/utility/clock.h"
#include "simulator/sim-sartorius.h"
#include "simulator/sim-serial-device.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{
// Real time, with the waits of the ticks between readings skipped, so a tick follows the one
// before at once yet sees 50 ms gone; the port still waits for the balance in real time.
class cSkippingClock : public cClock
{
public:
    int64_t NowMicroseconds() override { return real.NowMicroseconds() + skipped.load(); }
    void SleepMicroseconds(int64_t us) override { skipped += us; }

private:
    cMonotonicClock real;
    std::atomic<int64_t> skipped{0};
};

// Lets the balance's answer to the outstanding request arrive (real time, at most 100 ms).
void AwaitAnswer(cCommUsb& port)
{
    for (int i = 0; i < 1000 && !port.DataAvailable(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        port.Update();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    port.Update();
}

void BM_ReadingTick(benchmark::State& state)
{
    cTempRoot root;
    cSkippingClock clock;
    cScopedClock scope(clock);
    auto balance = std::make_shared<cSimSartorius>();
    balance->SetTimeSource([&clock] { return clock.NowMicroseconds(); });
    sSimSartoriusState s;
    s.load = 1.25f;
    balance->SetState(s);
    cSimSerialDevice device;
    device.Attach(balance);
    if (!device.Open("/dev/ttyUSB0"))
        throw std::runtime_error("no pseudo-terminal");
    cCommUsb port(COMM_USB_0);
    cProtocolSartorius sar(port);
    cLoadCellSartorius cell(sar);
    for (int i = 0; i < 400 && cell.getState() == cLoadCell::LOADCELL_INITIALIZE; ++i)
    {
        cell.Update();
        clock.SleepMicroseconds(50000);
    }
    if (cell.getState() != cLoadCell::LOADCELL_UPDATE)
        throw std::runtime_error("the load cell did not come up: state " + std::to_string(cell.getState()) + " step " +
                                 std::to_string(cell.getInitializeState()));
    // A tick that sends the first request of the measured cycle.
    for (int i = 0; i < 3; ++i)
    {
        AwaitAnswer(port);
        clock.SleepMicroseconds(50000);
        cell.Update();
    }

    float load = 1.25f;
    size_t stale = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        load = load == 1.25f ? 2.5f : 1.25f;
        s.load = load;
        balance->SetState(s);
        AwaitAnswer(port); // the answer to the request sent before this load
        clock.SleepMicroseconds(50000);
        cell.Update(); // takes it and sends the next, which sees the new load
        AwaitAnswer(port);
        clock.SleepMicroseconds(50000);
        state.ResumeTiming();
        const int took = cell.Update();
        benchmark::DoNotOptimize(took);
        state.PauseTiming();
        if (took != 1 || std::fabs(cell.getMass().get_double(KILOGRAMS) - load) > 1e-6)
            ++stale;
        state.ResumeTiming();
    }
    if (stale != 0)
        state.SkipWithError("a tick that took a reply did not report its mass");
}
BENCHMARK(BM_ReadingTick)->Unit(benchmark::kMicrosecond)->Iterations(300);
} // namespace
