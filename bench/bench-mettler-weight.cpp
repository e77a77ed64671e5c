// Taking one weight reply from the Mettler module: the reply cut into its line within the
// bound, matched against the weight pattern, the stability and the mass through a calibrated
// 11-point linearity (target under 5 us). BM_TakeWeightReply is the whole reading-loop step
// with the reply waiting at an in-memory port (the weight query written, the reply taken);
// BM_WeightReplyHandlers the three reply handlers alone on the same text.
#include "instrument/communications/comm-memory.h"
#include "instrument/modules/loadcell/load-cell-mettler.h"
#include "instrument/utility/power-on.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <vector>
#include <string>

namespace
{
// Readings spread over the range, so that every reply is new to the driver and every
// linearity segment is visited.
std::vector<std::string> Replies()
{
    std::vector<std::string> replies;
    for (int i = 0; i < 1000; ++i)
    {
        char text[48];
        std::snprintf(text, sizeof text, "S S    %8.5f kg\r\n", i / 100.0 + 0.00123);
        replies.push_back(text);
    }
    return replies;
}

class cBenchMettler : public cLoadCellMettler
{
public:
    explicit cBenchMettler(cComm* port) : cLoadCellMettler(port)
    {
        state = LOADCELL_UPDATE;
        found = true;
        pollInterval = UINT_MAX; // the benchmark asks, not the stopwatch
        for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
        {
            linearity.setNewTrueValue(i, 1.0 * i);
            linearity.setNewIndicatedValue(i, 1.0 * i + (i % 2 ? 0.00001 : -0.00001));
        }
        calibrated = linearity.calculateSegments() == 0 && linearity.getSlope(0) != 1.0;
    }
    bool calibrated = false;
};

void BM_TakeWeightReply(benchmark::State& state)
{
    cTempRoot root;
    {
        cCommMemory port(COMM_USB_0, "balance");
        port.Connect(sCommParam());
        const std::vector<std::string> replies = Replies();
        size_t next = 0;
        port.onWrite = [&](const std::string&) { port.Inject(replies[next++ % replies.size()]); };
        cBenchMettler cell(&port);
        if (!cell.calibrated)
        {
            state.SkipWithError("calibration refused");
            return;
        }
        int64_t taken = 0;
        for (auto _ : state)
        {
            cell.SendCommandWaitResponse(cLoadCellMettler::CMD_WEIGHT);
            taken += cell.Update();
            port.TakeWritten();
        }
        if (taken != static_cast<int64_t>(state.iterations()) || !cell.isStable())
            state.SkipWithError("a step took no reading");
        benchmark::DoNotOptimize(cell.getMass());
    }
    cPowerOn::CloseDatabase();
}
BENCHMARK(BM_TakeWeightReply)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WeightReplyHandlers(benchmark::State& state)
{
    cTempRoot root;
    {
        cCommMemory port(COMM_USB_0, "balance");
        cBenchMettler cell(&port);
        const std::vector<std::string> replies = Replies();
        size_t next = 0;
        for (auto _ : state)
        {
            const std::string& reply = replies[next++ % replies.size()];
            if (cell.isValidUpdateResponse(reply))
            {
                cell.CheckLoadCellStable(reply);
                cell.SetLoadCellMass(reply);
            }
        }
        if (!cell.isStable())
            state.SkipWithError("reply not taken");
        benchmark::DoNotOptimize(cell.getMass());
    }
    cPowerOn::CloseDatabase();
}
BENCHMARK(BM_WeightReplyHandlers)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
