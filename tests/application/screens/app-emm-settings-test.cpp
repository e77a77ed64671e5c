// The stability limits screen over the real managers: the presets, the limits typed on the keypad
// and judged by the head manager, and the lock of the limit buttons under Precision and
// Industrial.
#include "application/panels/input-keyboard.h"
#include "application/panels/input-nag.h"
#include "application/screens/app-emm-settings.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/screen-test.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Works the limits screen as a user would, through preset clicks and keypad entries, and checks
// the outcome in the head manager, on the buttons and in the emitted list. An accepted entry or
// preset gives "input 0", a refused entry gives "error", and opening a limit gives "input 1". The
// head manager outlives a single test, so tests choose a preset first to reach a known locked or
// unlocked state.
class LimitsScreen : public ScreenTest<AppEmmSettings, Ui::APP_EMM_SETTINGS>
{
protected:
    cHeadMgr& Heads() { return *cObjects::headMgr; }

    // The panel the screen's prompts go to.
    InputNag nag;
};
} // namespace

// First in the program: the unit is fresh, its stored custom set holds values outside today's
// ranges.
TEST_F(LimitsScreen, ACustomSetNotWhollyAppliedIsSaidSo)
{
    nag.hide();
    Click("buttonCustom");
    // The custom set counts as chosen even though some of its limits were refused; only the prompt
    // tells the user.
    EXPECT_EQ(Heads().GetDefaultLimitsEnum(), cHeadMgr::DEFAULT_LIMITS_CUSTOM);
    EXPECT_TRUE(screen.findChild<QPushButton*>("buttonCustom")->isChecked());
    EXPECT_EQ(nag.findChild<QLabel*>("labelText")->text(), "Not every limit of this set\ncould be applied");
    // The priority is static, so it is lowered here rather than left to affect prompts in later
    // tests.
    InputNag::setCurrPriority(NAG_PRIORITY_LOW);
}

TEST_F(LimitsScreen, PrecisionAndIndustrialApplyEveryLimit)
{
    struct sCase
    {
        const char* preset;
        cHeadMgr::eDefaultLimits set;
        const char* delay;
    } cases[] = {{"buttonPrecision", cHeadMgr::DEFAULT_LIMITS_PRECISION, "3.0 Sec"},
                 {"buttonIndustrial", cHeadMgr::DEFAULT_LIMITS_INDUSTRIAL, "1.0 Sec"}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.preset);
        // Emptied first, so any text found after the click was put there by this preset.
        nag.findChild<QLabel*>("labelText")->clear();
        emitted.clear();
        Click(c.preset);
        EXPECT_EQ(emitted, (std::vector<std::string>{"input 0"}));
        EXPECT_EQ(Heads().GetDefaultLimitsEnum(), c.set);
        // Compares the limits in force with the preset's own, which catches a single refused value
        // that the chosen set's name would hide.
        EXPECT_TRUE(Heads().isParametersMatchDefault(c.set)) << "a limit of the set was refused";
        EXPECT_TRUE(nag.findChild<QLabel*>("labelText")->text().isEmpty());
        EXPECT_EQ(Value("buttonStableDelay").trimmed(), c.delay);
        // Locked: flat, bordered and deaf.
        EXPECT_EQ(Style("buttonStableDelay"), "ButtonAppFlatBordered");
        emitted.clear();
        Click("buttonStableDelay");
        EXPECT_TRUE(emitted.empty());
    }
}

TEST_F(LimitsScreen, LimitsAreTakenOnlyInsideTheirRanges)
{
    // Custom unlocks the limit buttons, without which the entries below would have no effect.
    Click("buttonCustom");
    EXPECT_EQ(Style("buttonStableDelay"), "ButtonApp");
    struct sCase
    {
        const char* button;
        const char* entry;
        // The pairs sit on both sides of a bound, and the bounds themselves are taken: a delay of
        // 120 is accepted and 120.1 refused. An empty entry is refused, not read as 0.
        bool taken;
    } cases[] = {
        {"buttonStableDelay", "0", true},         {"buttonStableDelay", "120", true},
        {"buttonStableDelay", "120.1", false},    {"buttonStableDelay", "", false},
        {"buttonStableLimit", "0.001", true},     {"buttonStableLimit", "0.0009", false},
        {"buttonStableLimit", "0.1", true},       {"buttonStableLimit", "0.11", false},
        {"buttonRelativeHumidity", "4", false},   {"buttonRelativeHumidity", "5", true},
        {"buttonRelativeHumidity", "50", true},   {"buttonRelativeHumidity", "51", false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + " " + c.entry);
        const QString before = Value(c.button);
        Enter(c.button, c.entry);
        // Exactly one signal is expected, so an entry that both failed and closed the panel would
        // not pass.
        EXPECT_EQ(emitted, (std::vector<std::string>{c.taken ? "input 0" : "error"}));
        if (!c.taken)
        {
            EXPECT_EQ(Button(c.button)->getRightText(), before);
        }
    }
    // The last limit entry, 0.11, was refused, so the 0.1 taken before it is still shown.
    EXPECT_EQ(Value("buttonStableLimit").trimmed(), "0.1000 % Full Scale");

    // The keypad's lines.
    InputKeyboard keypad;
    keypad.show();
    cObjects::currentInput = Ui::INPUT_KEYBOARD;
    // The padding and the number of decimals are part of the expected text: one decimal for the
    // delay, four for the limit, two for humidity.
    std::map<std::string, std::string> lines = {{"buttonStableDelay", "    0.0 ≤x≤   120.0"},
                                             {"buttonStableLimit", " 0.0010 ≤x≤  0.1000"},
                                             {"buttonRelativeHumidity", "   5.00 ≤x≤   50.00"}};
    for (const char* button : {"buttonStableDelay", "buttonStableLimit", "buttonRelativeHumidity"})
    {
        // Releases the button pressed in the previous round; nullptr means none is spared.
        screen.PullAllExcept(nullptr);
        Click(button);
        keypad.update_text();
        EXPECT_EQ(keypad.findChild<QLabel*>("labelKeyboardLimit")->text().toStdString(), lines[button]);
    }
}

TEST_F(LimitsScreen, CustomBringsBackTheLastCustomValues)
{
    Click("buttonCustom");
    Enter("buttonStableDelay", "7");
    Enter("buttonRelativeHumidity", "33");
    // Precision overwrites the delay in force with 3.0, so the 7.0 seen later can only come from
    // the remembered custom values.
    Click("buttonPrecision");
    EXPECT_EQ(Value("buttonStableDelay").trimmed(), "3.0 Sec");
    Click("buttonCustom");
    EXPECT_EQ(Value("buttonStableDelay").trimmed(), "7.0 Sec");
    EXPECT_EQ(Value("buttonRelativeHumidity").trimmed(), "33.00 %");
    EXPECT_EQ(Heads().GetDefaultLimitsEnum(), cHeadMgr::DEFAULT_LIMITS_CUSTOM);
}

TEST_F(LimitsScreen, ALimitChangedFromOutsideUnlocksWithinATick)
{
    Click("buttonPrecision");
    ASSERT_EQ(Style("buttonStableDelay"), "ButtonAppFlatBordered");
    // The window's tick.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &screen, &AppEmmSettings::update_changes);
    tick.start(150);
    // As a remote command does.
    ASSERT_TRUE(Heads().setPressureStableDelay(9));
    // Waits at most 450 ms, three tick periods, so a late timer does not fail the test.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Style("buttonStableDelay") == "ButtonApp"; }, 3 * 150));
    screen.update_text();
    // A delay of 9 matches neither fixed preset, and a change made from outside does not select
    // Custom either.
    for (const char* preset : {"buttonPrecision", "buttonIndustrial", "buttonCustom"})
        EXPECT_FALSE(screen.findChild<QPushButton*>(preset)->isChecked()) << preset;
    emitted.clear();
    Click("buttonStableDelay");
    EXPECT_EQ(emitted, (std::vector<std::string>{"input 1"}));

    // An entry while another screen is current changes nothing.
    cObjects::currentApp = Ui::APP_SETTINGS;
    emitted.clear();
    // Eleven lies within the 0 to 120 range, so only the wrong current screen can keep it from
    // being applied.
    std::string value = "11";
    screen.keyboard_execute(value);
    EXPECT_TRUE(emitted.empty());
    cObjects::currentApp = Ui::APP_EMM_SETTINGS;
    // Still the remotely set 9, read after the screen is current again so that the text is
    // refreshed.
    EXPECT_EQ(Value("buttonStableDelay").trimmed(), "9.0 Sec");
}
