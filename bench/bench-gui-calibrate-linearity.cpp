// The calibration wizard's point table of the head (11 points, both directions) in the whole
// program offscreen over the simulated instrument: the processor time of the 150 ms refresh in
// Live, which styles the reading buttons around the live value (target: median at most 1 ms),
// and of a full refresh with the table rebuilt (target: median at most 5 ms).
#include "application/screens/app-calibrate-form.h"
#include "application/screens/app-calibrate.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "tests/application/support/program-window.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <ctime>
#include <memory>

namespace
{
double ThreadCpuMs()
{
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The wizard on the head's point table in Live.
AppCalibrate& Table()
{
    static std::unique_ptr<cProgramWindow> run;
    if (!run)
    {
        run = std::make_unique<cProgramWindow>();
        cProgramWindow::WaitFor([] { return false; }, 3000);
        run->Window().select_app(Ui::APP_CALIBRATE);
        AppCalibrate& screen = *run->Form().frameAppCalibrate;
        QTest::mouseClick(screen.ui->buttonHead, Qt::LeftButton);
        QTest::mouseClick(screen.ui->buttonPageForward, Qt::LeftButton);
        cObjects::senMgr->SetCalType(Ui::CAL_TYPE_LIVE);
        screen.ResetLinearity();
        screen.update_text(true);
    }
    return *run->Form().frameAppCalibrate;
}

void Measure(benchmark::State& state, bool full)
{
    AppCalibrate& screen = Table();
    if (!screen.isCurrentPage(screen.ui->frameLinearization))
    {
        state.SkipWithError("the point table is not shown");
        return;
    }
    for (auto _ : state)
    {
        const double before = ThreadCpuMs();
        if (full)
            screen.update_text(true);
        else
            screen.update_changes();
        state.SetIterationTime((ThreadCpuMs() - before) / 1e3);
        state.PauseTiming();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
}

void BM_LiveTableRefresh(benchmark::State& state)
{
    Measure(state, false);
}
void BM_TableRebuild(benchmark::State& state)
{
    Measure(state, true);
}
BENCHMARK(BM_LiveTableRefresh)
    ->UseManualTime()
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableRebuild)
    ->UseManualTime()
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
} // namespace
