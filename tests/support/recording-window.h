#pragma once
// A window that records what the core asks of it, for the life of the object (the hooks before
// it come back afterwards). Every hook notes its call in calls, in order, by the hook's name and
// its arguments ("show screen 19"); the arguments of the hooks that take some are also kept per
// hook.
#include "instrument/utility/window-seam.h"

#include <string>
#include <utility>
#include <vector>

class cRecordingWindow
{
public:
    cRecordingWindow();

    // How often the hook of that name was called.
    int Count(const std::string& hook) const;

    std::vector<std::string> calls;
    std::vector<std::pair<bool, bool>> gaugeAllowances; // allowed, switched to absolute
    std::vector<int> changedScreens;                    // changeScreen
    std::vector<int> shownScreens;                      // showScreen
    std::vector<int> installerProgress;                 // per mille

private:
    sWindowHooks Recording();

    cWindowSeam::cScoped installed;
};
