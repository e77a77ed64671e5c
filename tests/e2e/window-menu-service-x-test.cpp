// A technician at the program's window on a real X server of the test's own: the menu's third
// page, the service screen, its password on the hidden keypad ("*" per digit); the service
// password opens the service screens with their icons, a new calibration password set there
// opens the calibration ones, the relock blanks the page again, and a restart finds it locked.
// What the page shows is compared in screenshots; what it opened is asked over TCP.
#include "tests/application/support/menu-x.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/window-panels-x.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/window-x-fixture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPoint>
#include <QImage>
#include <QRect>

using namespace MenuX;

using WindowMenuServiceXTest = cWindowX;

TEST_F(WindowMenuServiceXTest, PasswordsOpenTheThirdPageForServiceOrCalibrationAndTheRelockAndARestartCloseIt)
{
    // Page 3, locked: the five buttons carry no picture.
    const QImage locked = TurnToPage3(x, menu);
    SaveScreenshot(locked, "menu-page3-locked");
    // The menu, not another panel, in the panel column.
    const auto menuShown = [&](const QImage& i) { return i.copy(INPUT_TITLE) == locked.copy(INPUT_TITLE); };

    // The service screen, its lock button, the hidden keypad: one "*" per digit.
    const QPoint service = ButtonCentre(0, 0);
    ASSERT_TRUE(x.Click(service.x(), service.y()));
    const QImage serviceScreen =
        x.GrabUntil([&](const QImage& i) { return i.copy(APP_TITLE) != locked.copy(APP_TITLE); });
    ASSERT_NE(serviceScreen.copy(APP_TITLE), locked.copy(APP_TITLE)) << "the service screen's title";
    const QImage keypad = OpenKeypad(x, PASSWORD_BUTTON);
    EXPECT_EQ(InkWidth(keypad), 0) << "an empty entry";
    ASSERT_TRUE(x.Type("000"));
    const QImage three = x.GrabUntil([](const QImage& i) { return InkWidth(i) > 0; });
    ASSERT_TRUE(x.Type("000"));
    const int threeWide = InkWidth(three);
    const QImage six = x.GrabUntil([&](const QImage& i) { return InkWidth(i) > threeWide + 4; });
    SaveScreenshot(six, "menu-service-password-hidden");
    const int sixWide = InkWidth(six);
    // Six equal marks are about twice as wide as three.
    EXPECT_GT(sixWide, threeWide * 17 / 10) << threeWide << " " << sixWide;
    EXPECT_LT(sixWide, threeWide * 23 / 10) << threeWide << " " << sixWide;

    // Both passwords at their default: the entry opens service, and the page shows its pictures.
    ASSERT_TRUE(x.Key("Return"));
    const QImage serviceUnlocked =
        x.GrabUntil([&](const QImage& i) { return menuShown(i) && !SameLockableButtons(i, locked); });
    SaveScreenshot(serviceUnlocked, "menu-page3-service");
    ASSERT_TRUE(menuShown(serviceUnlocked));
    EXPECT_FALSE(SameLockableButtons(serviceUnlocked, locked)) << "the service pictures";
    EXPECT_NE(serviceUnlocked.copy(QRect(6, 138, 516, 41)), serviceScreen.copy(QRect(6, 138, 516, 41)))
        << "the lock button says it is unlocked";
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 15"));
    EXPECT_EQ(run.Ask("ERROR?"), " NO ERROR\r\n") << "the usage screen is open";
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 8"));
    x.GrabUntil([&](const QImage& i) { return i.copy(APP_TITLE) == serviceScreen.copy(APP_TITLE); });

    // A new calibration password, entered twice, then the relock.
    OpenKeypad(x, CAL_PASSWORD_BUTTON);
    ASSERT_TRUE(x.Type("2468"));
    ASSERT_TRUE(x.Key("Return"));
    ASSERT_TRUE(x.Type("2468"));
    ASSERT_TRUE(x.Key("Return"));
    x.GrabUntil([](const QImage& i) { return InkWidth(i) == 0; });
    ASSERT_TRUE(x.Click(PASSWORD_BUTTON.x(), PASSWORD_BUTTON.y()));
    const QImage relocked =
        x.GrabUntil([&](const QImage& i) { return menuShown(i) && SameLockableButtons(i, locked); });
    SaveScreenshot(relocked, "menu-page3-relocked");
    ASSERT_TRUE(menuShown(relocked));
    EXPECT_TRUE(SameLockableButtons(relocked, locked)) << "the relock blanks the page";
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 15"));
    EXPECT_EQ(run.Ask("ERROR?"), " FAILED COMMAND ERROR: SERVICE SCREEN LOCKED\r\n");

    // The new calibration password opens the calibration screens with their pictures.
    OpenKeypad(x, PASSWORD_BUTTON);
    ASSERT_TRUE(x.Type("2468"));
    ASSERT_TRUE(x.Key("Return"));
    const QImage calibration = x.GrabUntil([&](const QImage& i) {
        return menuShown(i) && !SameLockableButtons(i, locked) && !SameLockableButtons(i, serviceUnlocked);
    });
    SaveScreenshot(calibration, "menu-page3-calibration");
    ASSERT_TRUE(menuShown(calibration));
    EXPECT_FALSE(SameLockableButtons(calibration, locked));
    EXPECT_FALSE(SameLockableButtons(calibration, serviceUnlocked)) << "other pictures than service's";
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 15"));
    EXPECT_EQ(run.Ask("ERROR?"), " FAILED COMMAND ERROR: SERVICE SCREEN LOCKED\r\n");
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 12"));
    EXPECT_EQ(run.Ask("ERROR?"), " NO ERROR\r\n") << "the reference level is open";

    // Restarted, the program starts locked: the unlock is never stored.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 12"));
    EXPECT_EQ(run.Ask("ERROR?"), " FAILED COMMAND ERROR: CALIBRATION SCREEN LOCKED\r\n");
    const QImage restarted = TurnToPage3(x, shown);
    SaveScreenshot(restarted, "menu-page3-after-restart");
    EXPECT_TRUE(SameLockableButtons(restarted, locked));
}
