// The live data table over the whole simulated instrument (environmental module and vacuum
// sensor present): live values on the tick, units when the screen is shown, touches swallowed.
#include "application/screens/app-data.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/data-table.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{
// Drives the data screen by hand, with no timer: update_text and update_changes are called
// directly, and cDataTable reads back what the cells then show. The fixture makes APP_DATA current
// before the screen is shown, because the screen refreshes only while it is the current one. The
// current screen and the head's units are global state, so TearDown puts both back for the next
// test.
class DataTable : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cObjects::currentApp = Ui::APP_DATA;
        screen.resize(528, 480);
        screen.show();
    }
    void TearDown() override
    {
        cObjects::headMgr->SetUnits(BAR);
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }

    // Must stay declared before data, which is built from it and has to be destroyed first.
    AppData screen;
    cDataTable data{screen};
};
} // namespace

TEST_F(DataTable, EveryRowLiveWithTheModulesPresent)
{
    ASSERT_TRUE(cObjects::senMgr->GetEMMPresent());
    screen.update_text();
    screen.update_changes();
    // Indexed by row number, so the order is the table's own and there must be at least
    // AppData::ROWS entries.
    const char* labels[] = {"Pressure",   "Mass",          "EMM Baro",        "EMM Temp",      "EMM Humidity",
                            "Head Temp",  "Residual Press", "Gas Density",    "Distortion Corr.", "Gravity Corr.",
                            "Temp Corr.", "Density Corr.",  "Kn"};
    for (int row = 0; row < AppData::ROWS; ++row)
    {
        SCOPED_TRACE(labels[row]);
        EXPECT_EQ(data.Label(row), labels[row]);
        EXPECT_FALSE(data.Hidden(row));
        EXPECT_NE(data.Value(row), "");
        EXPECT_NE(data.Value(row), "N/A");
    }
    EXPECT_EQ(data.Units(0), "bar");
    EXPECT_EQ(data.Units(4), "%RH");
    EXPECT_EQ(data.Units(7), "kg/m³");
    EXPECT_EQ(data.Units(8), "");
    EXPECT_NE(data.Background(2, 0), QColor(125, 125, 125));
}

TEST_F(DataTable, UnitsFollowOnlyWhenShownValuesOnlyWhileCurrent)
{
    screen.update_text();
    screen.update_changes();
    cObjects::headMgr->SetUnits(PSI);
    // The tick alone leaves the old unit in place; only update_text below turns "bar" into "psi".
    screen.update_changes();
    EXPECT_EQ(data.Units(0), "bar");
    screen.update_text();
    EXPECT_EQ(data.Units(0), "psi");

    cObjects::currentApp = Ui::APP_HOME;
    // A marker no update would write: if it survives both calls, neither touched the value cells.
    for (int row = 0; row < AppData::ROWS; ++row)
        data.table->item(row, 0)->setText("stale");
    cObjects::headMgr->SetUnits(BAR);
    screen.update_changes();
    screen.update_text();
    EXPECT_EQ(data.Value(0), "stale");
    EXPECT_EQ(data.Units(0), "psi");
}

TEST_F(DataTable, TouchesNeitherScrollNorSelect)
{
    screen.update_text();
    screen.update_changes();
    auto* overlay = screen.findChild<QLabel*>("noTouchOverlay");
    const QRect cell = data.table->visualItemRect(data.table->item(3, 0));
    // The cell's rectangle is in viewport coordinates, so it goes through global ones to reach the
    // same spot on the overlay, which receives the events.
    const QPoint at = overlay->mapFromGlobal(data.table->viewport()->mapToGlobal(cell.center()));
    QTest::mouseClick(overlay, Qt::LeftButton, {}, at);
    QTest::mouseDClick(overlay, Qt::LeftButton, {}, at);
    // A vertical delta of -120 is one wheel notch downwards, enough to move a table that accepted
    // it.
    QWheelEvent wheel(at, overlay->mapToGlobal(at), QPoint(0, -120), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(overlay, &wheel);
    // Qt reports -1 when no cell is current, so even a click that moved the focus without
    // selecting would show here.
    EXPECT_EQ(data.table->currentRow(), -1);
    EXPECT_TRUE(data.table->selectedItems().isEmpty());
    EXPECT_EQ(data.table->verticalScrollBar()->value(), 0);
}
