// Cost of one pressure computation, cHead::Update, in the heaviest case the instrument runs:
// the stability history full (2400 readings, a delay of 120 s, one reading every 50 ms), the
// fluid-head correction on, of nitrogen (0) or dry air (1), and an 11-point linearity table.
// Target: median well under 2 µs.
#include "instrument/main/active-load-cell.h"
#include "instrument/main/objects.h"
#include "instrument/modules/head/head.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/power-on.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

namespace
{
int Calibrate(cLinearity& lin)
{
    const double span = lin.getRangeMax() - lin.getRangeMin();
    for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
    {
        const double v = lin.getRangeMin() + span * i / 10.0;
        lin.setNewTrueValue(i, v);
        lin.setNewIndicatedValue(i, v + (i % 2 ? 1e-5 : -1e-5) * span);
    }
    return lin.calculateSegments();
}

class cBenchLoadCell : public cBareLoadCell
{
public:
    cBenchLoadCell() { SetLoadCellState(LOADCELL_UPDATE); }
};

void BM_HeadUpdate(benchmark::State& state)
{
    cTempRoot root;
    cObjectsActiveLoadCell activeLoadCell;
    {
        cTestClock clock;
        cScopedClock scoped(clock);
        cBenchLoadCell cell;
        cObjects::loadCell = &cell;
        cEnvironmentalMonitor monitor(static_cast<eCommPort>(0), '*');
        cHead head(monitor);
        head.setModelType(Ui::MODEL_KLT2600A);
        head.setAbsoluteBase(true);
        head.setRange(Pressure(10.0, BAR, ABSOLUTE));
        head.setCurrentPressureType(ABSOLUTE);
        head.setResidualPressure(Pressure(5.0, PA, ABSOLUTE));
        Pressure::set_pfs_span(Pressure(10.0, BAR, DIFFERENTIAL).get_double(PSI));
        head.setPressureStableLimit(Pressure(0.1, PFS, DIFFERENTIAL));
        head.setPressureStableDelay(120.0);
        head.setReferenceLevelHeight(Length(1.0, METERS));
        head.setReferenceLevelGasType(static_cast<Ui::eReferenceLevelGasType>(state.range(0)));
        if (Calibrate(head.getLinearity(ABSOLUTE)) != 0)
        {
            state.SkipWithError("calibration refused");
            return;
        }
        clock.Advance(2500000);
        // Fill the history: more than 120 s of readings, so that it is full and stable.
        for (int i = 0; i < 2500; ++i)
        {
            cell.SetLoadCellMass(50.0 + 1e-6 * (i % 7));
            clock.Advance(50000);
            head.Update();
        }
        int i = 0;
        for (auto _ : state)
        {
            // A steady pressure with noise within the window, readings 50 ms apart.
            cell.SetLoadCellMass(50.0 + 1e-6 * (i++ % 7));
            clock.Advance(50000);
            head.Update();
            benchmark::DoNotOptimize(head.getPressure());
        }
        if (head.getReadings().getCount() < 2400 || !head.isPressureStable())
            state.SkipWithError("the history did not stay full and stable");
        cObjects::loadCell = nullptr;
    }
    cPowerOn::CloseDatabase();
}
BENCHMARK(BM_HeadUpdate)->Arg(Ui::GAS_NITROGEN)->Arg(Ui::GAS_DRY_AIR)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
