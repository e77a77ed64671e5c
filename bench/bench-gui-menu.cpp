// The main menu in the main window over the real managers and the simulated instrument,
// offscreen: a page turn and each menu target, from the tap to the repainted window, and the
// processor time of the 150 ms tick with the menu's 250 ms refresh running beside it.
#include "bench/support/window-tick.h"
#include "tests/application/support/program-window.h"

#include "instrument/main/objects.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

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

QPushButton* MenuButton(const char* name)
{
    return Run().Form().frameInputMenu->findChild<QPushButton*>(name);
}

// Every menu button with the unlock that offers its screen (0 none, 1 calibration, 2 service).
struct sTarget
{
    const char* button;
    int unlock;
};
const sTarget TARGETS[] = {
    {"buttonMenu_1_2_Settings", 0},        {"buttonMenu_1_3_EMM_Settings", 0}, {"buttonMenu_1_4_Display", 0},
    {"buttonMenu_1_5_Head_Selection", 0},  {"buttonMenu_1_6_Info", 0},         {"buttonMenu_2_1_Remote", 0},
    {"buttonMenu_2_2_Troubleshooting", 0}, {"buttonMenu_3_1_Service", 0},      {"buttonMenu_3_2_Head_Data", 1},
    {"buttonMenu_3_3_Calibrate", 1},       {"buttonMenu_3_4_Mass_Cal", 1},     {"buttonMenu_3_5_Reference_Level", 1},
    {"buttonMenu_3_6_Cal_Data", 1},        {"buttonMenu_3_2_Head_Data", 2},    {"buttonMenu_3_3_Calibrate", 2},
    {"buttonMenu_3_4_Mass_Cal", 2},        {"buttonMenu_3_6_Cal_Data", 2},
};

void Unlock(int state)
{
    AppService* service = Run().Form().frameAppService;
    emit service->unlock_service(false);
    emit service->unlock_cal(false);
    if (state == 1)
        emit service->unlock_cal(true);
    else if (state == 2)
        emit service->unlock_service(true);
}
} // namespace

static void BM_MenuPageTurnToRepaint(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    window.select_input(Ui::INPUT_MENU);
    QPushButton* forward = MenuButton("buttonPageForward");
    for (auto _ : state)
    {
        QTest::mouseClick(forward, Qt::LeftButton);
        window.repaint();
    }
}
BENCHMARK(BM_MenuPageTurnToRepaint)->Unit(benchmark::kMillisecond);

static void BM_MenuTargetToRepaint(benchmark::State& state)
{
    const sTarget& target = TARGETS[state.range(0)];
    state.SetLabel(std::string(target.button) + (target.unlock == 2 ? " service" : ""));
    MainWindow& window = Run().Window();
    QPushButton* button = MenuButton(target.button);
    QPushButton* home = MenuButton("buttonMenu_1_1_Home");
    QPushButton* forward = MenuButton("buttonPageForward");
    for (auto _ : state)
    {
        state.PauseTiming();
        window.select_app(Ui::APP_SERVICE);
        Unlock(target.unlock);
        window.select_input(Ui::INPUT_MENU);
        window.select_app(Ui::APP_HOME);
        QTest::mouseClick(home, Qt::LeftButton);
        for (int turns = 0; turns < 3 && !button->isVisible(); ++turns)
            QTest::mouseClick(forward, Qt::LeftButton);
        window.repaint();
        state.ResumeTiming();
        QTest::mouseClick(button, Qt::LeftButton);
        window.repaint();
    }
    if (cObjects::currentApp == Ui::APP_HOME)
        state.SkipWithError("the button opened nothing");
    window.select_app(Ui::APP_HOME);
    Unlock(0);
}
BENCHMARK(BM_MenuTargetToRepaint)->DenseRange(0, sizeof TARGETS / sizeof TARGETS[0] - 1)->Unit(benchmark::kMillisecond);

// The tick's processor time while the menu is the current input, the event loop running the
// other timers and the menu's own refresh between the measured ticks; the refresh's own time
// beside it.
static void BM_ChangesTickWithTheMenuRefresh(benchmark::State& state)
{
    MainWindow& window = Run().Window();
    const Ui_MainWindow& form = Run().Form();
    window.select_input(Ui::INPUT_MENU);
    window.select_app(Ui::APP_HOME);
    double tickMs = 0, worstMs = 0, menuMs = 0;
    for (auto _ : state)
    {
        const double before = ThreadCpuMs();
        ChangesTick(window);
        const double took = ThreadCpuMs() - before;
        tickMs += took;
        worstMs = std::max(worstMs, took);
        const double menuBefore = ThreadCpuMs();
        form.frameInputMenu->update_text();
        menuMs += ThreadCpuMs() - menuBefore;
        state.PauseTiming();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["tick_cpu_ms"] = tickMs / n;
    state.counters["worst_tick_cpu_ms"] = worstMs;
    state.counters["menu_refresh_cpu_ms"] = menuMs / n;
}
BENCHMARK(BM_ChangesTickWithTheMenuRefresh)->Iterations(500);
