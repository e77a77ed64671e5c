// The display settings screen over the real managers: the values it shows and the panels its
// buttons open.
#include "application/screens/app-display.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "tests/application/support/dialog-fixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Shows the display screen over the shared managers and checks both directions: manager settings
// appear as the buttons' right-hand text, and clicks come out as change_input signals. The fixture
// makes APP_DISPLAY current and records the signals in emitted. Tests clear that list before the
// clicks they judge, since it grows over the whole test.
class DisplayScreen : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        cObjects::currentApp = Ui::APP_DISPLAY;
        screen.show();
        QObject::connect(&screen, &AppDisplay::change_input, [this](Ui::eInput i) { emitted.push_back(i); });
    }

    MDualTextPushButton* Button(const char* name) { return screen.findChild<MDualTextPushButton*>(name); }
    // Refreshes the screen before reading, so a caller can change a manager and compare at once.
    QString Value(const char* name)
    {
        screen.update_text();
        return Button(name)->getRightText();
    }

    AppDisplay screen;
    std::vector<int> emitted;
};
} // namespace

TEST_F(DisplayScreen, ShowsTheFilterResolutionAndTheHomeScreensFlags)
{
    struct sFilter
    {
        eFilterLevel level;
        const char* shown;
    } filters[] = {{FILTER_OFF, "Off"}, {FILTER_LOW, "Low"}, {FILTER_NORMAL, "Normal"}, {FILTER_HIGH, "High"}};
    for (const sFilter& c : filters)
    {
        ASSERT_TRUE(cObjects::senMgr->SetFilterLevel(Ui::DEVICE_HEAD, c.level));
        EXPECT_EQ(Value("buttonFilter"), c.shown);
    }
    // Values just outside the four levels, 4 and -1, give an empty text rather than a neighbouring
    // level's name.
    EXPECT_EQ(AppDisplay::getFilterString(static_cast<eFilterLevel>(4)), "");
    EXPECT_EQ(AppDisplay::getFilterString(static_cast<eFilterLevel>(-1)), "");

    ASSERT_TRUE(cObjects::senMgr->Resolution(6));
    EXPECT_EQ(Value("buttonResolution"), "6");

    cInstrumentMgr& manager = *cObjects::instrumentMgr;
    for (bool on : {true, false})
    {
        manager.setDisplayBarGraph(on);
        // Set opposite to the other two flags, so a button wired to the wrong flag shows the wrong
        // word.
        manager.setDisplayTare(!on);
        manager.setDisplayUptimeClock(on);
        EXPECT_EQ(Value("buttonBarGraph"), on ? "On" : "Off");
        EXPECT_EQ(Value("buttonTareEnable"), on ? "Off" : "On");
        EXPECT_EQ(Value("buttonUptimeClock"), on ? "On" : "Off");
    }

    // While another screen is current nothing changes.
    manager.setDisplayBarGraph(true);
    cObjects::currentApp = Ui::APP_SETTINGS;
    // The manager now holds true, but the last round of the loop left "Off" on the button, and
    // that text must stay.
    EXPECT_EQ(Value("buttonBarGraph"), "Off");
    cObjects::currentApp = Ui::APP_DISPLAY;
}

TEST_F(DisplayScreen, ButtonsOpenTheirPanelsAndTheSparesDoNothing)
{
    struct sCase
    {
        const char* button;
        Ui::eInput opens;
    } cases[] = {{"buttonFilter", Ui::INPUT_FILTER},
                 {"buttonResolution", Ui::INPUT_RESOLUTION},
                 {"buttonBarGraph", Ui::INPUT_BAR_GRAPH},
                 {"buttonTareEnable", Ui::INPUT_TARE},
                 {"buttonUptimeClock", Ui::INPUT_UPTIME_CLOCK}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        emitted.clear();
        QTest::mouseClick(Button(c.button), Qt::LeftButton);
        // The second click on the same button closes its panel, which is reported as a return to
        // INPUT_MENU.
        QTest::mouseClick(Button(c.button), Qt::LeftButton);
        EXPECT_EQ(emitted, (std::vector<int>{c.opens, Ui::INPUT_MENU}));
    }
    QTest::mouseClick(Button("buttonFilter"), Qt::LeftButton);
    emitted.clear();
    QTest::mouseClick(Button("buttonTareEnable"), Qt::LeftButton);
    // Going straight from one open panel to another emits only the new panel, with no INPUT_MENU
    // in between, and the first button is released.
    EXPECT_EQ(emitted, (std::vector<int>{Ui::INPUT_TARE}));
    EXPECT_FALSE(Button("buttonFilter")->isChecked());

    emitted.clear();
    for (const char* spare : {"buttonSpare_01", "buttonSpare_02", "buttonSpare_03"})
    {
        // The spare buttons must not stay pressed either, as a checked one would look like an open
        // panel.
        QTest::mouseClick(Button(spare), Qt::LeftButton);
        EXPECT_FALSE(Button(spare)->isChecked());
        EXPECT_TRUE(Button(spare)->text().isEmpty());
    }
    EXPECT_TRUE(emitted.empty());
}
