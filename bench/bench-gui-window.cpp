// The main window over the real managers and the simulated instrument, offscreen: a screen or
// panel switch to the repainted window, the processor time of one 150 ms tick with its screen
// slots, and the resident memory once every screen and panel was shown.
#include "bench/support/window-tick.h"
#include "tests/application/support/program-window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStackedWidget>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

namespace
{
double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

cProgramWindow& Run()
{
    static std::unique_ptr<cProgramWindow> run;
    if (!run)
    {
        cProgramWindow::sOptions options;
        options.withHead = false;
        run = std::make_unique<cProgramWindow>(options);
        // The load cell up, so the ticks do their reading work.
        cProgramWindow::WaitFor([] { return false; }, 3000);
    }
    return *run;
}
} // namespace

static void BM_SelectAppToRepaint(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    int app = 0;
    for (auto _ : state)
    {
        app = (app + 1) % (Ui::APP_UPGRADE + 1);
        window.select_app(static_cast<Ui::eApp>(app));
        window.repaint();
    }
    window.select_app(Ui::APP_HOME);
}
BENCHMARK(BM_SelectAppToRepaint)->Unit(benchmark::kMillisecond);

static void BM_SelectInputToRepaint(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    int input = 0;
    for (auto _ : state)
    {
        input = (input + 1) % Ui::INPUT_BACK;
        window.select_input(static_cast<Ui::eInput>(input));
        window.repaint();
    }
    window.select_input(Ui::INPUT_MENU);
}
BENCHMARK(BM_SelectInputToRepaint)->Unit(benchmark::kMillisecond);

// The tick's processor time, the event loop's other timers running between the measured ticks.
static void BM_ChangesTick(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    double cpuMs = 0;
    double worstMs = 0;
    for (auto _ : state)
    {
        const double before = ThreadCpuMs();
        ChangesTick(window);
        const double took = ThreadCpuMs() - before;
        cpuMs += took;
        worstMs = std::max(worstMs, took);
        state.PauseTiming();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["worst_cpu_ms"] = worstMs;
}
BENCHMARK(BM_ChangesTick)->Iterations(500);

static void BM_ResidentAfterEveryPage(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    for (auto _ : state)
    {
        for (int app = 0; app <= Ui::LAST_APP; ++app)
        {
            window.select_app(static_cast<Ui::eApp>(app));
            window.repaint();
        }
        for (int input = 0; input < Ui::INPUT_BACK; ++input)
        {
            window.select_input(static_cast<Ui::eInput>(input));
            window.repaint();
        }
    }
    window.select_app(Ui::APP_HOME);
    window.select_input(Ui::INPUT_MENU);
    state.counters["resident_mb"] = ResidentMb();
}
BENCHMARK(BM_ResidentAfterEveryPage)->Iterations(1)->Unit(benchmark::kMillisecond);
