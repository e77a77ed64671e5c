// A technician linearizes the head SIM1 (0 to 100 bar) at the program's window on an X server of
// the test's own: the calibration unlock, Calibrate, Head, the setup page, the point table with
// references and readings typed on the keypad, Adjust and Save on the results page. Save stays
// greyed until an Adjust succeeded; the saved segments are what the remote queries read, also
// after a restart. In Live the reading of the point nearest the simulated pressure turns to the
// stable look only while the pressure lies inside that point's window.
#include "tests/e2e/calibrate-x-fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace MenuX;
using namespace CalibrateXSteps;

namespace
{
const sStyleCase& Look(const char* name)
{
    const auto& cases = StyleCases();
    const auto found =
        std::find_if(cases.begin(), cases.end(), [name](const sStyleCase& c) { return std::string(c.name) == name; });
    if (found != cases.end())
        return *found;
    ADD_FAILURE() << "no style case " << name;
    return cases.front();
}

// A table cell's look: its text sits at the right, after the point's label.
sStyleCase CellLook(const char* name)
{
    sStyleCase look = Look(name);
    look.place = eTextPlace::ANY;
    return look;
}

// A button's background as the look asks for it (the results page's captions are too small
// for the text rule).
::testing::AssertionResult Holds(const QImage& image, const std::string& button, const char* look)
{
    sStyleCase background = Look(look);
    background.text = QColor();
    return StyleCaseHolds(image, CalibrateGeometry().buttons.at(button), background);
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The head's customer slope of a segment and its true value at a segment boundary.
struct sSegments
{
    double firstSlope;
    double lastSlope;
    double top;
};
} // namespace

class CalibrateLinearityX : public CalibrateX
{
protected:
    sSegments Segments()
    {
        return {SensorNumber("HEAD", "LINEARITY_SLP? 0"), SensorNumber("HEAD", "LINEARITY_SLP? 9"),
                SensorNumber("HEAD", "LINEARITY_SEG? 10")};
    }
    // Head, its setup page with the readings (and so the references) one way, and Forward: the
    // point table.
    void OpenHeadTable()
    {
        ASSERT_TRUE(Touch("buttonHead", APP_BODY, "calibrate-linearity-setup"));
        ASSERT_TRUE(Touch("buttonUpDownRdg", INPUT_TITLE, "calibrate-linearity-direction-choice"));
        ASSERT_TRUE(Touch(CalibrateGeometry().upscale, APP_BODY, "calibrate-linearity-upscale"));
        ASSERT_TRUE(Touch("buttonPageForward", APP_BODY, "calibrate-linearity-table"));
    }
};

TEST_F(CalibrateLinearityX, ElevenPointsTypedAdjustedAndSavedReadBackAfterARestart)
{
    const sSegments before = Segments();
    ASSERT_NEAR(before.firstSlope, 1.0, 1e-9) << "the head starts without a correction";
    ASSERT_NO_FATAL_FAILURE(UnlockAndOpenWizard());
    ASSERT_NO_FATAL_FAILURE(OpenHeadTable());

    // Every point's reference, then its reading 0.2 % high: the correction's slope is 1 / 1.002.
    for (unsigned i = 0; i <= 10; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Enter(TableCell(1, i), Number(10.0 * i), "calibrate-linearity-reference"));
        ASSERT_TRUE(Enter(TableCell(2, i), Number(10.02 * i), "calibrate-linearity-reading"));
    }
    SaveScreenshot(shown, "calibrate-linearity-entered");

    // The results page: Save greyed and deaf before Adjust.
    ASSERT_TRUE(Touch("buttonPageForward", APP_BODY, "calibrate-linearity-results"));
    EXPECT_TRUE(Holds(shown, "buttonSaveLinearity", "ButtonAppGreyed"));
    const QImage results = shown;
    EXPECT_TRUE(SameArea(Unchanged(CalibrateButton("buttonSaveLinearity")), INPUT_BODY, results)) << "Save deaf";
    EXPECT_NEAR(Segments().firstSlope, 1.0, 1e-9) << "nothing stored before Adjust and Save";

    ASSERT_TRUE(Touch("buttonAdjustLinearity", INPUT_TITLE, "calibrate-linearity-adjusted"));
    EXPECT_TRUE(InformationShows(shown, QStringLiteral("Linearity calculation succeeded.\nPress save")));
    shown = x.GrabUntil([](const QImage& i) { return bool(Holds(i, "buttonSaveLinearity", "ButtonApp")); });
    EXPECT_TRUE(Holds(shown, "buttonSaveLinearity", "ButtonApp")) << "Save usable once adjusted";

    ASSERT_TRUE(Touch("buttonSaveLinearity", INPUT_BODY, "calibrate-linearity-saved"));
    EXPECT_TRUE(InformationShows(shown, QStringLiteral("Linearity adjustment saved")));
    const sSegments saved = Segments();
    EXPECT_NEAR(saved.firstSlope, 1 / 1.002, 1e-6);
    EXPECT_NEAR(saved.lastSlope, 1 / 1.002, 1e-6);

    ASSERT_TRUE(Restart());
    const sSegments again = Segments();
    EXPECT_NEAR(again.firstSlope, 1 / 1.002, 1e-6);
    EXPECT_NEAR(again.lastSlope, 1 / 1.002, 1e-6);
    EXPECT_NEAR(again.top, saved.top, 1e-6);
}

TEST_F(CalibrateLinearityX, InLiveTheNearestReadingLooksStableOnlyInsideItsWindow)
{
    // A gauge linearity in Live wants the reference vented.
    ASSERT_TRUE(run.Control("vacuum 760000"));
    ASSERT_TRUE(run.Control("pressure 50"));
    ASSERT_NO_FATAL_FAILURE(UnlockAndOpenWizard());
    ASSERT_TRUE(Touch("buttonHead", APP_BODY, "calibrate-linearity-setup"));
    ASSERT_TRUE(Touch("buttonLinearityAsFoundLive", INPUT_TITLE, "calibrate-linearity-type-choice"));
    ASSERT_TRUE(Touch(CalibrateGeometry().live, APP_BODY, "calibrate-linearity-live-chosen"));
    ASSERT_TRUE(Touch("buttonPageForward", APP_BODY, "calibrate-linearity-live-table"));

    // The default points lie 10 bar apart, each reading's window 0.5 bar either side: 50 bar is
    // inside point 5's, 52 bar nearest to it and outside. The cell is found where it is drawn in
    // the stable look (a flat one has no border to find), and stays there.
    const QPoint cell = CalibrateButton(TableCell(2, 5));
    QRect box;
    shown = x.GrabUntil(
        [&](const QImage& image) {
            box = ButtonBox(image, cell);
            return !box.isEmpty() && bool(StyleCaseHolds(image, box, CellLook("ButtonAppStable")));
        },
        20000);
    SaveScreenshot(shown, "calibrate-linearity-live-50");
    ASSERT_TRUE(StyleCaseHolds(shown, box, CellLook("ButtonAppStable"))) << "50 bar";
    EXPECT_FALSE(StyleCaseHolds(shown, box, CellLook("ButtonAppFlat")));
    const struct
    {
        const char* pressure;
        const char* look;
        const char* other;
    } cases[] = {{"52", "ButtonAppFlat", "ButtonAppStable"}, {"49.9", "ButtonAppStable", "ButtonAppFlat"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pressure);
        ASSERT_TRUE(run.Control(std::string("pressure ") + c.pressure));
        shown = x.GrabUntil([&](const QImage& image) { return bool(StyleCaseHolds(image, box, CellLook(c.look))); },
                            20000);
        SaveScreenshot(shown, std::string("calibrate-linearity-live-") + c.pressure);
        EXPECT_TRUE(StyleCaseHolds(shown, box, CellLook(c.look)));
        EXPECT_FALSE(StyleCaseHolds(shown, box, CellLook(c.other)));
    }
}
