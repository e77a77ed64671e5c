// Choosing another head on the head information screen of the running program, on an X server
// of the test's own, as a user taps it: Head opens the chooser with both heads, a tap on the
// second selects it, and after the selection's settling time the menu is back and the
// instrument works with the new head. The screen is reached the way a test system reaches it
// (ACTIVESCREEN over TCP); once the main menu is in, the path starts at its Head Information
// button.
#include "application/screens/app-head-data.h"
#include "tests/application/support/offscreen-application.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/instrument-process.h"
#include "tests/e2e/window-x-fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QRect>

#include <chrono>
#include <string>
#include <vector>

namespace
{
const QRect APP_TITLE(0, 0, 295, 48);
const QRect INPUT_TITLE(584, 0, 216, 48);
const QColor BLACK(0, 0, 0);

// The centre of the head information screen's Head button, laid out here offscreen.
QPoint HeadButton()
{
    OffscreenApplication();
    AppHeadData screen;
    const QWidget* button = screen.findChild<QAbstractButton*>("buttonHeadSelect");
    return button->mapTo(&screen, button->rect().center());
}

// The buttons drawn in the panel column below its title: runs of rows that are not black down
// the column's middle, as their vertical centres.
std::vector<int> PanelButtons(const QImage& image)
{
    std::vector<int> centres;
    int top = -1;
    for (int y = 50; y < image.height(); ++y)
    {
        const bool drawn = !ColourNear(image.pixelColor(664, y), BLACK, 24);
        if (drawn && top < 0)
            top = y;
        if (!drawn && top >= 0)
        {
            if (y - top >= 20)
                centres.push_back((top + y) / 2);
            top = -1;
        }
    }
    return centres;
}

class HeadChoiceX : public cWindowX
{
protected:
    void Measure() override { headButton = HeadButton(); }
    // A second head for the chooser to offer.
    void Prepare() override
    {
        cChildProcess second;
        ASSERT_TRUE(second.Start(HVX7300_HEAD_FILE_PROGRAM, {"SIM2", "10", "200"}, run.root.Path(),
                                 run.root.Path() + "/head-file-2.out", false));
        ASSERT_EQ(second.Wait(10000), 0);
    }

    QPoint headButton;
};
} // namespace

TEST_F(HeadChoiceX, ASecondHeadChosenOnTheHeadInformationScreenIsTheOneInUse)
{
    const std::string before = run.Ask("HEAD?");
    ASSERT_FALSE(before.empty());

    const QImage home = x.Grab();
    ASSERT_TRUE(run.Tell("ACTIVESCREEN 9"));
    const QImage info = x.GrabUntil([&home](const QImage& image) { return !SameArea(image, APP_TITLE, home); });
    SaveScreenshot(info, "head-choice-information");
    ASSERT_TRUE(x.Click(headButton.x(), headButton.y()));
    const QImage chooser = x.GrabUntil([&info](const QImage& image) {
        return !SameArea(image, INPUT_TITLE, info) && PanelButtons(image).size() >= 2;
    });
    SaveScreenshot(chooser, "head-choice-chooser");
    const std::vector<int> buttons = PanelButtons(chooser);
    ASSERT_GE(buttons.size(), 2u) << "both heads offered";

    // The second head; the selection settles for about 2.5 s before the menu comes back.
    const auto tapped = std::chrono::steady_clock::now();
    ASSERT_TRUE(x.Click(664, buttons[1]));
    const QImage back =
        x.GrabUntil([&chooser](const QImage& image) { return !SameArea(image, INPUT_TITLE, chooser); }, 15000);
    const auto took = std::chrono::steady_clock::now() - tapped;
    SaveScreenshot(back, "head-choice-menu");
    EXPECT_FALSE(SameArea(back, INPUT_TITLE, chooser)) << "the menu is back";
    EXPECT_GE(took, std::chrono::milliseconds(2000)) << "after the selection's settling time";
    const std::string after = run.Ask("HEAD?");
    EXPECT_NE(after, before) << "the instrument uses the head chosen";
}
