#pragma once
// What the instrument does on its five timers, the part that belongs to the core: the load
// cell and the barometers every 50 ms, the sensor board and the vacuum reference every 15 ms,
// the console key every 150 ms, the remote ports every 5 ms and the counters every second. The steps that are the window's own
// (icons, fields, prompts, panels) are its hooks in cWindowSeam, each called at its place in its
// tick; without a window they are skipped. Everything reaches the managers through cObjects; a
// manager not built yet is skipped. The program, with its window or without, and the step
// benchmark start the same five timers (Timers, StartTimers).
#include <array>

class QObject;

class cPeriodicWork
{
public:
    // The timers' intervals.
    static constexpr int MODULES_MS = 50;
    static constexpr int EMM_MS = 15;
    static constexpr int CHANGES_MS = 150;
    static constexpr int REMOTE_MS = 5;
    static constexpr int UPTIME_MS = 1000;

    // One timer: its interval and its tick.
    struct sTimer
    {
        int intervalMs;
        void (*tick)();
    };
    // The five timers, in the order they start: modules, sensor board, changes, remote, uptime.
    static const std::array<sTimer, 5>& Timers();
    // Starts the five as children of parent (the window, or the application without one).
    static void StartTimers(QObject& parent);

    // The ticks.
    static void UpdateModules();
    static void UpdateEmm();
    // The window's changes, then the console key on the standard input (ConsoleKeyEnds), which
    // ends the event loop with 0.
    static void UpdateChanges();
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

    // Back to the start state: the vacuum reading of the last tick unknown, the console not at
    // its end (tests).
    static void Reset();
};
