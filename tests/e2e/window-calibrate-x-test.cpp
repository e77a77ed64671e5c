// A technician calibrates a sensor at the program's window on an X server of the test's own:
// the calibration unlock through the menu's third page and the service screen, Calibrate,
// Ambient Pressure, One Point, the reference and the reading on the keypad, Save. A reference
// outside the sensor's range stays refused in the keypad's error style; the saved zero is what
// the remote query reads, also after a restart; once locked again neither the menu nor a
// remote command opens the wizard.
#include "application/panels/input-nag.h"
#include "application/screens/app-calibrate-form.h"
#include "application/screens/app-calibrate.h"
#include "tests/application/support/keypad-geometry.h"
#include "tests/application/support/menu-x.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/styled-window.h"
#include "tests/application/support/window-panels-x.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/window-x-fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QStackedWidget>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <map>
#include <string>

using namespace MenuX;

namespace
{
const QRect APP_BODY(0, 48, 528, 432);
const QRect INPUT_BODY(528, 48, 272, 432);

// Where the wizard's buttons and the prompt's OK lie in the window (the screen at its top
// left, the panels right of it), laid out here offscreen with the application's style sheet.
struct sCalibrateGeometry
{
    std::map<std::string, QPoint> centre;
    QPoint nagOk;
    // Cancel of the question with "Do not show this again".
    QPoint nagCancelOfThree;
};
const sCalibrateGeometry& CalibrateGeometry()
{
    static const sCalibrateGeometry geometry = [] {
        sCalibrateGeometry g;
        AppCalibrate* screen = nullptr;
        InputNag* nag = nullptr;
        InStyledWindow(
            [&](QWidget& window) {
                screen = new AppCalibrate(&window);
                nag = new InputNag(&window);
                nag->move(KEYPAD_ORIGIN);
            },
            [&](QWidget& window) {
                const Ui_AppCalibrate& f = *screen->ui;
                for (QWidget* page : {f.frameCalDeviceSelect, f.frameCalFunctionSelect, f.frameOnePoint})
                {
                    f.frameCalibration->setCurrentWidget(page);
                    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
                    {
                        button->setVisible(true);
                        QApplication::processEvents();
                        g.centre[button->objectName().toStdString()] = button->mapTo(&window, button->rect().center());
                    }
                }
                const auto answer = [&](NagButtonType type, const QString& caption) {
                    nag->Load_internal(QStringLiteral("?"), type, NAG_PRIORITY_NORMAL, nullptr);
                    QApplication::processEvents();
                    for (QAbstractButton* button : nag->findChildren<QAbstractButton*>())
                        if (button->isVisible() && button->text() == caption)
                            return button->mapTo(&window, button->rect().center());
                    ADD_FAILURE() << "no " << caption.toStdString() << " on the prompt";
                    return QPoint();
                };
                g.nagOk = answer(NAG_OK, QStringLiteral("OK"));
                g.nagCancelOfThree = answer(NAG_OK_CANCEL_DONT_SHOW, QStringLiteral("Cancel"));
            });
        return g;
    }();
    return geometry;
}

bool Refused(const QImage& image)
{
    return bool(StyleCaseHolds(image, KeypadGeometry().edit, KeypadLook::ERROR_LOOK));
}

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
        shown = x.GrabUntil([&](const QImage& image) { return !SameArea(image, changes, before); });
        SaveScreenshot(shown, name);
        return !SameArea(shown, changes, before);
    }
    bool Touch(const char* button, const QRect& changes, const char* name)
    {
        const auto found = CalibrateGeometry().centre.find(button);
        EXPECT_NE(found, CalibrateGeometry().centre.end()) << button;
        return found != CalibrateGeometry().centre.end() && Touch(found->second, changes, name);
    }
    bool Tap(const std::string& keys) { return TapKeys(x, keys); }
    // The screen after a touch that must change nothing, given time to do so.
    QImage Unchanged(QPoint at)
    {
        EXPECT_TRUE(x.Click(at.x(), at.y()));
        return x.GrabUntil([](const QImage&) { return false; }, 800);
    }
    double AmbientZero()
    {
        EXPECT_TRUE(run.Tell("SENSOR AMBPRESS"));
        return ReplyNumber(run.Ask("ZERO?"));
    }
    std::string Error() { return run.Ask("ERROR?"); }

};

const char* const CAL_LOCKED = " FAILED COMMAND ERROR: CALIBRATION SCREEN LOCKED\r\n";
} // namespace

TEST_F(CalibrateX, OnePointUnderTheCalibrationUnlockSetsTheZeroAndTheRelockRefusesTheWizard)
{
    const double zeroBefore = AmbientZero();
    ASSERT_FALSE(std::isnan(zeroBefore));
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 10"));
    ASSERT_EQ(Error(), CAL_LOCKED);

    // Locked: the page's Calibrate cell is blank and deaf.
    const QImage locked = TurnToPage3(x, shown);
    SaveScreenshot(locked, "calibrate-page3-locked");
    EXPECT_TRUE(SameArea(Unchanged(ButtonCentre(1, 0)), APP_TITLE, locked)) << "no wizard while locked";

    // The service password (on its default), a calibration password of its own set twice, the
    // relock, then that password: the calibration opening.
    shown = locked;
    ASSERT_TRUE(Touch(ButtonCentre(0, 0), APP_TITLE, "calibrate-service-screen"));
    OpenKeypad(x, PASSWORD_BUTTON);
    ASSERT_TRUE(Enter(x, "000000"));
    const QImage service =
        x.GrabUntil([&](const QImage& i) { return MenuShown(i) && !SameLockableButtons(i, locked); });
    ASSERT_FALSE(SameLockableButtons(service, locked)) << "service unlocked";
    OpenKeypad(x, CAL_PASSWORD_BUTTON);
    ASSERT_TRUE(Enter(x, "2468"));
    ASSERT_TRUE(Enter(x, "2468"));
    x.GrabUntil([](const QImage& i) { return InkWidth(i) == 0; });
    ASSERT_TRUE(x.Click(PASSWORD_BUTTON.x(), PASSWORD_BUTTON.y()));
    x.GrabUntil([&](const QImage& i) { return MenuShown(i) && SameLockableButtons(i, locked); });
    OpenKeypad(x, PASSWORD_BUTTON);
    ASSERT_TRUE(Enter(x, "2468"));
    shown = x.GrabUntil([&](const QImage& i) {
        return MenuShown(i) && !SameLockableButtons(i, locked) && !SameLockableButtons(i, service);
    });
    SaveScreenshot(shown, "calibrate-page3-unlocked");
    ASSERT_FALSE(SameLockableButtons(shown, locked)) << "the calibration pictures";

    // Calibrate: the device page, and once a run the reminder of the local gravity, answered
    // Cancel to stay.
    ASSERT_TRUE(Touch(ButtonCentre(1, 0), APP_TITLE, "calibrate-devices"));
    ASSERT_FALSE(MenuShown(shown)) << "the reminder";
    ASSERT_TRUE(Touch(CalibrateGeometry().nagCancelOfThree, INPUT_TITLE, "calibrate-reminder-cancelled"));
    ASSERT_TRUE(MenuShown(shown));
    ASSERT_TRUE(Touch("buttonAmbientPressure", APP_BODY, "calibrate-functions"));
    ASSERT_TRUE(Touch("buttonOnePoint", APP_BODY, "calibrate-one-point"));
    const QImage page = shown;

    // A reference above the sensor's range: refused, the keypad stays open in red, nothing kept.
    ASSERT_TRUE(Touch("buttonOnePointReference", INPUT_TITLE, "calibrate-reference-keypad"));
    const QImage keypad = shown;
    ASSERT_TRUE(Tap("5"));
    const QImage refused = x.GrabUntil(Refused);
    SaveScreenshot(refused, "calibrate-reference-refused");
    ASSERT_TRUE(Refused(refused)) << "the entry in the keypad's error style";
    EXPECT_TRUE(SameArea(refused, INPUT_TITLE, keypad)) << "the keypad is still the panel shown";

    // 1.0 taken, then the reading 1.02 typed (As Found): Save appears.
    ASSERT_TRUE(Tap("1.0"));
    shown = x.GrabUntil([&](const QImage& i) { return MenuShown(i); });
    SaveScreenshot(shown, "calibrate-reference-taken");
    ASSERT_TRUE(MenuShown(shown)) << "the keypad closed";
    EXPECT_FALSE(SameArea(shown, APP_BODY, page)) << "the reference shown";
    ASSERT_TRUE(Touch("buttonOnePointReading", INPUT_TITLE, "calibrate-reading-keypad"));
    ASSERT_TRUE(Tap("1.02"));
    shown = x.GrabUntil([&](const QImage& i) { return MenuShown(i); });
    SaveScreenshot(shown, "calibrate-reading-taken");
    EXPECT_EQ(AmbientZero(), zeroBefore) << "nothing saved before Save";

    ASSERT_TRUE(Touch("buttonOnePointSave", INPUT_TITLE, "calibrate-saved"));
    EXPECT_NEAR(AmbientZero(), -0.02, 1e-6) << "the zero the one point sets";
    ASSERT_TRUE(Touch(CalibrateGeometry().nagOk, INPUT_TITLE, "calibrate-saved-ok"));
    EXPECT_TRUE(MenuShown(shown));

    // Back to the service screen by the menu, and the relock.
    ASSERT_TRUE(Touch(ButtonCentre(0, 0), APP_TITLE, "calibrate-left"));
    ASSERT_TRUE(x.Click(PASSWORD_BUTTON.x(), PASSWORD_BUTTON.y()));
    shown = x.GrabUntil([&](const QImage& i) { return MenuShown(i) && SameLockableButtons(i, locked); });
    SaveScreenshot(shown, "calibrate-relocked");
    ASSERT_TRUE(SameLockableButtons(shown, locked)) << "the relock blanks the page";
    EXPECT_TRUE(SameArea(Unchanged(ButtonCentre(1, 0)), APP_TITLE, shown)) << "no wizard once locked again";
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 10"));
    EXPECT_EQ(Error(), CAL_LOCKED);

    // The zero was saved in the module: a restarted program reads it back.
    ASSERT_TRUE(Restart());
    EXPECT_NEAR(AmbientZero(), -0.02, 1e-6);
}
