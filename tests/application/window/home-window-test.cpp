// The whole program in this process with the real home screen: the load cell's start as the
// window shows it, the local-gravity question that follows it, and the home screen's buttons
// reaching the window's panels and the panels' choices reaching the home screen.
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "tests/application/support/nag-answer.h"
#include "tests/application/support/program-window.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

namespace
{
// Starts the program once for the whole suite and drives it through clicks and answers, then reads
// the panels' labels and the shared objects. The state carries over from test to test, so the
// first one has to meet the start-up and the later ones begin by waiting for the load cell to
// reach its reading loop. Tests that click on the home screen also bring the menu panel back
// first, because an earlier test may have left another one open. Whatever the program does in its
// own time is awaited with a limit rather than expected at once.
class HomeWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { run = std::make_unique<cProgramWindow>(); }
    // Ends the program with the suite instead of leaving it to the destruction of static objects
    // at exit.
    static void TearDownTestSuite() { run.reset(); }

    static bool WaitFor(const std::function<bool()>& done, int ms = 15000) { return cProgramWindow::WaitFor(done, ms); }
    static const Ui_MainWindow& Form() { return run->Form(); }
    static AppHome& Home() { return *Form().frameAppHome; }
    template <class T>
    static T* HomeChild(const char* name)
    {
        return Home().findChild<T*>(QString::fromLatin1(name));
    }
    static std::string Information()
    {
        auto* label = Form().frameInputInformation->findChild<QLabel*>("labelText");
        return label != nullptr ? label->text().toStdString() : "";
    }
    static std::string Prompt()
    {
        // The current input is checked first, so a text left in a closed question panel doesn't
        // count: an empty string means no question is open.
        return cObjects::currentInput == Ui::INPUT_NAG ? NagMessage(*Form().frameInputNag) : "";
    }
    static bool Idle()
    {
        const cLoadCell* cell = cObjects::loadCell;
        // The pointer is tested first because the cell may not exist yet. The reading loop alone
        // isn't enough; a current reading must have arrived too.
        return cell != nullptr && cell->getState() == cLoadCell::LOADCELL_UPDATE && cell->hasCurrentReading();
    }

    static std::unique_ptr<cProgramWindow> run;
};
std::unique_ptr<cProgramWindow> HomeWindow::run;
} // namespace

// The first test of the suite sees the start from its beginning.
TEST_F(HomeWindow, TheStartShowsItsStepsUnderTheKeyLockThenAsksForTheLocalGravity)
{
    EXPECT_EQ(run->ShownApp(), "AppHome");
    // A step's name, a line break, 19 blanks and up to five dots. No dots at all is valid as well,
    // since the running dots wrap to none.
    const std::regex step("[A-Za-z ]+\n {19}\\.{0,5}");
    ASSERT_TRUE(WaitFor([&] { return std::regex_match(Information(), step); })) << Information();
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_INFORMATION);
    EXPECT_TRUE(cObjects::instrumentMgr->getKeyLockEnabled());
    EXPECT_FALSE(Form().iconKeyLock->isHidden()) << "the key-lock icon follows on the 150 ms tick";

    // The limit is longer here because the whole start-up has to pass before the question opens.
    ASSERT_TRUE(WaitFor([] { return !Prompt().empty(); }, 60000)) << Information();
    EXPECT_EQ(Prompt(), "Please set local gravity before using.  Set value now?");
    EXPECT_FALSE(cObjects::instrumentMgr->getKeyLockEnabled());
    ASSERT_TRUE(AnswerNag(*Form().frameInputNag, "Cancel"));
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
    EXPECT_EQ(run->ShownApp(), "AppHome");
    EXPECT_TRUE(cObjects::instrumentMgr->GetLocalGravityWarning()) << "asked again at the next start";
}

TEST_F(HomeWindow, TheHomeButtonsOpenTheWindowsPanelsAndTheirChoicesShowOnIt)
{
    ASSERT_TRUE(WaitFor(Idle, 60000));
    // Closes whatever panel the test before left, so the click starts from a known one.
    run->Window().select_input(Ui::INPUT_MENU);
    auto* units = HomeChild<QPushButton>("buttonUnits");
    QTest::mouseClick(units, Qt::LeftButton);
    EXPECT_EQ(run->ShownInput(), "InputUnits");
    auto* psi = Form().frameInputUnits->findChild<QPushButton*>("button_psi");
    ASSERT_NE(psi, nullptr);
    QTest::mouseClick(psi, Qt::LeftButton);
    EXPECT_EQ(cObjects::headMgr->GetUnits(), PSI);
    // The expected text comes from the unit table itself, so the button is held to the same
    // wording as the rest of the program.
    EXPECT_EQ(units->text(), QString::fromUtf8(Pressure::get_local_units_string(PSI)));
    EXPECT_FALSE(units->isChecked()) << "released on the way back";

    QTest::mouseClick(HomeChild<QPushButton>("buttonAux2Data"), Qt::LeftButton);
    EXPECT_EQ(run->ShownInput(), "InputAuxiliary");
    QTest::mouseClick(HomeChild<QPushButton>("buttonAux2Data"), Qt::LeftButton);
    EXPECT_EQ(run->ShownInput(), "InputMenu") << "a second touch goes back";
}

TEST_F(HomeWindow, AZeroWithTheMotorOffAsksThenReportsOnTheInformationPanelAndEndsWithItsResult)
{
    // The wait includes the zero check, because the warning about the motor is expected only while
    // that check answers ZERO_MOTOR_OFF.
    ASSERT_TRUE(WaitFor([] { return Idle() && cObjects::headMgr->isOkToZero() == Ui::ZERO_MOTOR_OFF; }, 60000));
    run->Window().select_input(Ui::INPUT_MENU);
    QTest::mouseClick(HomeChild<QPushButton>("buttonZero"), Qt::LeftButton);
    ASSERT_EQ(Prompt(), "Warning! Motor not running.\nContinue?");
    ASSERT_TRUE(AnswerNag(*Form().frameInputNag, "Yes"));
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_INFORMATION);
    EXPECT_TRUE(WaitFor([] { return Information() == "Zero process started."; })) << Information();
    // The result replaces the progress text by a question of its own, so its arrival marks the end
    // of the process.
    ASSERT_TRUE(WaitFor([] { return !Prompt().empty(); })) << Information();
    EXPECT_EQ(Prompt(), "Zero process successful.");
    ASSERT_TRUE(AnswerNag(*Form().frameInputNag, "OK"));
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU);
}

// A start that completes while another screen is shown still ends the key lock.
TEST_F(HomeWindow, ALoadCellRestartEndingOnAnotherScreenStillEndsTheKeyLock)
{
    ASSERT_TRUE(WaitFor(Idle, 60000));
    ASSERT_TRUE(cObjects::loadCell->setOnline(true));
    // Without this wait the reading loop from before the restart could still satisfy Idle below,
    // and the test would pass without a start having run.
    ASSERT_TRUE(WaitFor([] { return cObjects::instrumentMgr->getKeyLockEnabled(); }));
    // Leaves the home screen while the start is under way, so its completion falls on another
    // screen.
    run->Window().select_app(Ui::APP_SETTINGS);
    ASSERT_TRUE(WaitFor(Idle, 60000));
    EXPECT_FALSE(cObjects::instrumentMgr->getKeyLockEnabled());
    // The icon is awaited, not read at once, because it follows the lock on a later tick.
    EXPECT_TRUE(WaitFor([] { return Form().iconKeyLock->isHidden(); }));
    // Puts the home screen back for a test that runs after this one in the same program.
    run->Window().select_app(Ui::APP_HOME);
}
