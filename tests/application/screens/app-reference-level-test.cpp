// The reference level screen over the real head manager and settings store: the keypad's limit
// lines in both unit sets, entries at the limits, the gas and its density, and a store that
// refuses to write.
#include "application/screens/app-reference-level.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/keypad-driver.h"
#include "tests/application/support/style-sheet.h"
#include "tests/support/fault-vfs.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The keypad and the screen are wired both ways, as in the window: an entry goes to
// keyboard_execute, and a refusal comes back as parameter_error, which the keypad shows. A test
// can therefore type and see the outcome on either side.
class ReferenceLevel : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cObjects::currentApp = Ui::APP_REFERENCE_LEVEL;
        // The head manager is shared by all tests, so each starts from these values. Some checks
        // rely on them directly: the height of 0 and the nitrogen density are what a refused entry
        // must leave.
        heads.SetReferenceLevelUnits(true);
        ASSERT_TRUE(heads.SetReferenceLevelHeight(Length(0.0, METERS)));
        ASSERT_TRUE(heads.SetReferenceLevelGasTemperature(Temperature(20.0, DEG_C)));
        ASSERT_TRUE(heads.SetLocalGravity(Acceleration(9.80665, M_PER_S2)));
        ASSERT_TRUE(heads.SetReferenceLevelGasType(Ui::GAS_NITROGEN));
        screen.resize(528, 480);
        screen.show();
        QObject::connect(&typing.keypad, &InputKeyboard::new_keyboard_value, &screen, &AppreferenceLevel::keyboard_execute);
        QObject::connect(&screen, &AppreferenceLevel::parameter_error, &typing.keypad, &InputKeyboard::parameter_error);
        // currentInput is updated before the keypad is refreshed, so the keypad redraws for the
        // new state. It is visible only while the keyboard is the current input.
        QObject::connect(&screen, &AppreferenceLevel::change_input, [this](int input) {
            inputs.push_back(input);
            cObjects::currentInput = input;
            typing.keypad.setVisible(input == Ui::INPUT_KEYBOARD);
            typing.keypad.update_text();
        });
        cObjects::currentInput = Ui::INPUT_MENU;
        screen.update_text();
    }
    void TearDown() override
    {
        // A test may end in imperial units, and the unit choice lives in the shared manager.
        heads.SetReferenceLevelUnits(true);
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }

    void Touch(const char* name) { QTest::mouseClick(screen.findChild<QAbstractButton*>(name), Qt::LeftButton); }
    std::string RightText(const char* name)
    {
        return screen.findChild<MDualTextPushButton*>(name)->getRightText().toStdString();
    }
    // Opens the value's keypad afresh.
    void Open(const char* button)
    {
        // Releasing the buttons and returning to the menu first makes each opening alike, even
        // after a refused entry left the keypad open with its button down.
        screen.PullAllExcept(nullptr);
        cObjects::currentInput = Ui::INPUT_MENU;
        Touch(button);
    }

    // Bound when the fixture is constructed, before SetUp runs, so cObjects::headMgr must already
    // exist by then.
    cHeadMgr& heads = *cObjects::headMgr;
    cKeypadDriver typing;
    AppreferenceLevel screen;
    std::vector<int> inputs;
};
} // namespace

TEST_F(ReferenceLevel, LimitLinesInBothUnitSets)
{
    struct sCase
    {
        const char* button;
        const char* metric;
        const char* imperial;
    };
    const sCase cases[] = {
        {"buttonHeight", "-3048.00 ≤x≤ 3048.00", "-1200.00 ≤x≤ 1200.00"},
        {"buttonGasTemperature", "   0.00 ≤x≤  100.00", "  32.00 ≤x≤  212.00"},
        {"buttonLocalGravity", "9.600000 ≤x≤ 10.000000", "31.496063 ≤x≤ 32.808399"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        // The previous case ended in imperial units, so metric is chosen again before the keypad
        // opens.
        Touch("buttonMetric");
        Open(c.button);
        EXPECT_EQ(inputs.back(), Ui::INPUT_KEYBOARD);
        EXPECT_EQ(typing.Limit(), c.metric);
        // A change of units follows into the open keypad.
        Touch("buttonImperial");
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
        EXPECT_EQ(typing.Limit(), c.imperial);
    }
}

TEST_F(ReferenceLevel, EntriesAtTheLimits)
{
    struct sCase
    {
        bool metric;
        const char* button;
        const char* keys;
        bool taken;
        const char* shown; // the value's button afterwards, its number
    };
    // The rows depend on their order, because a refused entry must leave the value of the rows
    // before it. After 1200 in is taken, the empty metric entry still shows 3048.00, and after 100
    // °C the refused 31.9 °F shows 212.00. A new row has to fit the value left at its place.
    const sCase cases[] = {
        {true, "buttonHeight", "3048", true, "3048.00"},
        {true, "buttonHeight", "3048.1", false, "3048.00"},
        {true, "buttonHeight", "-3048", true, "-3048.00"},
        {false, "buttonHeight", "1200", true, "1200.00"},
        {false, "buttonHeight", "1200.01", false, "1200.00"},
        {true, "buttonHeight", "", false, "3048.00"}, // no 0 read from nothing
        {true, "buttonHeight", "-", false, "3048.00"},
        {true, "buttonGasTemperature", "100", true, "100.00"},
        {true, "buttonGasTemperature", "100.01", false, "100.00"},
        {true, "buttonGasTemperature", "", false, "100.00"},
        {false, "buttonGasTemperature", "31.9", false, "212.00"},
        {false, "buttonGasTemperature", "32", true, "32.00"},
        {true, "buttonLocalGravity", "9.6", true, "9.600000"},
        {true, "buttonLocalGravity", "10", true, "10.000000"},
        {true, "buttonLocalGravity", "10.000001", false, "10.000000"},
        {true, "buttonLocalGravity", "9.599999", false, "10.000000"},
        {false, "buttonLocalGravity", "32.81", false, "32.808399"},
        {false, "buttonLocalGravity", "31.5", true, "31.500000"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.metric ? "metric " : "imperial ") + c.button + " \"" + c.keys + "\"");
        // Changing units converts the display only; the value set by an earlier row carries over
        // into the next.
        Touch(c.metric ? "buttonMetric" : "buttonImperial");
        Open(c.button);
        typing.Type(c.keys);
        // A taken entry closes the keypad without an error, while a refused one shows the error
        // and keeps the keypad open for another try.
        EXPECT_EQ(typing.ShowsError(), !c.taken);
        EXPECT_EQ(cObjects::currentInput, c.taken ? Ui::INPUT_MENU : Ui::INPUT_KEYBOARD);
        // The button shows a number padded to ten characters, a space and the unit. The search
        // skips the padding and cuts at the next space, so for 3048.00 three blanks and the number
        // remain. An expected text longer than ten characters would make the unsigned subtraction
        // wrap.
        EXPECT_EQ(RightText(c.button).substr(0, RightText(c.button).find(' ', RightText(c.button).find_first_not_of(' '))),
                  std::string(10 - std::string(c.shown).size(), ' ') + c.shown);
    }
    // The values are in the store and come back at the next start.
    EXPECT_EQ(std::stod(cDialogInstrument::Stored(ePowerOn::REFERENCE_LEVEL_HEIGHT)), 30.48);
    // The live height is set to 0 and the stored one then written separately, so 30.48 can reach
    // the head only through loadReferenceLevelData.
    heads.SetReferenceLevelHeight(Length(0.0, METERS));
    cPowerOn().Store(ePowerOn::REFERENCE_LEVEL_HEIGHT, 30.48);
    heads.loadReferenceLevelData();
    EXPECT_NEAR(heads.getCurrentHead().getReferenceLevelHeight().get_double(METERS), 30.48, 1e-9);
}

TEST_F(ReferenceLevel, GravityInFeetIsCheckedInMetresAndClearsTheWarning)
{
    // The warning is raised first, so finding it cleared proves that the accepted entry did it.
    cObjects::instrumentMgr->SetLocalGravityWarning(true);
    Touch("buttonImperial");
    Open("buttonLocalGravity");
    typing.Type("32.2");
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    // 32.2 ft/s² is 9.81456 m/s², inside the range of 9.6 to 10.
    EXPECT_NEAR(heads.GetLocalGravity().get_double(M_PER_S2), 32.2 * 0.3048, 1e-9);
    EXPECT_FALSE(cObjects::instrumentMgr->GetLocalGravityWarning());
}

TEST_F(ReferenceLevel, TheGasSetsItsDensity)
{
    // Nitrogen was set in SetUp; touching dry air must change the density shown and the stored gas
    // type together.
    EXPECT_EQ(RightText("buttonGasDensity"), "     1.251 kg/m³");
    Touch("buttonDryAir");
    EXPECT_EQ(RightText("buttonGasDensity"), "     1.292 kg/m³");
    EXPECT_EQ(cDialogInstrument::Stored(ePowerOn::REFERENCE_LEVEL_GAS_TYPE), "1");
    // The density is no entry.
    inputs.clear();
    Touch("buttonGasDensity");
    EXPECT_TRUE(inputs.empty());
}

TEST_F(ReferenceLevel, AReadOnlyCardRefusesEveryValue)
{
    const double gravity = heads.GetLocalGravity().get_double(M_PER_S2);
    // The connection is closed so that the next access opens the database again, this time through
    // the read-only file layer.
    cPowerOn::CloseDatabase();
    {
        cFaultVfs vfs;
        vfs.SetReadOnlyMedium(true);
        Open("buttonLocalGravity");
        typing.Type("9.7");
        EXPECT_TRUE(typing.ShowsError());
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
        // The manager and the current head each report a gravity, and a refused write must change
        // neither.
        EXPECT_EQ(heads.GetLocalGravity().get_double(M_PER_S2), gravity);
        EXPECT_EQ(heads.getCurrentHead().getLocalGravity().get_double(M_PER_S2), gravity);

        Open("buttonHeight");
        typing.Type("100");
        EXPECT_TRUE(typing.ShowsError());
        EXPECT_EQ(heads.getCurrentHead().getReferenceLevelHeight().get_double(METERS), 0.0);

        Open("buttonGasTemperature");
        typing.Type("30");
        EXPECT_TRUE(typing.ShowsError());

        // The gas has no keypad to show an error, so the refusal is seen in the density, which
        // stays that of nitrogen.
        Touch("buttonDryAir");
        EXPECT_EQ(RightText("buttonGasDensity"), "     1.251 kg/m³");
        // Closed before vfs leaves the scope, so no open database still depends on it.
        cPowerOn::CloseDatabase();
    }
    EXPECT_EQ(heads.GetReferenceLevelGasType(), Ui::GAS_NITROGEN);
}
