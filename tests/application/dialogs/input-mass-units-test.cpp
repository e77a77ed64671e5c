// The mass units panel over the active load cell of the simulated instrument.
#include "application/dialogs/input-mass-units.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/support/bare-load-cell.h"

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace
{
// Fixture that shows the mass units panel over the active load cell and logs its signals as text.
// Both signals go into one list, so a test checks their order as well as their arguments.
class MassUnitsPanel : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_NE(cObjects::loadCell, nullptr) << "the board named no weighing module";
        panel.show();
        QObject::connect(&panel, &InputMassUnits::update_display, [this] { emitted.push_back("update_display()"); });
        QObject::connect(&panel, &InputMassUnits::change_input,
                         [this](Ui::eInput i) { emitted.push_back("change_input(" + std::to_string(i) + ")"); });
        cObjects::currentInput = Ui::INPUT_MASS_UNITS;
    }
    void TearDown() override
    {
        // The tests leave other units behind, so kilograms is set again for the next one.
        cObjects::loadCell->setUnits(KILOGRAMS);
        DialogTest::TearDown();
    }

    InputMassUnits panel;
    std::vector<std::string> emitted;
};
} // namespace

TEST_F(MassUnitsPanel, TheLoadCellsUnitIsChecked)
{
    const std::pair<MassUnits, const char*> cases[] = {
        {GRAMS, "buttonGrams"},   {KILOGRAMS, "buttonKg"},  {POUNDS, "buttonPounds"},
        {OUNCES, "buttonOunces"}, {COUNTS, "buttonCounts"},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(cObjects::loadCell->setUnits(c.first));
        panel.update_text();
        EXPECT_EQ(CheckedButtons(&panel), QStringList{c.second});
    }
    // With another input current, the refresh must leave the panel alone: the load cell is given
    // GRAMS, yet the mark stays on COUNTS from the last case.
    cObjects::currentInput = Ui::INPUT_UNITS;
    ASSERT_TRUE(cObjects::loadCell->setUnits(GRAMS));
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonCounts"}) << "not its turn";
}

TEST_F(MassUnitsPanel, AChoiceSetsAndStoresTheUnitThenGoesBack)
{
    ASSERT_TRUE(cObjects::loadCell->setUnits(KILOGRAMS));
    panel.update_text();
    QTest::mouseClick(PanelButton(&panel, "buttonCounts"), Qt::LeftButton);
    // The display is asked to update before the panel is left; 35 is the number of the input it
    // goes to.
    EXPECT_EQ(emitted, (std::vector<std::string>{"update_display()", "change_input(35)"}));
    EXPECT_EQ(cObjects::loadCell->getUnits(), COUNTS);
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::LOAD_CELL_MASS_UNITS)), COUNTS);

    // The spares take no touch.
    emitted.clear();
    for (const char* spare : {"buttonSpare2", "buttonSpare3", "buttonSpare4"})
        QTest::mouseClick(PanelButton(&panel, spare), Qt::LeftButton);
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(CheckedButtons(&panel), QStringList{"buttonCounts"});
}

TEST_F(MassUnitsPanel, AStoredUnitWithoutAButtonShowsTheLoadCellsKilograms)
{
    ASSERT_TRUE(cPowerOn().Store(ePowerOn::LOAD_CELL_MASS_UNITS, 6u));
    // Made after the store was written, because it stands for a load cell that starts with 6 in
    // the store.
    cBareLoadCell started; // as after a start with that store
    cLoadCell* active = cObjects::loadCell;
    // The panel reads the load cell through this global, so the local one is swapped in just for
    // the refreshes.
    cObjects::loadCell = &started;
    InputMassUnits fresh;
    fresh.show();
    fresh.update_text();
    // A unit the load cell refuses leaves its unit, and so the mark.
    EXPECT_FALSE(started.setUnits(static_cast<MassUnits>(6)));
    fresh.update_text();
    // Put back before the check: started is a local object, and TearDown() uses the global
    // pointer.
    cObjects::loadCell = active;
    EXPECT_EQ(CheckedButtons(&fresh), QStringList{"buttonKg"});
}

TEST_F(MassUnitsPanel, BeforeTheBoardNamesAWeighingModuleAChoiceOnlyGoesBack)
{
    cLoadCell* active = cObjects::loadCell;
    // With no load cell the refresh and the touch must both get by on a null pointer; the signals
    // are the same as for a choice that was applied.
    cObjects::loadCell = nullptr;
    panel.update_text();
    QTest::mouseClick(PanelButton(&panel, "buttonGrams"), Qt::LeftButton);
    cObjects::loadCell = active;
    EXPECT_EQ(emitted, (std::vector<std::string>{"update_display()", "change_input(35)"}));
    EXPECT_NE(cObjects::loadCell->getUnits(), GRAMS);
}

TEST_F(MassUnitsPanel, ALanguageChangeSetsEveryTextAgain)
{
    const QStringList named{"buttonKg", "buttonGrams", "buttonPounds", "buttonOunces", "buttonCounts"};
    EXPECT_EQ(ButtonsWithText(&panel), named);
    const cMarkingTranslator marking("InputMassUnits");
    EXPECT_EQ(LabelTexts(&panel), "[xx] Select Mass Units");
    // ButtonsWithText() gives button names, so this shows that no text was lost or gained, while
    // the marked texts show that they were set again.
    EXPECT_EQ(ButtonsWithText(&panel), named);
    EXPECT_EQ(PanelButton(&panel, "buttonOunces")->text(), "[xx] Ounces");
}
