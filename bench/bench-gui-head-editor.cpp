// The head editor in the main window over the real managers and the simulated instrument,
// offscreen:
// - a redraw of the editor, and the switch to it from the home screen, each to the repainted
//   window (target 50 ms each; no file is written);
// - with the smart head's memory being read, the processor time of the 15 ms and the 150 ms tick
//   of the window (target 2 ms each); only ticks taken while the read runs are counted.
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "tests/application/support/head-files.h"
#include "bench/support/thread-cpu.h"
#include "tests/application/support/program-window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
cProgramWindow& Run()
{
    static std::unique_ptr<cProgramWindow> run;
    if (!run)
    {
        run = std::make_unique<cProgramWindow>();
        // The load cell up, so the ticks do their reading work.
        cProgramWindow::WaitFor([] { return false; }, 3000);
    }
    return *run;
}

bool Reading()
{
    return cObjects::sensorBoard != nullptr &&
           cObjects::sensorBoard->sensorBoardState == cSensorBoard::SENSOR_BOARD_READ_SH;
}

// Plugs the smart head in (pulled first) and waits until its memory is being read.
bool StartRead(cProgramWindow& run)
{
    run.Control("smarthead pull");
    cProgramWindow::WaitFor([] { return !Reading() && !cObjects::headMgr->isSmartHead(); }, 10000);
    run.Control("smarthead plug");
    return cProgramWindow::WaitFor(Reading, 10000);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

static void BM_HeadEditorRedrawToRepaint(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_CALIBRATION);
    window.select_app(Ui::APP_HEAD);
    AppHead* head = Run().Form().frameAppHead;
    for (auto _ : state)
    {
        head->update_text();
        window.repaint();
    }
    window.select_app(Ui::APP_HOME);
}
BENCHMARK(BM_HeadEditorRedrawToRepaint)->Unit(benchmark::kMillisecond);

static void BM_SwitchToHeadEditorToRepaint(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_CALIBRATION);
    for (auto _ : state)
    {
        state.PauseTiming();
        window.select_app(Ui::APP_HOME);
        window.repaint();
        state.ResumeTiming();
        window.select_app(Ui::APP_HEAD);
        window.repaint();
    }
    window.select_app(Ui::APP_HOME);
}
BENCHMARK(BM_SwitchToHeadEditorToRepaint)->Unit(benchmark::kMillisecond);

// The window's own timers keep the read going between the measured ticks; a read that ends is
// started again outside the measurement.
static void BM_TicksDuringSmartHeadRead(benchmark::State& state)
{
    cProgramWindow& run = Run();
    MainWindow& window = run.Window();
    const Ui_MainWindow& form = run.Form();
    const std::string file = run.root.Path() + "/bench-smart-head.hdf";
    std::ofstream(file) << cHeadFiles::SmartHeadMemory("SHB1", "BENCH");
    run.Control("smarthead live " + file);
    run.Control("smarthead backup " + file);
    std::vector<double> fast;
    std::vector<double> changes;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!Reading() && !StartRead(run))
        {
            state.SkipWithError("the smart head's memory was not read");
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
        double before = ThreadCpuMs();
        window.update_emm();
        const double emm = ThreadCpuMs() - before;
        before = ThreadCpuMs();
        window.update_changes();
        form.frameAppData->update_changes();
        form.frameAppEmmSettings->update_changes();
        form.frameAppMassCal->update_changes();
        form.frameAppCalibrate->update_changes();
        const double tick150 = ThreadCpuMs() - before;
        if (Reading())
        {
            fast.push_back(emm);
            changes.push_back(tick150);
        }
    }
    run.Control("smarthead pull");
    state.counters["reading_ticks"] = static_cast<double>(fast.size());
    state.counters["cpu_15ms_tick_median_ms"] = Median(fast);
    state.counters["cpu_15ms_tick_worst_ms"] = fast.empty() ? 0 : *std::max_element(fast.begin(), fast.end());
    state.counters["cpu_150ms_tick_median_ms"] = Median(changes);
    state.counters["cpu_150ms_tick_worst_ms"] = changes.empty() ? 0 : *std::max_element(changes.begin(), changes.end());
}
BENCHMARK(BM_TicksDuringSmartHeadRead)->Iterations(400);
