// The head screens in the main window over the real managers and the simulated instrument,
// offscreen:
// - the head chooser's refresh with 28 heads (its four pages full) and the head information
//   screen's refresh, each to the repainted window (target 50 ms each; no head is selected, so a
//   selection's settling time is not in them);
// - the processor time of the 150 ms tick with the live data table shown (target 2 ms).
#include "bench/support/window-run.h"
#include "bench/support/window-tick.h"
#include "tests/application/support/head-files.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <benchmark/benchmark.h>


namespace
{
cProgramWindow& Run()
{
    return WindowRun();
}
} // namespace

static void BM_HeadChooserRefreshToRepaint(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    // The answer also counts the program's own smart-head slot; the last file loaded is the sign.
    cHeadFiles::Replace(cHeadFiles::Gauge(28));
    if (cHeadFiles::Slot("G28") == cHeadMgr::NO_HEAD)
    {
        state.SkipWithError("the 28 head files were not loaded");
        return;
    }
    window.select_app(Ui::APP_HEAD_DATA);
    window.select_input(Ui::INPUT_HEAD);
    InputHead* chooser = Run().Form().frameInputHead;
    for (auto _ : state)
    {
        chooser->update_text();
        window.repaint();
    }
    if (cObjects::currentInput != Ui::INPUT_HEAD)
        state.SkipWithError("the chooser was not the panel shown");
    window.select_input(Ui::INPUT_MENU);
    window.select_app(Ui::APP_HOME);
}
BENCHMARK(BM_HeadChooserRefreshToRepaint)->Unit(benchmark::kMillisecond);

static void BM_HeadInformationRefreshToRepaint(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    window.select_app(Ui::APP_HEAD_DATA);
    AppHeadData* information = Run().Form().frameAppHeadData;
    for (auto _ : state)
    {
        information->update_text();
        window.repaint();
    }
    if (cObjects::currentApp != Ui::APP_HEAD_DATA)
        state.SkipWithError("the head information screen was not shown");
    window.select_app(Ui::APP_HOME);
}
BENCHMARK(BM_HeadInformationRefreshToRepaint)->Unit(benchmark::kMillisecond);

// The tick's processor time with the data table shown (behind the service unlock), the event loop
// running the other timers between the measured ticks.
static void BM_ChangesTickOnTheDataTable(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_SERVICE);
    window.select_app(Ui::APP_DATA);
    if (cObjects::currentApp != Ui::APP_DATA)
    {
        state.SkipWithError("the data table was not shown");
        return;
    }
    MeasureChangesTicks(state, window, "tick_");
    window.select_app(Ui::APP_HOME);
    cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_LOCKED);
}
BENCHMARK(BM_ChangesTickOnTheDataTable)->Iterations(500);
