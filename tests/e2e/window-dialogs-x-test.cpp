// The choice panels in the real program on an X server of the test's own, clicked as a user
// clicks them (xdotool) over the simulated instrument: Display, Filter, Low; Remote, BAUD, 9600;
// the barometer's units, Metric, kPa; a configuration saved and loaded again across a restart.
// A screen is reached as a test system reaches it, by ACTIVESCREEN over TCP; the buttons are
// found in the screenshot by the rows they cover, and what a click did is read back by remote
// queries.
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/window-panels-x.h"
#include "tests/application/support/x-server.h"
#include "tests/e2e/window-x-fixture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The window's geometry: the screen left of the panel column, title strips across the top.
const QRect APP_TITLE(0, 0, 295, 48);
const QRect INPUT_TITLE(584, 0, 216, 48);
const QRect APP_BODY(0, 48, 528, 432);
const QRect INPUT_BODY(528, 48, 272, 432);
const QColor SCREEN_BODY(16, 16, 80);
const QColor BLACK(0, 0, 0);
// A column the buttons cross left of their texts, clear of their rounded corners.
constexpr int APP_BUTTON_X = 30;
constexpr int INPUT_BUTTON_X = 560;

// The rows, top to bottom, where a column of pixels leaves the background: one per button drawn
// across it (a disabled or spare button is drawn as background and leaves none).
std::vector<QRect> Buttons(const QImage& image, int x, const QRect& body, QColor background)
{
    std::vector<QRect> found;
    int top = -1;
    for (int y = body.top(); y <= body.bottom() + 1; ++y)
    {
        const bool drawn = y <= body.bottom() && !ColourNear(image.pixelColor(x, y), background, 12);
        if (drawn && top < 0)
            top = y;
        if (!drawn && top >= 0)
        {
            if (y - top >= 20) // a button, not a line of a frame
                found.emplace_back(x, top, 1, y - top);
            top = -1;
        }
    }
    return found;
}
std::vector<QRect> ScreenButtons(const QImage& image) { return Buttons(image, APP_BUTTON_X, APP_BODY, SCREEN_BODY); }
std::vector<QRect> PanelButtons(const QImage& image) { return Buttons(image, INPUT_BUTTON_X, INPUT_BODY, BLACK); }

// Brightness 3 px inside a button's top and bottom edge: a gradient lighter at the top is the
// plain look, lighter at the bottom the reversed one of a checked button.
int Lightness(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness(); }
bool Reversed(const QImage& image, const QRect& button)
{
    return Lightness(image, button.x(), button.top() + 3) + 20 < Lightness(image, button.x(), button.bottom() - 3);
}
// The "ButtonInputGreyed" look: grey from 160 at the top to 96 at the bottom.
bool Greyed(const QImage& image, const QRect& button)
{
    const QColor top = image.pixelColor(button.x(), button.top() + 3);
    const QColor bottom = image.pixelColor(button.x(), button.bottom() - 3);
    return top.red() > 130 && top.red() == top.blue() && bottom.red() < 120 && bottom.red() > 80;
}

// The whole row of a screen's button, its texts included.
QRect Row(const QRect& button) { return QRect(0, button.top(), APP_BODY.width(), button.height()); }

// The pressure units chooser's system buttons and its page dots, by the panel's geometry.
const QRect UNITS_IMPERIAL(528 + 5, 388, 130, 40);
const QRect UNITS_METRIC(528 + 138, 388, 130, 40);
const QRect UNITS_DOTS(528 + 70, 435, 132, 42);

// The dots drawn in the dots' area, counted as the runs of columns with a pixel drawn.
int Dots(const QImage& image)
{
    int dots = 0;
    bool in = false;
    for (int x = UNITS_DOTS.left(); x <= UNITS_DOTS.right(); ++x)
    {
        bool drawn = false;
        for (int y = UNITS_DOTS.top(); y <= UNITS_DOTS.bottom() && !drawn; ++y)
            drawn = !ColourNear(image.pixelColor(x, y), BLACK, 24);
        dots += drawn && !in ? 1 : 0;
        in = drawn;
    }
    return dots;
}
// A system button's column of pixels 20 px in from its left.
QRect Column(const QRect& button) { return QRect(button.x() + 20, button.y(), 1, button.height()); }

// The instrument under an X server of the test's own, the remote gate open and the start's
// errors read.
class DialogsX : public cWindowX
{
protected:
    // The screen a remote client asked for, once its title is drawn.
    bool ShowScreen(int screen, const char* name)
    {
        const QImage before = x.Grab();
        if (!run.Tell("ACTIVESCREEN " + std::to_string(screen)))
            return false;
        shown = x.GrabUntil([&](const QImage& image) {
            return !SameArea(image, APP_TITLE, before) && !ScreenButtons(image).empty();
        });
        SaveScreenshot(shown, name);
        return !SameArea(shown, APP_TITLE, before);
    }
    // A click on a button of the last screenshot; the screen once the area changed.
    bool Click(const QRect& button, const QRect& changes, const char* name)
    {
        const QImage before = shown;
        if (!x.Click(button.x() + 20, button.center().y()))
            return false;
        shown = x.GrabUntil([&](const QImage& image) { return !SameArea(image, changes, before); });
        SaveScreenshot(shown, name);
        return !SameArea(shown, changes, before);
    }
    // A query's reply without its leading status character; "" for none.
    std::string Reply(const std::string& query)
    {
        const std::string reply = run.Ask(query);
        return reply.empty() ? "" : reply.substr(1);
    }

};
} // namespace

TEST_F(DialogsX, DisplayFilterLowSetsTheFilterTheRemoteQueryReads)
{
    ASSERT_EQ(Reply("FILTER?"), "NORMAL\r\n");
    ASSERT_TRUE(ShowScreen(3, "dialogs-display"));
    const QImage display = shown;
    const std::vector<QRect> screen = ScreenButtons(shown);
    ASSERT_GE(screen.size(), 2u);
    ASSERT_TRUE(Click(screen[0], INPUT_TITLE, "dialogs-filter"));
    const std::vector<QRect> choices = PanelButtons(shown);
    ASSERT_EQ(choices.size(), 4u) << "High, Normal, Low, Off; the spares blank";
    for (size_t i = 0; i < choices.size(); ++i)
        EXPECT_EQ(Reversed(shown, choices[i]), i == 1) << "only Normal checked: " << i;
    ASSERT_TRUE(Click(choices[2], INPUT_TITLE, "dialogs-filter-low"));
    EXPECT_EQ(Reply("FILTER?"), "LOW\r\n");
    EXPECT_TRUE(SameArea(shown, INPUT_TITLE, menu)) << "the panel closed, the menu is back";
    // The Filter row says so; the Resolution row below it is as it was.
    EXPECT_FALSE(SameArea(shown, Row(screen[0]), display));
    EXPECT_TRUE(SameArea(shown, Row(screen[1]), display));
}


TEST_F(DialogsX, RemoteBaud9600LightsOneRateAndTheRemoteQueryReadsIt)
{
    ASSERT_TRUE(ShowScreen(6, "dialogs-remote"));
    const std::vector<QRect> screen = ScreenButtons(shown);
    ASSERT_GE(screen.size(), 4u);
    const QRect baud = screen[3]; // Command Set, Termination Char, GPIB Address, BAUD
    const std::string before = Reply("SBAUD?");
    // The second touch on BAUD, after the choice closed the panel, opens it again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Click(baud, INPUT_TITLE, round == 0 ? "dialogs-baud" : "dialogs-baud-again"));
        const std::vector<QRect> rates = PanelButtons(shown);
        ASSERT_EQ(rates.size(), 10u) << "115200 down to 300";
        std::vector<size_t> lit;
        for (size_t i = 0; i < rates.size(); ++i)
            if (Reversed(shown, rates[i]))
                lit.push_back(i);
        // 9600 is the fifth; before it the stored rate.
        EXPECT_EQ(lit, std::vector<size_t>{round == 0 ? 6u : 4u}) << "the stored rate was " << before;
        if (round == 1)
            break;
        ASSERT_TRUE(Click(rates[4], Row(baud), "dialogs-baud-9600")) << "the screen shows the new rate";
        EXPECT_EQ(Reply("SBAUD?"), "9600\r\n");
        EXPECT_TRUE(SameArea(shown, INPUT_TITLE, menu)) << "the panel closed";
    }
}

TEST_F(DialogsX, AConfigurationSavedIsLoadedAgainAfterARestart)
{
    ASSERT_TRUE(run.Tell("UNITS PSI"));
    ASSERT_EQ(Reply("UNITS?"), "PSI\r\n");
    const auto openConfigurations = [&](const char* name) {
        ASSERT_TRUE(ShowScreen(1, "dialogs-settings"));
        const std::vector<QRect> screen = ScreenButtons(shown);
        ASSERT_EQ(screen.size(), 9u);
        ASSERT_TRUE(Click(screen[8], INPUT_TITLE, name)); // Configuration, the last
    };
    // Configuration 1 to 4, the spares blank, then Load, Save and Default.
    const auto choose3 = [&](size_t touch, const char* name) {
        std::vector<QRect> buttons = PanelButtons(shown);
        ASSERT_EQ(buttons.size(), 7u);
        EXPECT_TRUE(Greyed(shown, buttons[4])) << "Load before a selection";
        EXPECT_TRUE(Greyed(shown, buttons[5])) << "Save before a selection";
        EXPECT_FALSE(Greyed(shown, buttons[6])) << "Default";
        // A touch on the greyed Save does nothing.
        const QImage locked = shown;
        ASSERT_TRUE(x.Click(buttons[5].x() + 20, buttons[5].center().y()));
        EXPECT_TRUE(SameArea(x.GrabUntil([](const QImage&) { return false; }, 400), INPUT_BODY, locked));
        ASSERT_TRUE(Click(buttons[2], buttons[2], "dialogs-configuration-3"));
        buttons = PanelButtons(shown);
        ASSERT_EQ(buttons.size(), 7u);
        EXPECT_TRUE(Reversed(shown, buttons[2]));
        EXPECT_FALSE(Greyed(shown, buttons[touch]));
        ASSERT_TRUE(Click(buttons[touch], INPUT_BODY, name));
    };
    openConfigurations("dialogs-configuration");
    choose3(5, "dialogs-configuration-saved");
    // The text for 2 s, then the panel again with nothing selected.
    const QImage panelAgain = x.GrabUntil([](const QImage& image) {
        const std::vector<QRect> buttons = PanelButtons(image);
        return buttons.size() == 7u && Greyed(image, buttons[5]);
    });
    SaveScreenshot(panelAgain, "dialogs-configuration-after-save");
    ASSERT_EQ(PanelButtons(panelAgain).size(), 7u) << "back on the panel";

    ASSERT_TRUE(run.Tell("UNITS KPA"));
    ASSERT_TRUE(Restart());
    ASSERT_EQ(Reply("UNITS?"), "KPA\r\n") << "the working configuration kept the change";
    openConfigurations("dialogs-configuration-restarted");
    choose3(4, "dialogs-configuration-loaded");
    EXPECT_EQ(run.AskUntil("UNITS?", [](const std::string& r) { return r.substr(1) == "PSI\r\n"; }, 5000).substr(1),
              "PSI\r\n");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Reply("UNITS?"), "PSI\r\n") << "the load changed the working configuration for good";
}


TEST_F(DialogsX, BarometerUnitsMetricKpaIsWhatTheRemoteQueryReadsAlsoAfterARestart)
{
    ASSERT_EQ(Reply("BAROUNITS?"), "BAR\r\n");
    ASSERT_TRUE(ShowScreen(1, "dialogs-settings"));
    const QRect barometer = Row(ScreenButtons(shown).at(6)); // Barometric Pressure Units
    ASSERT_TRUE(Click(barometer, INPUT_TITLE, "dialogs-units-metric"));
    // The current unit's system and page: Metric, the first of its four pages.
    EXPECT_TRUE(Reversed(shown, Column(UNITS_METRIC)));
    EXPECT_FALSE(Reversed(shown, Column(UNITS_IMPERIAL)));
    EXPECT_EQ(Dots(shown), 4);
    const QImage metric = shown;

    ASSERT_TRUE(Click(Column(UNITS_IMPERIAL), INPUT_BODY, "dialogs-units-imperial"));
    EXPECT_TRUE(Reversed(shown, Column(UNITS_IMPERIAL)));
    EXPECT_EQ(Dots(shown), 3) << "Imperial has three pages: the fourth dot is taken out";
    ASSERT_TRUE(Click(Column(UNITS_METRIC), INPUT_BODY, "dialogs-units-metric-again"));
    EXPECT_TRUE(SameArea(shown, INPUT_BODY, metric)) << "back on Metric's first page";

    // bar, mbar, Pa, hPa, kPa: the fifth row.
    const std::vector<QRect> units = PanelButtons(shown);
    ASSERT_GE(units.size(), 5u);
    const QImage before = shown;
    ASSERT_TRUE(Click(units[4], barometer, "dialogs-units-kpa"));
    EXPECT_EQ(Reply("BAROUNITS?"), "KPA\r\n");
    EXPECT_TRUE(SameArea(shown, INPUT_TITLE, menu)) << "the chooser went back to the menu";
    const QImage chosen = shown;

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Reply("BAROUNITS?"), "KPA\r\n");
    ASSERT_TRUE(ShowScreen(1, "dialogs-settings-restarted"));
    EXPECT_TRUE(SameArea(shown, barometer, chosen)) << "the screen shows kPa again";
    EXPECT_FALSE(SameArea(shown, barometer, before));
}
