// The periodic passes of the settings screens over the real managers and the simulated
// instrument on its pseudo-terminals, offscreen, each while its screen is current: the
// stability screen's 150 ms update_changes, the troubleshooting screen's 250 ms pass with
// nothing new and with 40 new error rows, the remote screen's refresh of its second page.
#include "instrument/utility/error.h"
#include "bench/support/program-bench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The median processor time of pass() with app current; before() runs untimed ahead of each.
void Median(benchmark::State& state, Ui::eApp app, const std::function<void()>& pass,
            const std::function<void()>& before = nullptr)
{
    MainWindow& window = BenchProgram().Window();
    window.select_app(app);
    std::vector<double> took;
    for (auto _ : state)
    {
        state.PauseTiming();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (before)
            before();
        state.ResumeTiming();
        const double start = ThreadCpuUs();
        pass();
        took.push_back(ThreadCpuUs() - start);
    }
    window.select_app(Ui::APP_HOME);
    std::nth_element(took.begin(), took.begin() + static_cast<long>(took.size() / 2), took.end());
    state.counters["median_cpu_us"] = took[took.size() / 2];
    if (app == Ui::APP_TROUBLESHOOT)
        state.counters["rows_left_queued"] = static_cast<double>(cError::sizeLocal());
}

void DrainErrors()
{
    while (cError::sizeLocal() != 0)
        cError::PopLocal();
}
} // namespace

// Target: at most 100 us.
static void BM_StabilityChanges(benchmark::State& state)
{
    AppEmmSettings* screen = BenchProgram().Form().frameAppEmmSettings;
    Median(state, Ui::APP_EMM_SETTINGS, [screen] { screen->update_changes(); });
}
BENCHMARK(BM_StabilityChanges)->Iterations(300);

// Target: at most 50 us.
static void BM_TroubleshootPassNothingNew(benchmark::State& state)
{
    AppTroubleshoot* screen = BenchProgram().Form().frameAppTroubleshoot;
    Median(state, Ui::APP_TROUBLESHOOT, [screen] { screen->update_text(); }, DrainErrors);
}
BENCHMARK(BM_TroubleshootPassNothingNew)->Iterations(300);

// Target: at most 2 ms.
static void BM_TroubleshootPassFortyNewRows(benchmark::State& state)
{
    AppTroubleshoot* screen = BenchProgram().Form().frameAppTroubleshoot;
    Median(state, Ui::APP_TROUBLESHOOT, [screen] { screen->update_text(); }, [] {
        DrainErrors();
        // Ten errors of four rows each (a row holds 48 characters).
        for (int i = 0; i < 10; ++i)
        {
            cError error;
            error.SetError(ERR_SYNTAX, "Benchmark error " + std::to_string(i) + std::string(160, 'x'), false);
            error.Push();
        }
    });
}
BENCHMARK(BM_TroubleshootPassFortyNewRows)->Iterations(100);

// Target: at most 1 ms.
static void BM_RemotePageTwoRefresh(benchmark::State& state)
{
    AppRemote* screen = BenchProgram().Form().frameAppRemote;
    Median(state, Ui::APP_REMOTE, [screen] { screen->update_text(); }, [screen] {
        while (screen->get_page() != 1)
            screen->findChild<QPushButton*>("buttonRemotePageForward")->click();
    });
}
BENCHMARK(BM_RemotePageTwoRefresh)->Iterations(300);
