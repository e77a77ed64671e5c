// A technician calibrates a sensor at the program's window on an X server of the test's own:
// the calibration unlock through the menu's third page and the service screen, Calibrate,
// Ambient Pressure, One Point, the reference and the reading on the keypad, Save. A reference
// outside the sensor's range stays refused in the keypad's error style; the saved zero is what
// the remote query reads, also after a restart; once locked again neither the menu nor a
// remote command opens the wizard.
#include "tests/e2e/calibrate-x-fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>

using namespace MenuX;
using namespace CalibrateXSteps;

namespace
{
const char* const CAL_LOCKED = " FAILED COMMAND ERROR: CALIBRATION SCREEN LOCKED\r\n";
} // namespace

TEST_F(CalibrateX, OnePointUnderTheCalibrationUnlockSetsTheZeroAndTheRelockRefusesTheWizard)
{
    const double zeroBefore = SensorNumber("AMBPRESS", "ZERO?");
    ASSERT_FALSE(std::isnan(zeroBefore));
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 10"));
    ASSERT_EQ(Error(), CAL_LOCKED);

    // Locked: the page's Calibrate cell is blank and deaf.
    OpenPage3();
    EXPECT_TRUE(SameArea(Unchanged(ButtonCentre(1, 0)), APP_TITLE, locked)) << "no wizard while locked";
    shown = locked;
    ASSERT_NO_FATAL_FAILURE(UnlockCalibration());
    ASSERT_NO_FATAL_FAILURE(OpenWizard());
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
    EXPECT_EQ(SensorNumber("AMBPRESS", "ZERO?"), zeroBefore) << "nothing saved before Save";

    ASSERT_TRUE(Touch("buttonOnePointSave", INPUT_TITLE, "calibrate-saved"));
    EXPECT_TRUE(PromptSays(shown, QStringLiteral("One point cal successful")));
    EXPECT_NEAR(SensorNumber("AMBPRESS", "ZERO?"), -0.02, 1e-6) << "the zero the one point sets";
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
    EXPECT_NEAR(SensorNumber("AMBPRESS", "ZERO?"), -0.02, 1e-6);
}

TEST_F(CalibrateX, TwoPointTypedOnTheKeypadSetsTheModulesZeroAndSpanKeptAfterARestart)
{
    ASSERT_NEAR(SensorNumber("AMBPRESS", "ZERO?"), 0.0, 1e-9);
    ASSERT_NEAR(SensorNumber("AMBPRESS", "SPAN?"), 1.0, 1e-9);
    ASSERT_NO_FATAL_FAILURE(UnlockAndOpenWizard());
    ASSERT_TRUE(Touch("buttonAmbientPressure", APP_BODY, "calibrate-two-point-functions"));
    ASSERT_TRUE(Touch("buttonTwoPoint", APP_BODY, "calibrate-two-point"));

    // The line through (0.57, 0.55) and (1.13, 1.1): within the sensor's 5 % of span and zero.
    const struct
    {
        const char* button;
        const char* keys;
    } entries[] = {{"buttonLowPointReference", "0.55"},
                   {"buttonLowPointReading", "0.57"},
                   {"buttonHighPointReference", "1.1"},
                   {"buttonHighPointReading", "1.13"}};
    for (const auto& e : entries)
        ASSERT_TRUE(Enter(e.button, e.keys, "calibrate-two-point-entry")) << e.button;
    SaveScreenshot(shown, "calibrate-two-point-entered");
    EXPECT_NEAR(SensorNumber("AMBPRESS", "ZERO?"), 0.0, 1e-9) << "nothing saved before Save";

    const double span = (1.1 - 0.55) / (1.13 - 0.57);
    const double zero = 0.55 - 0.57 * span;
    ASSERT_TRUE(Touch("buttonTwoPointSave", INPUT_TITLE, "calibrate-two-point-saved"));
    EXPECT_TRUE(PromptSays(shown, QStringLiteral("Two point calibration successful")));
    EXPECT_FALSE(PromptSays(shown, QStringLiteral("Two point calibration could not be saved")))
        << "the comparison tells one line from another";
    EXPECT_NEAR(SensorNumber("AMBPRESS", "ZERO?"), zero, 1e-6);
    EXPECT_NEAR(SensorNumber("AMBPRESS", "SPAN?"), span, 1e-6);
    ASSERT_TRUE(Touch(CalibrateGeometry().nagOk, INPUT_TITLE, "calibrate-two-point-saved-ok"));
    EXPECT_TRUE(MenuShown(shown));

    ASSERT_TRUE(Restart());
    EXPECT_NEAR(SensorNumber("AMBPRESS", "ZERO?"), zero, 1e-6);
    EXPECT_NEAR(SensorNumber("AMBPRESS", "SPAN?"), span, 1e-6);
}
