#pragma once
// What the instrument does on its five timers, the part that belongs to the core: the load
// cell and the barometers every 50 ms, the sensor board and the vacuum reference every 15 ms,
// the remote ports every 5 ms and the counters every second. The main window's tick slots call
// these, in their order, and register the steps that are the window's own (icons, fields,
// prompts, panels) as callbacks; a step without a callback is skipped, so the program also runs
// without a window. Everything reaches the managers through cObjects; a manager not built yet
// is skipped.
#include <functional>

class cPeriodicWork
{
public:
    // The timers' intervals.
    static constexpr int MODULES_MS = 50;
    static constexpr int EMM_MS = 15;
    static constexpr int CHANGES_MS = 150;
    static constexpr int REMOTE_MS = 5;
    static constexpr int UPTIME_MS = 1000;
    // The screen that drives the lubrication valves itself.
    static constexpr int APP_LOAD_CELL_SERVICE = 17;
    // The calibration screens, on which gauge stays allowed on an absolute base.
    static constexpr int APP_CALIBRATE = 10;
    static constexpr int APP_CAL_DATA = 13;

    // The window's own steps, each called where its slot has it.
    struct sWindowSteps
    {
        // 50 ms, after the load-cell step when it reported a change or the load cell is still
        // initialising: the load-cell messages (and, on completion, once_after_boot, which calls
        // AfterLoadCellInitialised). Without it the core follows the completion itself.
        std::function<void()> loadCellMessages;
        // 50 ms, last: the upgrade icon.
        std::function<void()> upgradeIcon;
        // 15 ms, first: the smart-head connection and transfer prompts.
        std::function<void()> smartHeadPrompts;
        // 15 ms, with the vacuum sensor working: the gauge allowance of this tick (the
        // pressure-type chooser), and whether gauge was just switched to absolute (the home
        // screen's text).
        std::function<void(bool allowed, bool switchedToAbsolute)> gaugeAllowance;
        // 15 ms: the vacuum crossed 1000 mTorr; the shown panel is drawn again.
        std::function<void()> vacuumCrossedUsable;
        // 5 ms, after the remote ports: language, remote icon and remote-change checks.
        std::function<void()> remoteIndications;
        // 5 ms, last: a remote command asked for this screen.
        std::function<void(int app)> changeScreen;
        // 1000 ms, after the counters: the home screen's uptime clock.
        std::function<void()> uptimeClock;
    };

    static void SetWindowSteps(const sWindowSteps& steps);
    static const sWindowSteps& GetWindowSteps();

    // The ticks.
    static void UpdateModules();
    static void UpdateEmm();
    static void UpdateRemote();
    static void IncrementUptime();

    // The console key of the 150 ms tick: reads one byte when one waits on fd. True when it was
    // "q", "Q" or Escape, which ends the program. An input at its end (a closed pipe, /dev/null)
    // is read once and then left alone: it is no key.
    static bool ConsoleKeyEnds(int fd);

    // What follows a completed load-cell initialisation in the core: the pressure type the head
    // manager finds appropriate (unless the boot option keeps the last one) and the completion
    // time.
    static void AfterLoadCellInitialised();

    // Back to the start state: no window steps, the vacuum reading of the last tick unknown, the
    // console not at its end (tests).
    static void Reset();
};
