// The window seam: a window installed for a scope hears the core's calls, and the one before it
// hears them again once it goes; without one every call is skipped.
#include "instrument/utility/window-seam.h"
#include "tests/support/recording-window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(WindowSeam, AScopedWindowPutsBackTheOneBeforeIt)
{
    cWindowSeam::Call(&sWindowHooks::showScreen, 1);
    cWindowSeam::Call(&sWindowHooks::upgradeIcon);
    {
        cRecordingWindow outer;
        cWindowSeam::Call(&sWindowHooks::showScreen, 2);
        {
            cRecordingWindow inner;
            cWindowSeam::Call(&sWindowHooks::showScreen, 3);
            cWindowSeam::Call(&sWindowHooks::gaugeAllowance, false, true);
            EXPECT_EQ(inner.calls, (std::vector<std::string>{"show screen 3", "gauge allowance 0 1"}));
        }
        cWindowSeam::Call(&sWindowHooks::installerProgress, 500);
        EXPECT_EQ(outer.calls, (std::vector<std::string>{"show screen 2", "installer progress 500"}));
        EXPECT_EQ(outer.shownScreens, std::vector<int>{2});
    }
    EXPECT_FALSE(cWindowSeam::Get().showScreen) << "no window after the last one went";
}
} // namespace
