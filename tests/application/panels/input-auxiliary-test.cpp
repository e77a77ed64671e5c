// The auxiliary-field chooser over the whole simulated instrument (environmental module and
// vacuum sensor present): layouts with the options on and off, the page a kind opens on, the
// choice through the instrument manager.
#include "application/panels/input-auxiliary.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on-keys.h"
#include "tests/application/support/aux-chooser.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using tPage = std::vector<std::string>;

// Checks the chooser on an instrument with both devices: its pages under different options, the
// page it opens on, and how a choice is stored. SetUp puts all three fields to None, so a test
// sees only the kinds it sets itself. Tests change options or fields first and then call
// update_text, because the panel is compared after a redraw. A choice travels from a touched
// button to the instrument manager and the stored power-on value, and comes back as signals
// recorded by the chooser.
class AuxiliaryChooser : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cObjects::currentInput = Ui::INPUT_AUXILIARY;
        for (unsigned field = 0; field < 3; ++field)
            ASSERT_TRUE(cObjects::instrumentMgr->setAuxiliaryDisplay(field, Ui::AUX_DISPLAY_NONE));
    }
    void TearDown() override
    {
        // Options added through one cOption object are seen through others, so they would outlast
        // the test unless removed here.
        cOption().Remove(eOption::LINEARITY_DEBUG);
        cOption().Remove(eOption::ZERO_TIMER);
        DialogTest::TearDown();
    }

    // Built with the fixture, before SetUp runs, so the tests redraw it before reading its pages.
    cAuxChooser chooser;
};
} // namespace

TEST_F(AuxiliaryChooser, LayoutsFollowTheOptions)
{
    // The first page is the same in all cases; the options change only the second.
    const tPage first = {"None", "Peak", "Secondary Units", "Head Temperature", "Ambient Temperature",
                         "Ambient Humidity", "Ambient Pressure", "Residual Pressure"};
    struct sCase
    {
        bool linearity;
        bool zeroTimer;
        tPage second;
    };
    const sCase cases[] = {
        {true, true, {"Uncertainty", "Mass", "EMM", "Head Linearity", "Time since zero", "Rate"}},
        {false, false, {"Uncertainty", "Mass", "EMM", "Rate"}},
        {false, true, {"Uncertainty", "Mass", "EMM", "Time since zero", "Rate"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::string("linearity ") + (c.linearity ? "on" : "off") + ", zero timer " + (c.zeroTimer ? "on" : "off"));
        // Both options are set or removed in each round because the previous case's choice is
        // still in force.
        c.linearity ? cOption().Add(eOption::LINEARITY_DEBUG) : cOption().Remove(eOption::LINEARITY_DEBUG);
        c.zeroTimer ? cOption().Add(eOption::ZERO_TIMER) : cOption().Remove(eOption::ZERO_TIMER);
        chooser.panel.update_text();
        EXPECT_EQ(chooser.Page(0), first);
        EXPECT_EQ(chooser.Page(1), c.second);
    }
}

TEST_F(AuxiliaryChooser, OpensOnThePageOfTheFieldsKind)
{
    cOption().Add(eOption::LINEARITY_DEBUG);
    cOption().Add(eOption::ZERO_TIMER);
    struct sCase
    {
        Ui::eAuxiliaryDisplay kind;
        int page;
    };
    // Uncertainty opens page 1 here, as residual pressure fills the first page. A kind of page 1
    // also has to come last, since the paging checks below start from there.
    const sCase cases[] = {{Ui::AUX_DISPLAY_PEAK, 0}, {Ui::AUX_DISPLAY_RESIDUAL_PRESSURE, 0}, {Ui::AUX_DISPLAY_MASS, 1},
                           {Ui::AUX_DISPLAY_RATE, 1}, {Ui::AUX_DISPLAY_EMM, 1}, {Ui::AUX_DISPLAY_LINEARITY_DEBUG, 1},
                           {Ui::AUX_DISPLAY_TIME_SINCE_ZERO, 1}, {Ui::AUX_DISPLAY_UNCERTAINTY, 1}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(cObjects::instrumentMgr->setAuxiliaryDisplay(Ui::AUX_FIELD_2, c.kind));
        // The field is chosen after its kind is stored, and the redraw then opens the page holding
        // that kind.
        ASSERT_TRUE(chooser.panel.set_field(Ui::AUX_FIELD_2));
        chooser.panel.update_text();
        EXPECT_EQ(chooser.ShownPage(), c.page);
        EXPECT_EQ(chooser.ActiveDot(), c.page);
    }
    // Paging wraps both ways.
    chooser.Touch("buttonPageForward");
    // Forward from page 1, the last of two, arrives at 0; going back from 0 arrives at 1 again.
    EXPECT_EQ(chooser.ShownPage(), 0);
    EXPECT_EQ(chooser.ActiveDot(), 0);
    chooser.Touch("buttonPageBack");
    EXPECT_EQ(chooser.ShownPage(), 1);
    EXPECT_EQ(chooser.ActiveDot(), 1);
}

TEST_F(AuxiliaryChooser, AChoiceIsStoredForItsFieldOnly)
{
    ASSERT_TRUE(cObjects::instrumentMgr->setAuxiliaryDisplay(Ui::AUX_FIELD_1, Ui::AUX_DISPLAY_PEAK));
    ASSERT_TRUE(chooser.panel.set_field(Ui::AUX_FIELD_3));
    // A fourth field does not exist; the refusal must leave field 3 selected, as the touch below
    // shows.
    EXPECT_FALSE(chooser.panel.set_field(static_cast<Ui::eAuxiliaryField>(3)));
    chooser.panel.update_text();
    chooser.Touch("buttonPageForward");
    chooser.Touch("buttonRate");
    // Exactly one relabelling, for the selected field, and one request to go back are expected;
    // turning the page adds neither.
    EXPECT_EQ(chooser.relabelled, (std::vector<std::pair<int, int>>{{Ui::AUX_FIELD_3, Ui::AUX_DISPLAY_RATE}}));
    EXPECT_EQ(chooser.inputs, std::vector<int>{Ui::INPUT_BACK});
    EXPECT_EQ(cObjects::instrumentMgr->getAuxiliaryDisplay(Ui::AUX_FIELD_3), Ui::AUX_DISPLAY_RATE);
    EXPECT_EQ(cObjects::instrumentMgr->getAuxiliaryDisplay(Ui::AUX_FIELD_1), Ui::AUX_DISPLAY_PEAK);
    EXPECT_EQ(cObjects::instrumentMgr->getAuxiliaryDisplay(Ui::AUX_FIELD_2), Ui::AUX_DISPLAY_NONE);
    EXPECT_EQ(chooser.panel.get_aux_display(Ui::AUX_FIELD_3), Ui::AUX_DISPLAY_RATE);
    // The power-on value holds the kind's number as decimal text, under the key belonging to field
    // 3.
    EXPECT_EQ(cDialogInstrument::Stored(ePowerOn::AUX_DISPLAY3), std::to_string(Ui::AUX_DISPLAY_RATE));
}
