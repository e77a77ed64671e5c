#pragma once
// The window's X fixture with the steps a technician takes to reach the calibration wizard: the menu's third page, the service
// password, a calibration password of its own, Calibrate and the local-gravity reminder. Touches
// wait until the screen changed where they should change it, and save what it showed.
#include "tests/application/support/calibrate-x.h"
#include "tests/application/support/keypad-geometry.h"
#include "tests/application/support/menu-x.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/window-panels-x.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"
#include "tests/e2e/window-x-fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace CalibrateXSteps
{
const QRect APP_BODY(0, 48, 528, 432);
const QRect INPUT_BODY(528, 48, 272, 432);

inline bool SameArea(const QImage& a, const QRect& area, const QImage& b)
{
    return !a.isNull() && !b.isNull() && a.copy(area) == b.copy(area);
}
} // namespace CalibrateXSteps

class CalibrateX : public cWindowX
{
protected:
    void Measure() override
    {
        CalibrateGeometry();
        KeypadGeometry();
    }
    // A touch; the screen once the area changed from what was shown, saved under name.
    bool Touch(QPoint at, const QRect& changes, const char* name)
    {
        const QImage before = shown;
        if (!x.Click(at.x(), at.y()))
            return false;
        shown = x.GrabUntil([&](const QImage& image) { return !CalibrateXSteps::SameArea(image, changes, before); });
        SaveScreenshot(shown, name);
        return !CalibrateXSteps::SameArea(shown, changes, before);
    }
    bool Touch(const std::string& button, const QRect& changes, const char* name)
    {
        const QPoint at = CalibrateButton(button);
        return !at.isNull() && Touch(at, changes, name);
    }
    // A value button, its keypad, the keys and OK; true once the keypad closed and the menu is
    // back.
    bool Enter(const std::string& button, const std::string& keys, const char* name)
    {
        if (!Touch(button, MenuX::INPUT_TITLE, name) || !TapKeys(x, keys))
            return false;
        shown = x.GrabUntil([&](const QImage& i) { return MenuShown(i); });
        return MenuShown(shown);
    }
    // The screen after a touch that must change nothing, given time to do so.
    QImage Unchanged(QPoint at)
    {
        EXPECT_TRUE(x.Click(at.x(), at.y()));
        return x.GrabUntil([](const QImage&) { return false; }, 800);
    }

    // The menu's third page while the calibration is locked; kept in locked.
    void OpenPage3()
    {
        locked = MenuX::TurnToPage3(x, shown);
        SaveScreenshot(locked, "calibrate-page3-locked");
        shown = locked;
    }
    // From the locked third page: the service password (on its default), a calibration password
    // of its own set twice, the relock, then that password; the page with the calibration open.
    void UnlockCalibration()
    {
        using namespace MenuX;
        ASSERT_TRUE(Touch(ButtonCentre(0, 0), APP_TITLE, "calibrate-service-screen"));
        OpenKeypad(x, PASSWORD_BUTTON);
        ASSERT_TRUE(MenuX::Enter(x, "000000"));
        const QImage service =
            x.GrabUntil([&](const QImage& i) { return MenuShown(i) && !SameLockableButtons(i, locked); });
        ASSERT_FALSE(SameLockableButtons(service, locked)) << "service unlocked";
        OpenKeypad(x, CAL_PASSWORD_BUTTON);
        ASSERT_TRUE(MenuX::Enter(x, "2468"));
        ASSERT_TRUE(MenuX::Enter(x, "2468"));
        x.GrabUntil([](const QImage& i) { return InkWidth(i) == 0; });
        ASSERT_TRUE(x.Click(PASSWORD_BUTTON.x(), PASSWORD_BUTTON.y()));
        x.GrabUntil([&](const QImage& i) { return MenuShown(i) && SameLockableButtons(i, locked); });
        OpenKeypad(x, PASSWORD_BUTTON);
        ASSERT_TRUE(MenuX::Enter(x, "2468"));
        shown = x.GrabUntil([&](const QImage& i) {
            return MenuShown(i) && !SameLockableButtons(i, locked) && !SameLockableButtons(i, service);
        });
        SaveScreenshot(shown, "calibrate-page3-unlocked");
        ASSERT_FALSE(SameLockableButtons(shown, locked)) << "the calibration pictures";
    }
    // Calibrate: the device page, and once a run the reminder of the local gravity, answered
    // Cancel to stay.
    void OpenWizard()
    {
        ASSERT_TRUE(Touch(MenuX::ButtonCentre(1, 0), MenuX::APP_TITLE, "calibrate-devices"));
        ASSERT_FALSE(MenuShown(shown)) << "the reminder";
        ASSERT_TRUE(Touch(CalibrateGeometry().nagCancelOfThree, MenuX::INPUT_TITLE, "calibrate-reminder-cancelled"));
        ASSERT_TRUE(MenuShown(shown));
    }
    // The locked page, the unlock and the wizard's device page.
    void UnlockAndOpenWizard()
    {
        OpenPage3();
        ASSERT_NO_FATAL_FAILURE(UnlockCalibration());
        ASSERT_NO_FATAL_FAILURE(OpenWizard());
    }

    // A number the instrument answers for the sensor chosen first.
    double SensorNumber(const char* sensor, const std::string& query)
    {
        EXPECT_TRUE(run.Tell(std::string("SENSOR ") + sensor));
        return ReplyNumber(run.Ask(query));
    }
    std::string Error() { return run.Ask("ERROR?"); }

    QImage locked;
};
