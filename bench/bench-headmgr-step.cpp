// One 50 ms step of the instrument manager with a new load-cell reading and a state change:
// the load-cell step, the head manager's computation of the current head, and the state-change
// handling, on an in-process load cell. Target: median at most 50 us of CPU.
#include "instrument/main/active-load-cell.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

namespace
{
class cStepLoadCell : public cBareLoadCell
{
public:
    int Update() override
    {
        // A new reading and a change of the reading sub-state on every step.
        SetLoadCellMass(1.0 + 1e-6 * static_cast<double>(++count % 7));
        SetLoadCellState(count % 2 ? UPDATE_TEMPERATURE : UPDATE_READING);
        return 1;
    }
    void Reading()
    {
        SetLoadCellState(LOADCELL_UPDATE);
        stable = STABILITY_STABLE;
        found = true;
    }
    unsigned count = 0;
};

struct cOneHead : cHeadFileSource
{
    void LoadRecords(std::vector<cHead>& out) override
    {
        cHead head;
        head.setModelType(Ui::MODEL_KLT2600G);
        head.setSerialNumber("B1");
        head.setRange(Pressure(10.0, BAR, DIFFERENTIAL));
        out.push_back(head);
    }
};

void BM_FiftyMillisecondStep(benchmark::State& state)
{
    cTempRoot root;
    cObjectsActiveLoadCell activeLoadCell;
    cOneHead files;
    cHeadFileSource::Install(&files);
    cStepLoadCell cell;
    cell.Reading();
    cObjects::loadCell = &cell;
    {
        cHeadMgr heads;
        cObjects::headMgr = &heads;
        cInstrumentMgr instrument;
        cObjects::instrumentMgr = &instrument;
        heads.ConstructData();
        instrument.ConstructData();
        for (auto _ : state)
            benchmark::DoNotOptimize(instrument.UpdateLoadCell());
        cObjects::instrumentMgr = nullptr;
        cObjects::headMgr = nullptr;
    }
    cObjects::loadCell = nullptr;
    cHeadFileSource::Install(nullptr);
}
BENCHMARK(BM_FiftyMillisecondStep)->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
