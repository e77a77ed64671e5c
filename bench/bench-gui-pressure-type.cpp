// The 15 ms gauge allowance with the pressure type panel current, as the main window hands it on
// each tick while the vacuum sensor works: an unchanged allowance (the usual tick, which must
// cost next to nothing: target at most 20 us) and one that flips every tick, which refreshes the
// panel and re-styles the Gauge button (target at most 1 ms). Offscreen, under the application
// style sheet, over the program's own managers under a fresh path root.
#include "bench/support/gui-bench-objects.h"

#include "application/dialogs/input-calibration-choices.h"
#include "instrument/main/objects.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace
{
void GaugeAllowance(benchmark::State& state, bool flips)
{
    const cGuiBenchObjects objects;
    {
        InputPressureType panel;
        panel.show();
        cObjects::currentInput = Ui::INPUT_PRESSURE_TYPE;
        panel.update_text();
        bool allowed = true;
        bool passed = true; // what the window last handed on
        for (auto _ : state)
        {
            if (flips)
                allowed = !allowed;
            // The window's step: only a changed allowance is taken, then the panel refreshed.
            if (cObjects::currentInput == Ui::INPUT_PRESSURE_TYPE && allowed != passed)
            {
                passed = allowed;
                InputPressureType::set_allow_gauge(allowed);
                panel.update_text();
            }
            QCoreApplication::sendPostedEvents();
            benchmark::DoNotOptimize(passed);
        }
        InputPressureType::set_allow_gauge(true);
        cObjects::currentInput = Ui::INPUT_MENU;
    }
}

void BM_GaugeAllowanceUnchanged(benchmark::State& state)
{
    GaugeAllowance(state, false);
}
void BM_GaugeAllowanceChanges(benchmark::State& state)
{
    GaugeAllowance(state, true);
}
BENCHMARK(BM_GaugeAllowanceUnchanged)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GaugeAllowanceChanges)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
} // namespace
