// The mass calibration screen's 150 ms tick over the real managers and the real load-cell driver
// with its simulated balance on a pseudo-terminal, offscreen: the processor time of one tick
// while a point is being taken (the reading shown, judged against the point's window, the
// current button's look and live text renewed), and of one while another screen is current.
// The sequence up to the points runs first, its long waits walked on a paced test clock.
#include "bench/support/thread-cpu.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/mass-cal-step.h"
#include "tests/application/support/nag-answer.h"
#include "tests/application/support/paced-clock.h"

#include "application/panels/input-nag.h"
#include "application/screens/app-mass-cal.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
class cMassCalRun
{
public:
    cMassCalRun()
    {
        cell = cObjects::loadCell;
        cObjects::instrumentMgr->setMenuUnlock(Ui::MENU_CALIBRATION);
        cObjects::currentApp = Ui::APP_MASS_CAL;
        cDialogInstrument::Control("mass 0");
        RunUntil([this] { return cell->getState() == cLoadCell::LOADCELL_UPDATE; }, 4000);
        screen = std::make_unique<AppMassCal>();
        screen->show();
        nag.show();
        QTest::mouseClick(screen->findChild<QPushButton*>("buttonStart"), Qt::LeftButton);
        AnswerNag(nag, "Yes");
        Tick(0);
        QTest::mouseClick(screen->findChild<QPushButton*>("buttonInitialize"), Qt::LeftButton);
        // Real time while the load cell powers up, leaps through the dwell and the countdowns.
        RunUntil([this] { return screen->getState() == AppMassCal::MASS_CAL_LOAD_CYCLE; }, 6000);
        for (int i = 0; i < 20000 && screen->getState() != AppMassCal::MASS_CAL_EDIT_REFERENCES; ++i)
        {
            const bool waiting = screen->getState() == AppMassCal::MASS_CAL_EXERCISE_DWELL ||
                                 screen->getState() == AppMassCal::MASS_CAL_WAIT;
            Tick(waiting ? 100000 : 0);
        }
        QTest::mouseClick(screen->findChild<QPushButton*>("buttonNext"), Qt::LeftButton);
        ready = RunUntil([this] { return screen->getState() == AppMassCal::MASS_CAL_POINT_STABLE; }, 2000);
    }

    // One step of the load cell and one tick of the screen.
    void Tick(int64_t extraUs) { MassCalStep(clock, cell, screen.get(), extraUs); }
    bool RunUntil(const std::function<bool()>& done, int ticks, int64_t extraUs = 0)
    {
        for (int i = 0; i < ticks && !done(); ++i)
            Tick(extraUs);
        return done();
    }

    // Built before the paced clock is installed: its start waits on real time.
    cDialogInstrument& instrument = cDialogInstrument::Get();
    cPacedClock& clock = cPacedClock::Shared();
    cScopedClock scoped{clock};
    cLoadCell* cell = nullptr;
    InputNag nag;
    std::unique_ptr<AppMassCal> screen;
    bool ready = false;
};

cMassCalRun& Run()
{
    // Kept to the end of the process: its widgets must not outlive the application object.
    static cMassCalRun* run = new cMassCalRun;
    return *run;
}

// The median processor time of the screen's tick, the load cell stepping between the ticks.
void Ticks(benchmark::State& state, Ui::eApp current)
{
    cMassCalRun& run = Run();
    if (!run.ready)
    {
        state.SkipWithError("the sequence did not reach the first point");
        return;
    }
    cObjects::currentApp = current;
    std::vector<double> took;
    for (auto _ : state)
    {
        const double before = ThreadCpuUs();
        run.screen->update_changes();
        took.push_back(ThreadCpuUs() - before);
        state.PauseTiming();
        run.cell->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        run.clock.Advance(3000);
        state.ResumeTiming();
    }
    cObjects::currentApp = Ui::APP_MASS_CAL;
    if (run.screen->getState() < AppMassCal::MASS_CAL_POINT_UNSTABLE ||
        run.screen->getState() > AppMassCal::MASS_CAL_POINT_OUTSIDE)
        state.SkipWithError("the screen left the point taking");
    std::nth_element(took.begin(), took.begin() + static_cast<long>(took.size() / 2), took.end());
    state.counters["median_cpu_us"] = took[took.size() / 2];
}
} // namespace

// Target: at most 1000 us.
static void BM_TickWhileTakingAPoint(benchmark::State& state)
{
    Ticks(state, Ui::APP_MASS_CAL);
}
BENCHMARK(BM_TickWhileTakingAPoint)->Iterations(300);

// Target: at most 5 us.
static void BM_TickWhileAnotherScreenIsCurrent(benchmark::State& state)
{
    Ticks(state, Ui::APP_HOME);
}
BENCHMARK(BM_TickWhileAnotherScreenIsCurrent)->Iterations(300);
