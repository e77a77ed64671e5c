// Cost of taking one reading into the load cell: SetLoadCellMass through a calibrated 11-point
// user linearity. Target: under 200 ns.
#include "instrument/utility/power-on.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

namespace
{
// An 11-point calibration over 0 to 10 kg with a small alternating deviation; 0 when taken.
int Calibrate(cLinearity& lin)
{
    for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
    {
        lin.setNewTrueValue(i, 1.0 * i);
        lin.setNewIndicatedValue(i, 1.0 * i + (i % 2 ? 0.00001 : -0.00001));
    }
    return lin.calculateSegments();
}

void BM_SetLoadCellMass(benchmark::State& state)
{
    cTempRoot root;
    {
        cBareLoadCell cell;
        if (Calibrate(cell.getLinearity()) != 0 || cell.getLinearity().getSlope(0) == 1.0)
        {
            state.SkipWithError("calibration refused");
            return;
        }
        int i = 0;
        for (auto _ : state)
        {
            // Readings spread over the range so that every segment is visited.
            cell.SetLoadCellMass(static_cast<double>(i++ % 1000) / 100.0);
            benchmark::DoNotOptimize(cell.getMass());
        }
    }
    cPowerOn::CloseDatabase();
}
BENCHMARK(BM_SetLoadCellMass);
} // namespace
