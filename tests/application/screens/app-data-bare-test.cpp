// The live data table of an instrument without the environmental module and without the vacuum
// sensor: the four environmental rows grey with "N/A" for good, the residual pressure row hidden.
#include "application/screens/app-data.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/data-table.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace
{
// Runs the live table on an instrument configured without the two modules and reads the cells back
// through cDataTable. The options built here reach Configure at namespace scope, ahead of the
// fixture. The fixture then loads the style sheet, which the colour check needs, and makes the
// data screen current before the test ticks it.
sDialogInstrumentOptions Bare()
{
    sDialogInstrumentOptions options;
    options.vacuumSensor = false;
    options.environmental = false;
    return options;
}
const bool configured = cDialogInstrument::Configure(Bare());

class BareDataTable : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cObjects::currentApp = Ui::APP_DATA;
    }
    void TearDown() override
    {
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }
};
} // namespace

TEST_F(BareDataTable, EnvironmentalRowsGreyAndTheResidualRowHidden)
{
    ASSERT_TRUE(configured);
    ASSERT_FALSE(cObjects::senMgr->GetEMMPresent());
    ASSERT_FALSE(cObjects::senMgr->IsInitialized(Ui::DEVICE_VACUUM));
    AppData screen;
    screen.resize(528, 480);
    screen.show();
    cDataTable data(screen);
    // Three rounds rather than one, so a later tick that overwrote "N/A" with a number would be
    // caught.
    for (int tick = 0; tick < 3; ++tick)
    {
        screen.update_text();
        screen.update_changes();
    }
    for (int row = 0; row < AppData::ROWS; ++row)
    {
        SCOPED_TRACE(data.Label(row));
        // The comparison below works both ways: row 4 must read "N/A", and row 7 must not.
        const bool emm = row >= 2 && row <= 5;
        EXPECT_EQ(data.Value(row) == "N/A", emm);
        EXPECT_EQ(data.Hidden(row), row == 6);
        if (emm)
            for (int column = 0; column < 2; ++column)
            {
                const QColor painted = data.Background(row, column);
                // Accepts 121 to 129 per channel, so a small rendering difference from 125 does
                // not fail the test.
                EXPECT_NEAR(painted.red(), 125, 4);
                EXPECT_NEAR(painted.green(), 125, 4);
                EXPECT_NEAR(painted.blue(), 125, 4);
            }
    }
}
