// The load-cell service screen's 100 ms refresh over the real managers and the simulated
// instrument on its pseudo-terminals, offscreen: the processor time of one refresh while the
// screen is current (readings, status lines, motor current, lubrication), and while another
// screen is.
#include "tests/application/support/program-window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
double ThreadCpuUs()
{
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

cProgramWindow& Run()
{
    static std::unique_ptr<cProgramWindow> run;
    if (!run)
    {
        run = std::make_unique<cProgramWindow>();
        // The load cell up, so the refresh shows readings, not the start-up.
        cProgramWindow::WaitFor([] { return false; }, 3000);
    }
    return *run;
}

// The median processor time of the screen's refresh, the event loop running between refreshes.
void Refreshes(benchmark::State& state, Ui::eApp current)
{
    MainWindow& window = Run().Window();
    AppLoadCellService* screen = Run().Form().frameAppLoadCellService;
    window.select_app(current);
    std::vector<double> took;
    for (auto _ : state)
    {
        const double before = ThreadCpuUs();
        screen->update_changes();
        took.push_back(ThreadCpuUs() - before);
        state.PauseTiming();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
    window.select_app(Ui::APP_HOME);
    std::nth_element(took.begin(), took.begin() + static_cast<long>(took.size() / 2), took.end());
    state.counters["median_cpu_us"] = took[took.size() / 2];
}
} // namespace

// Target: at most 1000 us.
static void BM_RefreshWhileCurrent(benchmark::State& state)
{
    Refreshes(state, Ui::APP_LOAD_CELL_SERVICE);
}
BENCHMARK(BM_RefreshWhileCurrent)->Iterations(300);

// Target: at most 5 us.
static void BM_RefreshWhileAnotherScreenIsCurrent(benchmark::State& state)
{
    Refreshes(state, Ui::APP_HOME);
}
BENCHMARK(BM_RefreshWhileAnotherScreenIsCurrent)->Iterations(300);
