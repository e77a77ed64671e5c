// The home screen in the whole program over the simulated instrument, offscreen: the processor
// time of its 100 ms reading cycle and of the window's 150 ms tick with three auxiliary fields of
// text kinds, and a switch to the home screen until the window is repainted.
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "bench/support/window-tick.h"
#include "tests/application/support/program-window.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
cProgramWindow& Run()
{
    static std::unique_ptr<cProgramWindow> run;
    if (!run)
    {
        run = std::make_unique<cProgramWindow>();
        run->AwaitStart();
        // Three fields whose values are texts the head manager and the sensors make each time.
        const Ui::eAuxiliaryDisplay kinds[] = {Ui::AUX_DISPLAY_UNCERTAINTY, Ui::AUX_DISPLAY_HEAD_TEMPERATURE,
                                               Ui::AUX_DISPLAY_EMM};
        for (unsigned field = 0; field < 3; ++field)
            cObjects::instrumentMgr->setAuxiliaryDisplay(field, kinds[field]);
        run->Window().select_app(Ui::APP_HOME);
    }
    return *run;
}
} // namespace

static void BM_HomeReadingCycle(benchmark::State& state)
{
    AppHome& home = *Run().Form().frameAppHome;
    MeasureCpu(state, [&] { home.update_reading(); });
}
BENCHMARK(BM_HomeReadingCycle)->Iterations(500);

static void BM_ChangesTickWithThreeTextFields(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    MeasureCpu(state, [&] { window.update_changes(); });
}
BENCHMARK(BM_ChangesTickWithThreeTextFields)->Iterations(500);

static void BM_SwitchToHomeToRepaint(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    for (auto _ : state)
    {
        state.PauseTiming();
        window.select_app(Ui::APP_SETTINGS);
        window.repaint();
        state.ResumeTiming();
        window.select_app(Ui::APP_HOME);
        window.repaint();
    }
}
BENCHMARK(BM_SwitchToHomeToRepaint)->Unit(benchmark::kMillisecond);
