// The settings screen over the real managers: the values it shows, the panels its buttons open
// and the multipliers typed on the keypad.
#include "application/panels/input-keyboard.h"
#include "application/panels/input-language.h"
#include "application/screens/app-settings.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/screen-test.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Adds the unit targets to the list of emitted signals that the base class keeps as text, so one
// comparison covers both which signals came and in which order.
class SettingsScreen : public ScreenTest<AppSettings, Ui::APP_SETTINGS>
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        QObject::connect(&screen, &AppSettings::change_units_target,
                         [this](Ui::eUnitsTarget t) { emitted.push_back("target " + std::to_string(t)); });
        // Gives every test the same start, 1.0 in bar, because the multiplier's limits depend on
        // the base unit.
        ASSERT_TRUE(cObjects::senMgr->User1Base(BAR));
        ASSERT_TRUE(cObjects::senMgr->User1Scale(1.0));
    }
    void Enter(const std::string& text)
    {
        // keyboard_execute() takes a reference it may change, so it gets a copy and the caller's
        // text stays as it was.
        std::string value = text;
        screen.keyboard_execute(value);
    }
};
} // namespace

TEST_F(SettingsScreen, TheMultipliersLimitLineFollowsTheBaseUnit)
{
    InputKeyboard keypad;
    keypad.show();
    struct sCase
    {
        PressureUnits base;
        // The limit is the bar limit divided by the number of these units in one bar: 200000.02 /
        // 100 gives 2000.0002 for kPa, and 200000.02 / 14.5038 gives about 13789.516 for psi.
        const char* limit;
    } cases[] = {{BAR, "-200000.02 ≤x≤ 200000.02"}, {PSI, "-13789.516 ≤x≤ 13789.516"}, {KPA, "-2000.0002 ≤x≤ 2000.0002"}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.limit);
        ASSERT_TRUE(cObjects::senMgr->User1Base(c.base));
        emitted.clear();
        Click("buttonUser1multiplier");
        EXPECT_EQ(emitted, (std::vector<std::string>{"input 1"}));
        EXPECT_EQ(cObjects::keyboardFocus, Ui::FOCUS_USER1_MULTIPLIER);
        // Nothing here plays the window, so the test makes the keypad current itself before
        // refreshing it. The focus set by the click then decides which limit is shown.
        cObjects::currentInput = Ui::INPUT_KEYBOARD;
        keypad.update_text();
        EXPECT_EQ(keypad.findChild<QLabel*>("labelKeyboardLimit")->text().toStdString(), c.limit);
        // Releases the button. Otherwise the next case's click would be a second press and close
        // the keypad instead of opening it.
        screen.PullAllExcept(nullptr);
    }
}

TEST_F(SettingsScreen, AMultiplierIsTakenOnlyInsideItsRange)
{
    struct sCase
    {
        const char* entry;
        bool taken;
        // The multiplier after the entry, which for a refused one is the value from the case
        // before. The order matters: 2.5 from the first case must survive all refusals up to
        // 200001.
        double stored;
    } cases[] = {{"2.5", true, 2.5},   {"0", false, 2.5}, {"-1", false, 2.5}, {"", false, 2.5},
                 {"200001", false, 2.5}, {"200000", true, 200000}, {"0.001", true, 0.001}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.entry);
        Click("buttonUser1multiplier");
        // Cleared after the click, so the list holds only the answer to the entry: "input 0" when
        // it is taken, "error" when it is not.
        emitted.clear();
        Enter(c.entry);
        EXPECT_EQ(emitted, (std::vector<std::string>{c.taken ? "input 0" : "error"}));
        EXPECT_DOUBLE_EQ(cSensorMgr::GetUser1Scale(), c.stored);
        // The value in use and the stored one must agree, so that a refused entry does not reach
        // the power-on settings either.
        EXPECT_DOUBLE_EQ(std::stod(cDialogInstrument::Stored(ePowerOn::USER_UNITS_SLOPE_1)), c.stored);
        screen.PullAllExcept(nullptr);
    }
    // Shown with eight significant digits.
    EXPECT_EQ(Value("buttonUser1multiplier"), "0.00100000");

    // The second unit has its own focus; an entry while another screen is current does nothing.
    Click("buttonUser2multiplier");
    EXPECT_EQ(cObjects::keyboardFocus, Ui::FOCUS_USER2_MULTIPLIER);
    // The second multiplier is not set by the fixture, so its value is read first and compared
    // after the ignored entry.
    const double before = cSensorMgr::GetUser2Scale();
    cObjects::currentApp = Ui::APP_DISPLAY;
    emitted.clear();
    Enter("3");
    EXPECT_TRUE(emitted.empty());
    EXPECT_DOUBLE_EQ(cSensorMgr::GetUser2Scale(), before);
}

TEST_F(SettingsScreen, ButtonsOpenTheirPanelsAndASecondPressClosesIt)
{
    struct sCase
    {
        const char* button;
        // For the unit buttons the target has to come before the input change, so the shared unit
        // panel knows whose unit it is choosing by the time it opens.
        std::vector<std::string> opens;
    } cases[] = {{"buttonLanguage", {"input 3"}},
                 {"buttonBrightness", {"input 4"}},
                 {"buttonUser1base", {"target 6", "input 5"}},
                 {"buttonUser2base", {"target 7", "input 5"}},
                 {"buttonBarometerUnits", {"target 4", "input 5"}},
                 {"buttonTemperatureUnits", {"input 7"}},
                 {"buttonConfiguration", {"input 16"}}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        emitted.clear();
        Click(c.button);
        EXPECT_EQ(emitted, c.opens);
        EXPECT_TRUE(Button(c.button)->isChecked());
        emitted.clear();
        Click(c.button);
        EXPECT_EQ(emitted, (std::vector<std::string>{"input 0"}));
        EXPECT_FALSE(Button(c.button)->isChecked());
    }
    // Another button switches straight to its panel and releases the first.
    Click("buttonLanguage");
    emitted.clear();
    Click("buttonBrightness");
    // A single signal: the switch goes straight to the new panel, without an "input 0" in between.
    EXPECT_EQ(emitted, (std::vector<std::string>{"input 4"}));
    EXPECT_FALSE(Button("buttonLanguage")->isChecked());
}

TEST_F(SettingsScreen, ShowsBrightnessLanguageAndUnits)
{
    cInstrumentMgr& manager = *cObjects::instrumentMgr;
    const InputLanguage languages; // fills the language table, as the window's panel does
    const unsigned language = 0;
    struct sCase
    {
        // Brightness is set in steps of ten percent, so 7 is shown as 70.0%.
        unsigned brightness;
        const char* shown;
    } brightness[] = {{1, "10.0%"}, {7, "70.0%"}, {10, "100.0%"}};
    for (const sCase& c : brightness)
    {
        ASSERT_TRUE(manager.setDisplayBrightness(c.brightness));
        EXPECT_EQ(Value("buttonBrightness"), c.shown);
    }
    // A number without an entry in the language table must give a readable text instead of
    // failing.
    ASSERT_TRUE(manager.setLanguage(16));
    EXPECT_EQ(Value("buttonLanguage"), "Unknown");
    ASSERT_TRUE(manager.setLanguage(language));
    EXPECT_EQ(Value("buttonLanguage"), "English");

    ASSERT_TRUE(cObjects::senMgr->User2Base(PSI));
    EXPECT_EQ(Value("buttonUser2base"), "psi");

    // Only the temperature unit is refreshed while another screen is current.
    ASSERT_TRUE(manager.setDisplayBrightness(5u));
    cObjects::currentApp = Ui::APP_DISPLAY;
    // The stored 5 would read 50.0%, but the button keeps 100.0% from the last case because the
    // screen is no longer current.
    EXPECT_EQ(Value("buttonBrightness"), "100.0%");
    EXPECT_FALSE(Value("buttonTemperatureUnits").isEmpty());
}
