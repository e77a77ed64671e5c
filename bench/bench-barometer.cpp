// The barometer's polling step when its reply is already waiting at the port: take the reply, match it against the reading pattern, parse it and run both filters (target
// under 20 us). The module is an in-memory port that answers every frame at once, so the
// figure is the instrument's own work; it includes writing the "?" that brings the reply.
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-constants.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/modules/sensor/barometer.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace
{
std::string AnswerTo(const std::string& frame)
{
    if (frame == "#*?\r")
        return "* 1013.2500\r\n";
    if (frame == "#*ID?\r")
        return "* ID TOVRAK,BAROMETER,BARO-0042,V1.07\r\n";
    if (frame == "#*U?\r")
        return "* U MBAR\r\n";
    if (frame.find('?') == std::string::npos)
        return std::string(1, MODULE_READY_CHARACTER);
    return std::string(); // the other data: not needed here
}

void BM_BarometerUpdateWithAWaitingReply(benchmark::State& state)
{
    cCommMemory port(COMM_USB_4);
    port.Connect(sCommParam());
    cProtocolTovrak protocol(port);
    port.onWrite = [&](const std::string& frame) { port.Inject(AnswerTo(frame)); };
    cBarometer baro(COMM_NONE);
    baro.setProtocol(&protocol);
    protocol.responseTimeout = 1000;
    protocol.readyTimeout = 1000;
    if (!baro.connect())
        throw std::runtime_error("no identity");
    baro.transferDataFromSensor(true); // the unit; the rest goes unanswered
    if (baro.getCalUnits() != MBAR)
        throw std::runtime_error("no unit");
    baro.setUpdateMicroseconds(3600000000u); // the benchmark asks, not the stopwatch
    protocol.Reset();
    int64_t readings = 0;
    for (auto _ : state)
    {
        protocol.Write("?"); // answered at once: the reply waits at the port
        readings += baro.update() ? 1 : 0;
    }
    if (readings != static_cast<int64_t>(state.iterations()))
        state.SkipWithError("a step took no reading");
    benchmark::DoNotOptimize(baro.GetReading());
}
BENCHMARK(BM_BarometerUpdateWithAWaitingReply)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
