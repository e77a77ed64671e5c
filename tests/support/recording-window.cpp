/*
 * Builds a set of hooks that append to this object's lists and installs it through the installed
 * member for as long as the object lives.
 */
#include "tests/support/recording-window.h"

#include <algorithm>

// installed is declared last, so the lists exist before the hooks can be called and outlast them
// at destruction.
cRecordingWindow::cRecordingWindow() : installed(Recording())
{
}

int cRecordingWindow::Count(const std::string& hook) const
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        // The space keeps longer names apart: "show screen" counts "show screen 19" but would not
        // count "show screens".
        return call == hook || call.rfind(hook + " ", 0) == 0;
    }));
}

sWindowHooks cRecordingWindow::Recording()
{
    const auto note = [this](const char* hook) { return [this, hook] { calls.push_back(hook); }; };
    // The hooks hold this and a reference to the list, so the object must stay at its address
    // while they are installed.
    const auto noteNumber = [this](const char* hook, std::vector<int>& kept) {
        return [this, hook, &kept](int number) {
            calls.push_back(std::string(hook) + " " + std::to_string(number));
            kept.push_back(number);
        };
    };
    sWindowHooks hooks;
    hooks.loadCellMessages = note("load-cell messages");
    hooks.upgradeIcon = note("upgrade icon");
    hooks.smartHeadPrompts = note("smart-head prompts");
    hooks.gaugeAllowance = [this](bool allowed, bool switched) {
        // Allowed but not switched is noted as "gauge allowance 1 0".
        calls.push_back(std::string("gauge allowance ") + (allowed ? "1" : "0") + (switched ? " 1" : " 0"));
        gaugeAllowances.emplace_back(allowed, switched);
    };
    hooks.vacuumCrossedUsable = note("vacuum crossed usable");
    hooks.changes = note("changes");
    hooks.remoteIndications = note("remote indications");
    hooks.changeScreen = noteNumber("change screen", changedScreens);
    hooks.uptimeClock = note("uptime clock");
    hooks.showScreen = noteNumber("show screen", shownScreens);
    hooks.showInstaller = note("show installer");
    hooks.installerProgress = noteNumber("installer progress", installerProgress);
    return hooks;
}
