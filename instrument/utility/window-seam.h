#pragma once
// The core's one way to call the window. The window (application/) sits above every layer of
// the core, so the core never names it: the window fills this one structure in its constructor
// (cWindowSeam::Install) and installs an empty one before it goes. Each hook is optional and an
// empty one is skipped, so the core also runs without a window (the headless program, the
// benchmarks, the tests). Everything runs on the event-loop thread.
//
// It lives in utility, the lowest layer, because its lowest user, the installer, sees only
// utility and communications: so every user reads this one structure and no layer keeps a seam
// of its own. It names no type of a layer above (a screen is its Ui::eApp number).
//
// What the window reads rather than hears stays on the instrument manager as request flags the
// window polls (refresh every text, change screen, show an information text); the modules raise
// the refresh request through cDisplayUpdate (modules/loadcell/display-update.h), which the
// instrument manager fills, not the window.
#include <functional>
#include <utility>

struct sWindowHooks
{
    // The window's steps of the five timers (cPeriodicWork), each called where its tick has it.
    // 50 ms, after the load-cell step when it reported a change or the load cell is still
    // initialising: the load-cell messages (and, on completion, once_after_boot, which calls
    // cPeriodicWork::AfterLoadCellInitialised). Without it the core follows the completion itself.
    std::function<void()> loadCellMessages;
    // 50 ms, last: the upgrade icon.
    std::function<void()> upgradeIcon;
    // 15 ms, first: the smart-head connection and transfer prompts.
    std::function<void()> smartHeadPrompts;
    // 15 ms, with the vacuum sensor working: the gauge allowance of this tick (the pressure-type
    // chooser), and whether gauge was just switched to absolute (the home screen's text).
    std::function<void(bool allowed, bool switchedToAbsolute)> gaugeAllowance;
    // 15 ms: the vacuum crossed 1000 mTorr; the shown panel is drawn again.
    std::function<void()> vacuumCrossedUsable;
    // 150 ms, first: the window's texts, icons, queued messages and prompts; the console key
    // follows.
    std::function<void()> changes;
    // 5 ms, after the remote ports: language, remote icon and remote-change checks.
    std::function<void()> remoteIndications;
    // 5 ms, last: a remote command asked for this screen (the instrument manager's request).
    std::function<void(int app)> changeScreen;
    // 1000 ms, after the counters: the home screen's uptime clock.
    std::function<void()> uptimeClock;

    // A remote command that switches at once (cParser): the home screen (0) when it chose the
    // bi-directional type, the touch-screen calibration overlay (19).
    std::function<void(int app)> showScreen;

    // The installer (cInstaller): its progress overlay when it takes a port over, then the bar,
    // per mille from 0 to 1000.
    std::function<void()> showInstaller;
    std::function<void(int perMille)> installerProgress;
};

class cWindowSeam
{
public:
    // The installed hooks; all empty until a window installs its own.
    static const sWindowHooks& Get();
    static void Install(sWindowHooks hooks);

    // Calls the hook when it is set: cWindowSeam::Call(&sWindowHooks::showScreen, 0).
    template <class... Params, class... Args>
    static void Call(std::function<void(Params...)> sWindowHooks::*hook, Args&&... args)
    {
        const std::function<void(Params...)>& installed = Get().*hook;
        if (installed)
            installed(std::forward<Args>(args)...);
    }

    // Installs hooks for the life of a scope and puts back the ones before (tests).
    class cScoped
    {
    public:
        explicit cScoped(sWindowHooks hooks) : previous(Get()) { Install(std::move(hooks)); }
        ~cScoped() { Install(std::move(previous)); }
        cScoped(const cScoped&) = delete;
        cScoped& operator=(const cScoped&) = delete;

    private:
        sWindowHooks previous;
    };
};
