// The load-cell service screen's 100 ms refresh over the real managers and the simulated
// instrument on its pseudo-terminals, offscreen: the processor time of one refresh while the
// screen is current (readings, status lines, motor current, lubrication), and while another
// screen is.
#include "bench/support/program-bench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace
{
// The median processor time of the screen's refresh, the event loop running between refreshes.
void Refreshes(benchmark::State& state, Ui::eApp current)
{
    MainWindow& window = BenchProgram().Window();
    AppLoadCellService* screen = BenchProgram().Form().frameAppLoadCellService;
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
