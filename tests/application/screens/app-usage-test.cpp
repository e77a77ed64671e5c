// The usage screen over the real instrument manager and the simulated load cell: the hours in a
// ten-character field with the language's separator, the range counts, and the two resets behind
// their prompts, which zero only the counter since reset and store the zero.
#include "application/panels/input-nag.h"
#include "application/screens/app-usage.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/nag-answer.h"

#include "instrument/main/headmgr-links.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/string-cvt.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace
{
// Stands in for the main window: an input change from the screen or the prompt is written to
// cObjects::currentInput, as the cases read it there. The tests drive time by calling the tick
// themselves, so no clock is waited for, and read results from the labels, the instrument manager
// and the store.
class UsageScreen : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The radix is shared by the whole process, so it is set at both ends of a case; the one
        // that switches to a comma cannot then change what the next case reads.
        cStringCvt::SetRadix(".");
        // update_text changes no label unless this screen is the current one, so this has to stand
        // before any case refreshes.
        cObjects::currentApp = Ui::APP_USAGE;
        QObject::connect(&screen, &AppUsage::change_input, [this](Ui::eInput input) {
            inputs.push_back(input);
            cObjects::currentInput = input;
        });
        // The prompt's changes reach currentInput but not inputs, which therefore holds only what
        // the usage screen itself asked for.
        QObject::connect(&nag, &InputNag::change_input, [](Ui::eInput input) { cObjects::currentInput = input; });
        screen.show();
        nag.show();
    }
    void TearDown() override
    {
        cStringCvt::SetRadix(".");
        cObjects::currentApp = Ui::APP_HOME;
        DialogTest::TearDown();
    }

    // A missing label gives a text naming it instead of a null dereference, so a comparison with
    // the expected text fails with a readable message.
    std::string Label(const char* name)
    {
        auto* label = screen.findChild<QLabel*>(name);
        return label != nullptr ? label->text().toStdString() : "<no " + std::string(name) + ">";
    }

    // Counts minutes as the one-second tick does, motor minutes only while the motor runs.
    void CountInstrumentMinutes(unsigned minutes)
    {
        // One call carries a whole minute, as the argument is in seconds: 90 minutes take 90 calls
        // and read 1.50 hours.
        for (unsigned i = 0; i < minutes; ++i)
            cObjects::instrumentMgr->incrementUptime(60);
    }

    // The motor reported running (the rest of the board as it is) while the tick counts.
    class cRunningMotor : public cHeadMgrBoard
    {
    public:
        Ui::eMotorState getMotorState() override { return Ui::MOTOR_ON; }
    };
    void CountMotorMinutes(unsigned minutes)
    {
        cHeadMgrBoard* previous = &cHeadMgrBoard::Get();
        cRunningMotor running;
        cHeadMgrBoard::Install(&running);
        // Here the tick is given second by second, so 2 minutes take 120 calls, all with the motor
        // reported on.
        for (unsigned i = 0; i < minutes * 60; ++i)
            cObjects::instrumentMgr->incrementUptime(1);
        cHeadMgrBoard::Install(previous);
    }

    void ClickReset(const char* name) { QTest::mouseClick(screen.findChild<QPushButton*>(name), Qt::LeftButton); }

    InputNag nag;
    AppUsage screen;
    std::vector<Ui::eInput> inputs;
};

TEST_F(UsageScreen, ShowsEveryFigureWithTheLanguagesSeparator)
{
    // Earlier counting may have left minutes behind; the reset makes the 0.00 below exact.
    cObjects::instrumentMgr->resetCurrentInstrumenTimeOn();
    screen.update_text();
    const std::string instrumentSerial = cObjects::instrumentMgr->getSerialNumber();
    const std::string loadCellSerial = cObjects::loadCell->getSerialNumber();
    const std::string total = Label("labelLoadCell");
    // A fresh counter: seven blanks after the colon, then 0.00.
    EXPECT_NE(total.find("\nOperating time since reset:       0.00 Hours"), std::string::npos) << total;
    // Searching backwards from position 0 can match only at the start, so this checks a prefix and
    // leaves out the lifetime figure, which depends on what was counted before.
    EXPECT_EQ(total.rfind("S/N: " + instrumentSerial + "\nLoad Cell S/N: " + loadCellSerial + "\nLifetime operating time: ", 0), 0u)
        << total;
    const std::string counts = Label("labelOverrange");
    EXPECT_EQ(counts, "Number times overranged: " + std::to_string(cObjects::loadCell->getLoadCellOverranges()) +
                          "\nNumber times underranged: " + std::to_string(cObjects::loadCell->getLoadCellUnderranges()));

    // 90 minutes are 1.50 hours: four characters padded with six blanks to ten, after the one
    // blank that follows the colon.
    CountInstrumentMinutes(90);
    screen.update_text();
    EXPECT_NE(Label("labelLoadCell").find("\nOperating time since reset:       1.50 Hours"), std::string::npos)
        << Label("labelLoadCell");
    // The label keeps its old text until the next update_text, which reads the radix again.
    cStringCvt::SetRadix(",");
    screen.update_text();
    EXPECT_NE(Label("labelLoadCell").find("\nOperating time since reset:       1,50 Hours"), std::string::npos)
        << Label("labelLoadCell");
}

TEST_F(UsageScreen, TheMinuteTickAsksForARefreshOnlyWhileTheScreenIsShown)
{
    // The answer is dropped on purpose: reading takes away a request still pending, so the true
    // below can come only from the minute counted next. The false at the end relies on the same
    // effect.
    cObjects::instrumentMgr->getUpdateDisplay();
    CountInstrumentMinutes(1);
    EXPECT_TRUE(cObjects::instrumentMgr->getUpdateDisplay());
    cObjects::currentApp = Ui::APP_HOME;
    CountInstrumentMinutes(1);
    EXPECT_FALSE(cObjects::instrumentMgr->getUpdateDisplay());
}

TEST_F(UsageScreen, ChangesNothingWhileAnotherScreenIsCurrentAndPlaceholdersAfterALanguageChange)
{
    cObjects::currentApp = Ui::APP_OPTIONS;
    screen.update_text();
    EXPECT_EQ(Label("labelMotor"), "Motor\nLifetime operating time:\nOperating time since reset:\n");
    cObjects::currentApp = Ui::APP_USAGE;
    screen.update_text();
    EXPECT_EQ(Label("labelMotor").rfind("Motor\nLifetime operating time: ", 0), 0u) << Label("labelMotor");
    // The event is sent, not posted, so the screen has handled it before the label is read.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&screen, &change);
    EXPECT_EQ(Label("labelOverrange"), "Number of times overranged:\nNumber of times underranged:\n");
}

// One press of a reset button, the question it must raise, the answer given and whether the
// counter is then zero.
struct sResetCase
{
    const char* button;
    const char* question;
    const char* answer;
    bool resets;
};

class UsageReset : public UsageScreen, public ::testing::WithParamInterface<sResetCase>
{
};

TEST_P(UsageReset, ZeroesOnlyTheCounterSinceResetAfterOk)
{
    const sResetCase& c = GetParam();
    // The button's name decides which pair of counters, which stored key and which label the rest
    // of the case reads.
    const bool motor = std::string(c.button) == "buttonResetMotorTime";
    // Both counters get minutes, whichever button is pressed. The figures to compare with are read
    // after both counts, so it does not matter if motor ticks add to the instrument time too.
    CountInstrumentMinutes(3);
    CountMotorMinutes(2);
    const unsigned totalBefore = motor ? cObjects::instrumentMgr->getTotalMotorTimeOnInMin()
                                       : cObjects::instrumentMgr->getTotalInstrumentTimeOnInMin();
    const unsigned currentBefore = motor ? cObjects::instrumentMgr->getCurrentMotorTimeOnInMin()
                                         : cObjects::instrumentMgr->getCurrentInstrumentTimeOnInMin();
    // From zero, a cancelled reset could not be told from a done one.
    ASSERT_GT(currentBefore, 0u);
    // The label must show the minutes just counted, as the Cancel cases compare its whole text
    // afterwards.
    screen.update_text();
    const std::string before = Label(motor ? "labelMotor" : "labelLoadCell");

    ClickReset(c.button);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_NAG);
    EXPECT_EQ(NagMessage(nag), c.question);
    ASSERT_TRUE(AnswerNag(nag, c.answer));

    const unsigned total = motor ? cObjects::instrumentMgr->getTotalMotorTimeOnInMin()
                                 : cObjects::instrumentMgr->getTotalInstrumentTimeOnInMin();
    const unsigned current = motor ? cObjects::instrumentMgr->getCurrentMotorTimeOnInMin()
                                   : cObjects::instrumentMgr->getCurrentInstrumentTimeOnInMin();
    EXPECT_EQ(total, totalBefore) << "the lifetime figure has no reset here";
    EXPECT_EQ(current, c.resets ? 0u : currentBefore);
    // After Cancel the store must hold the counted minutes, so this also checks that the ticks
    // stored them.
    EXPECT_EQ(cDialogInstrument::Stored(motor ? ePowerOn::RESET_MOTOR_TIME : ePowerOn::RESET_TIME),
              std::to_string(c.resets ? 0u : currentBefore));
    // No update_text comes before this, so the answer itself must have refreshed the label.
    const std::string after = Label(motor ? "labelMotor" : "labelLoadCell");
    if (c.resets)
        EXPECT_NE(after.find("\nOperating time since reset:       0.00 Hours"), std::string::npos) << after;
    else
        EXPECT_EQ(after, before);
    if (motor)
    {
        // The ten characters after the first colon and blank are the lifetime field, such as six
        // blanks and 1.50 for 90 minutes. This works for the motor label only: in the other one
        // the first colon belongs to the serial number.
        EXPECT_NE(after.find("\nLifetime operating time: " + std::string(before, before.find(": ") + 2, 10) + " Hours\n"),
                  std::string::npos)
            << after;
    }
    ASSERT_FALSE(inputs.empty());
    // Either answer must end with the screen asking for the menu, after the prompt it asked for
    // first.
    EXPECT_EQ(inputs.back(), Ui::INPUT_MENU);
}

INSTANTIATE_TEST_SUITE_P(Buttons, UsageReset,
                         ::testing::Values(sResetCase{"buttonResetInstrumentTime", "Reset instrument time?", "OK", true},
                                           sResetCase{"buttonResetInstrumentTime", "Reset instrument time?", "Cancel", false},
                                           sResetCase{"buttonResetMotorTime", "Reset motor time?", "OK", true},
                                           sResetCase{"buttonResetMotorTime", "Reset motor time?", "Cancel", false}));
} // namespace
