// The troubleshooting screen over the real managers: errors taken out of the display queue and
// wrapped into rows, the remote history, Clear per page, and the queues drained only while the
// screen is current on the matching page.
#include "application/screens/app-troubleshoot.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/error.h"
#include "tests/application/support/dialog-fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One day, two hours, three minutes and four seconds.
constexpr int64_t UPTIME = 93784;
const char* const STAMP = "01:02:03:04 ";

class TroubleshootScreen : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        cError::SetUptimeSource([] { return UPTIME; });
        while (cError::sizeLocal() != 0)
            cError::PopLocal();
        while (cObjects::remoteMgr->GetRemoteHistorySize() != 0)
            cObjects::remoteMgr->GetRemoteHistory();
        cObjects::currentApp = Ui::APP_TROUBLESHOOT;
        screen.show();
    }
    void TearDown() override
    {
        cObjects::currentApp = Ui::APP_TROUBLESHOOT;
        DialogTest::TearDown();
    }

    static void Raise(const std::string& text)
    {
        cError error;
        error.SetError(ERR_SYNTAX, text, false);
        error.Push();
    }
    // The table's rows from the top, empty ones included.
    std::vector<std::string> Rows(const char* table)
    {
        std::vector<std::string> rows;
        auto* widget = screen.findChild<QTableWidget*>(table);
        for (int r = 0; r < widget->rowCount(); ++r)
            rows.push_back(widget->item(r, 0)->text().toStdString());
        return rows;
    }
    // The last rows of the table, non-empty ones only.
    std::vector<std::string> Shown(const char* table)
    {
        std::vector<std::string> shown;
        for (const std::string& row : Rows(table))
            if (!row.empty())
                shown.push_back(row);
        return shown;
    }
    void Click(const char* name) { QTest::mouseClick(screen.findChild<QPushButton*>(name), Qt::LeftButton); }
    // A command over the serial port until its reply is in the history.
    void Ask(const std::string& command)
    {
        instrument.rs232.Read(0);
        instrument.rs232.Write(command + "\r");
        ASSERT_TRUE(cDialogInstrument::ServeRemoteUntil(
            [] { return cObjects::remoteMgr->GetRemoteHistorySize() >= 2; }));
        instrument.rs232.Read(0);
    }

    AppTroubleshoot screen;
};
} // namespace

TEST_F(TroubleshootScreen, ALongErrorWrapsAtFortyEightCharactersWithItsStamp)
{
    struct sCase
    {
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"Short", {std::string(STAMP) + "Short"}},
        {"The balance did not answer its weight request within the time it is given",
         {"01:02:03:04 The balance did not answer its", " weight request within the time it is given"}},
        // A word longer than a row: the stamp's blank is the last one, the word is cut at 48.
        {std::string(60, 'x'), {"01:02:03:04", " " + std::string(47, 'x'), std::string(13, 'x')}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        Click("buttonClear");
        Raise(c.text);
        screen.update_text();
        EXPECT_EQ(Shown("tableErrors"), c.rows);
        EXPECT_EQ(cError::sizeLocal(), 0u);
    }
}

TEST_F(TroubleshootScreen, FortyRowsLeaveTheNewestThirty)
{
    // Fourteen errors (the queue's depth) of three rows each.
    std::vector<std::string> all;
    for (unsigned i = 0; i < cError::QUEUE_DEPTH; ++i)
    {
        const std::string word = "error" + std::to_string(100 + i) + std::string(40, 'a');
        Raise(word + " " + word + " " + word);
        for (const std::string& row : cError::WrapRows(STAMP + word + " " + word + " " + word, cError::TROUBLESHOOT_ROW_WIDTH))
            all.push_back(row);
    }
    ASSERT_GT(all.size(), 40u);
    screen.update_text();
    const std::vector<std::string> newest(all.end() - AppTroubleshoot::ROWS, all.end());
    EXPECT_EQ(Rows("tableErrors"), newest);

    // A later error moves them up by its rows.
    Raise("Later");
    screen.update_text();
    const std::vector<std::string> rows = Rows("tableErrors");
    EXPECT_EQ(rows.back(), std::string(STAMP) + "Later");
    EXPECT_EQ(rows.front(), newest[1]);
}

TEST_F(TroubleshootScreen, QueuesDrainOnlyOnTheirPageWhileTheScreenIsCurrent)
{
    Raise("Not shown yet");
    cObjects::currentApp = Ui::APP_SETTINGS;
    screen.update_text();
    EXPECT_EQ(cError::sizeLocal(), 1u) << "taken while another screen was current";
    EXPECT_TRUE(Shown("tableErrors").empty());

    cObjects::currentApp = Ui::APP_TROUBLESHOOT;
    Click("buttonPageForward");
    Ask("*IDN?");
    screen.update_text();
    EXPECT_EQ(cError::sizeLocal(), 1u) << "taken on the remote page";
    const std::vector<std::string> remote = Shown("tableRemote");
    ASSERT_EQ(remote.size(), 2u);
    EXPECT_EQ(remote[0].rfind("RS232 In  : *IDN?", 0), 0u) << remote[0];
    EXPECT_EQ(remote[1].rfind("RS232 Out : ", 0), 0u) << remote[1];
    EXPECT_EQ(cObjects::remoteMgr->GetRemoteHistorySize(), 0u);

    // Back on the error page the timer takes the error within its period: the warning's
    // condition is gone with it.
    Click("buttonPageBack");
    EXPECT_TRUE(QTest::qWaitFor([] { return cError::sizeLocal() == 0; }, 3 * AppTroubleshoot::REFRESH_MS));
    EXPECT_EQ(Shown("tableErrors"), (std::vector<std::string>{std::string(STAMP) + "Not shown yet"}));

    // Clear empties only the page shown.
    Click("buttonClear");
    EXPECT_TRUE(Shown("tableErrors").empty());
    EXPECT_EQ(Shown("tableRemote").size(), 2u);
    Raise("Again");
    screen.update_text();
    Click("buttonPageForward");
    Click("buttonClear");
    EXPECT_TRUE(Shown("tableRemote").empty());
    EXPECT_EQ(Shown("tableErrors").size(), 1u);
    Click("buttonPageForward");
}

// Looking at the error history acknowledges a motor fault the board holds in Motor Err Idle,
// only on the error page of the current screen; a motor still spinning down is left alone.
TEST_F(TroubleshootScreen, TheErrorPageAcknowledgesAMotorFault)
{
    cSensorBoard* board = cObjects::sensorBoard;
    struct
    {
        const char* what;
        Ui::eApp current;
        bool remotePage;
        Ui::eMotorState before;
        Ui::eMotorState after;
    } const cases[] = {
        {"error page", Ui::APP_TROUBLESHOOT, false, Ui::MOTOR_ERR_IDLE, Ui::MOTOR_OFF},
        {"remote page", Ui::APP_TROUBLESHOOT, true, Ui::MOTOR_ERR_IDLE, Ui::MOTOR_ERR_IDLE},
        {"another screen current", Ui::APP_SETTINGS, false, Ui::MOTOR_ERR_IDLE, Ui::MOTOR_ERR_IDLE},
        {"still spinning down", Ui::APP_TROUBLESHOOT, false, Ui::MOTOR_ERR_SPIN_DOWN, Ui::MOTOR_ERR_SPIN_DOWN},
    };
    for (const auto& c : cases)
    {
        cObjects::currentApp = Ui::APP_TROUBLESHOOT;
        if (c.remotePage)
            Click("buttonPageForward");
        cObjects::currentApp = c.current;
        board->setMotorState(c.before, -1);
        screen.update_text();
        EXPECT_EQ(board->getMotorState(), c.after) << c.what;
        cObjects::currentApp = Ui::APP_TROUBLESHOOT;
        if (c.remotePage)
            Click("buttonPageBack");
    }
    board->setMotorState(Ui::MOTOR_OFF, -1);
}

TEST_F(TroubleshootScreen, RowsAreNotSelectableNorEditable)
{
    Raise("<b>bold</b>");
    screen.update_text();
    auto* table = screen.findChild<QTableWidget*>("tableErrors");
    const int last = table->rowCount() - 1;
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(last, 0)).center());
    EXPECT_TRUE(table->selectedItems().isEmpty());
    EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr) << "an editor opened";
    EXPECT_EQ(table->item(last, 0)->text().toStdString(), std::string(STAMP) + "<b>bold</b>");
}
