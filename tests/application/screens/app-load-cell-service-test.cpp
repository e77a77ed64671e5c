// The load-cell service screen over the real managers and the simulated instrument: the load
// cell switched off and on again with its status line and busy dots, the motor limit and speed
// keypad (range first, then the board's acknowledgement), and the lubrication section following
// the valves of the absolute base.
#include "application/panels/input-keyboard.h"
#include "application/panels/input-nag.h"
#include "application/screens/app-load-cell-service.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/nag-answer.h"

#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-sensor-board.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <functional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Clicks the screen's buttons, calls its slots and compares the label and button texts with the
// state of the load cell and the sensor board. Tests move the hardware side with setters or
// Update() and then call update_changes() or update_text() before they read a text. SetUp() starts
// each test with a reading load cell and this screen as the current one, and stands in for the
// window by storing every requested input in currentInput. The devices are shared through cObjects
// and outlive a test, so TearDown() puts them back. The entry tests run the same fixture once for
// each row of a table.
class LoadCellServiceScreen : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_NE(cObjects::loadCell, nullptr);
        ASSERT_NE(cObjects::sensorBoard, nullptr);
        // A fatal failure here makes the framework skip the test body, so no test runs against a
        // load cell that is still initializing.
        ASSERT_TRUE(BringOnline());
        cObjects::currentApp = Ui::APP_LOAD_CELL_SERVICE;
        // Enter() relies on this handler: without it currentInput would not follow the screen's
        // requests and the keypad would never count as open.
        QObject::connect(&screen, &AppLoadCellService::change_input, [this](Ui::eInput input) {
            inputs.push_back(input);
            cObjects::currentInput = input;
        });
        QObject::connect(&keypad, &InputKeyboard::new_keyboard_value, &screen, &AppLoadCellService::keyboard_execute);
        QObject::connect(&screen, &AppLoadCellService::parameter_error, &keypad, &InputKeyboard::parameter_error);
        screen.show();
        nag.show();
        screen.update_text();
        screen.PullAllExcept(nullptr);
    }
    void TearDown() override
    {
        // Comes first because a test may leave the load cell offline, as the one with another
        // current screen does.
        BringOnline();
        cObjects::sensorBoard->setMotorLimit(200);
        cObjects::sensorBoard->setMotorSpeed(80);
        cObjects::currentApp = Ui::APP_HOME;
        cObjects::keyboardFocus = 0;
        DialogTest::TearDown();
    }

    // Runs the load cell's own update (the window's tick) until it reads again; at most 20 s.
    static bool BringOnline()
    {
        cLoadCell* cell = cObjects::loadCell;
        // Only an offline load cell has to be switched on. In the other states the loop below just
        // carries on with what is under way.
        if (cell->getState() == cLoadCell::LOADCELL_OFFLINE)
            cell->setOnline(true);
        for (int i = 0; i < 4000 && cell->getState() != cLoadCell::LOADCELL_UPDATE; ++i)
        {
            cell->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The loop also ends when its 4000 passes are used up, so the state is looked at once more
        // to tell success from a timeout.
        return cell->getState() == cLoadCell::LOADCELL_UPDATE;
    }

    // Looks for a label first and then for a button. A missing widget gives a marker with its
    // name, so the comparison fails with a readable message instead of a null access.
    std::string Text(const char* name)
    {
        if (auto* label = screen.findChild<QLabel*>(name))
            return label->text().toStdString();
        if (auto* button = screen.findChild<QPushButton*>(name))
            return button->text().toStdString();
        return "<no " + std::string(name) + ">";
    }
    QPushButton* Button(const char* name) { return screen.findChild<QPushButton*>(name); }

    // Types the entry on the keypad opened by the button and confirms it.
    void Enter(const char* button, const std::string& entry)
    {
        QTest::mouseClick(Button(button), Qt::LeftButton);
        // A failed assertion leaves only this helper, and the calling test goes on to its own
        // checks.
        ASSERT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
        std::string value = entry;
        // Calls the slot that new_keyboard_value is connected to, which leaves the keypad's own
        // key handling out of the test.
        screen.keyboard_execute(value);
    }

    InputNag nag;
    InputKeyboard keypad;
    AppLoadCellService screen;
    // The inputs the screen has asked for, newest last. MotorEntry clears it before an entry, so
    // that back() belongs to that entry.
    std::vector<Ui::eInput> inputs;
};

// Goes through three phases with two clicks: online, offline at once, and back online through the
// initialization. The dots are checked with the load cell held in one step, the step names
// afterwards with it running.
TEST_F(LoadCellServiceScreen, OffAndOnAgainWithTheStatusLineOfEveryStateItPasses)
{
    screen.update_changes();
    EXPECT_EQ(Text("labelLoadCellStatus"), "Status:  Load cell online");
    EXPECT_EQ(Text("buttonReset"), "Turn load cell off");
    EXPECT_TRUE(Button("buttonReset")->isEnabled());

    QTest::mouseClick(Button("buttonReset"), Qt::LeftButton);
    screen.update_changes();
    EXPECT_EQ(cObjects::loadCell->getState(), cLoadCell::LOADCELL_OFFLINE);
    EXPECT_EQ(Text("labelLoadCellStatus"), "Status:  Load cell offline") << "offline is not busy: no dots";
    EXPECT_EQ(Text("buttonReset"), "Turn load cell on");
    EXPECT_TRUE(Button("buttonReset")->isEnabled());
    // The Tag is still empty because the button has stayed enabled so far. It becomes
    // ButtonAppGreyed once the button is disabled and ButtonApp when it is enabled again.
    EXPECT_EQ(Button("buttonReset")->property("Tag").toString().toStdString(), "");

    QTest::mouseClick(Button("buttonReset"), Qt::LeftButton);
    ASSERT_EQ(cObjects::loadCell->getState(), cLoadCell::LOADCELL_INITIALIZE);
    // Twenty refreshes while the load cell stays in one step: the dots 0, 0, 0, 1, 1, 1, 1, 2 ...
    const std::vector<int> dots = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 0};
    // Number and text are read once, since the loop below does not call the load cell's Update()
    // and the step must not change.
    const std::string step = std::to_string(static_cast<int>(cObjects::loadCell->getInitializeState()));
    const std::string stepText = cObjects::loadCell->getInitializeStateString();
    // The dots follow ((i + 1) / 4) % 5: refresh 3 shows the first one, refresh 7 gives 8 / 4 = 2,
    // and refresh 19 gives 5 % 5 = 0, so after four dots the row starts again empty.
    for (std::size_t i = 0; i < dots.size(); ++i)
    {
        screen.update_changes();
        EXPECT_EQ(Text("labelLoadCellStatus"), "Status:  Initializing load cell: Step " + step + " of 21" +
                                                   std::string(dots[i], '.') + "\n\t" + stepText)
            << "refresh " << i;
    }
    EXPECT_FALSE(Button("buttonReset")->isEnabled());
    EXPECT_EQ(Button("buttonReset")->property("Tag").toString().toStdString(), "ButtonAppGreyed");
    EXPECT_EQ(Text("buttonReset"), "Turn load cell off");

    // Through the steps as the load cell takes them, each named with its number.
    std::vector<std::string> seen;
    for (int i = 0; i < 4000 && cObjects::loadCell->getState() == cLoadCell::LOADCELL_INITIALIZE; ++i)
    {
        cObjects::loadCell->Update();
        screen.update_changes();
        const std::string shown = Text("labelLoadCellStatus");
        // The state is asked again because this very Update() may have finished the
        // initialization, and then the label no longer names a step.
        if (cObjects::loadCell->getState() == cLoadCell::LOADCELL_INITIALIZE)
        {
            const std::string expected = "Initializing load cell: Step " +
                                         std::to_string(static_cast<int>(cObjects::loadCell->getInitializeState())) +
                                         " of 21";
            // Searches for the step instead of comparing the whole line, as the number of dots
            // depends on how many refreshes have gone by.
            ASSERT_NE(shown.find(expected), std::string::npos) << shown;
            ASSERT_NE(shown.find(std::string("\n\t") + cObjects::loadCell->getInitializeStateString()), std::string::npos);
            // A step can last for many passes, so it is noted only when it differs from the one
            // before.
            if (seen.empty() || seen.back() != expected)
                seen.push_back(expected);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A lower bound is enough: it shows that the label moved along with the load cell without
    // fixing how many steps a run makes visible.
    EXPECT_GT(seen.size(), 3u);
    screen.update_changes();
    EXPECT_EQ(Text("labelLoadCellStatus"), "Status:  Load cell online");
    EXPECT_TRUE(Button("buttonReset")->isEnabled());
    EXPECT_EQ(Button("buttonReset")->property("Tag").toString().toStdString(), "ButtonApp");
}

// The first refresh puts the online text on the label. The load cell then really goes offline, so
// the old text can only remain because the refresh did nothing while APP_HOME was current.
TEST_F(LoadCellServiceScreen, AnotherScreenCurrentChangesNothing)
{
    screen.update_changes();
    cObjects::currentApp = Ui::APP_HOME;
    cObjects::loadCell->setOnline(false);
    screen.update_changes();
    EXPECT_EQ(Text("labelLoadCellStatus"), "Status:  Load cell online");
}

// One keypad entry, the field it is meant for, and whether it should reach the board.
struct sEntry
{
    Ui::eKeyboardFocus focus;
    const char* entry;
    bool taken;
};
// The test framework finds this by argument lookup, so it has to stay in the namespace of sEntry.
// Failures then name the entry as "limit '501'" rather than as raw bytes.
void PrintTo(const sEntry& e, std::ostream* os)
{
    *os << (e.focus == Ui::FOCUS_MOTOR_LIMIT ? "limit '" : "speed '") << e.entry << "'";
}

class MotorEntry : public LoadCellServiceScreen, public ::testing::WithParamInterface<sEntry>
{
};

// An accepted entry must reach the board, show on its button with the unit and lead back to the
// menu. A refused one must raise parameter_error once and leave both motor values as they were.
TEST_P(MotorEntry, RangeFirstThenTheBoard)
{
    const sEntry& e = GetParam();
    const bool limit = e.focus == Ui::FOCUS_MOTOR_LIMIT;
    // A value the board would take but the entry is not: the range refuses it first.
    ASSERT_TRUE(cObjects::sensorBoard->setMotorLimit(250));
    ASSERT_TRUE(cObjects::sensorBoard->setMotorSpeed(50));
    screen.update_text();
    QSignalSpy refused(&screen, &AppLoadCellService::parameter_error);
    inputs.clear();
    Enter(limit ? "buttonMotorLimit" : "buttonMotorSpeed", e.entry);
    // An empty entry gives 0 here, which does no harm because n is read only for accepted entries.
    const unsigned n = static_cast<unsigned>(std::atoi(e.entry));
    if (e.taken)
    {
        EXPECT_EQ(refused.count(), 0);
        EXPECT_EQ(inputs.back(), Ui::INPUT_MENU);
        // The cast gives both branches the same unsigned type for the comparison with n.
        EXPECT_EQ(limit ? cObjects::sensorBoard->getMotorLimit() : static_cast<unsigned>(cObjects::sensorBoard->getMotorSpeed()), n);
        EXPECT_EQ(Text(limit ? "buttonMotorLimit" : "buttonMotorSpeed"), std::to_string(n) + (limit ? " mA" : "%"));
    }
    else
    {
        EXPECT_EQ(refused.count(), 1);
        EXPECT_EQ(inputs.back(), Ui::INPUT_KEYBOARD) << "the keypad stays open";
        // Limit and speed are both checked, so a refused entry that ended up in the other field
        // would be noticed too.
        EXPECT_EQ(cObjects::sensorBoard->getMotorLimit(), 250u);
        EXPECT_EQ(cObjects::sensorBoard->getMotorSpeed(), 50);
        EXPECT_EQ(Text(limit ? "buttonMotorLimit" : "buttonMotorSpeed"), limit ? "250 mA" : "50%");
    }
}

// The rows sit on the edges of the ranges: 10 to 500 mA for the limit and 0 to 100 % for the
// speed, ends included, with 9, 501 and 101 just outside.
INSTANTIATE_TEST_SUITE_P(Entries, MotorEntry,
                         ::testing::Values(sEntry{Ui::FOCUS_MOTOR_LIMIT, "500", true}, sEntry{Ui::FOCUS_MOTOR_LIMIT, "10", true},
                                           sEntry{Ui::FOCUS_MOTOR_LIMIT, "501", false}, sEntry{Ui::FOCUS_MOTOR_LIMIT, "9", false},
                                           sEntry{Ui::FOCUS_MOTOR_LIMIT, "", false}, sEntry{Ui::FOCUS_MOTOR_SPEED, "0", true},
                                           sEntry{Ui::FOCUS_MOTOR_SPEED, "100", true}, sEntry{Ui::FOCUS_MOTOR_SPEED, "101", false},
                                           // An empty speed is no speed: it never stops the motor as 0 would.
                                           sEntry{Ui::FOCUS_MOTOR_SPEED, "", false}));

// The entry of 120 lies within the range, so the refusal can only come from the missing
// acknowledgement. The button has to go on showing 250 mA, the value the board still holds.
TEST_F(LoadCellServiceScreen, ABoardThatDoesNotAcknowledgeKeepsTheKeypadOpenWithTheBoardsValue)
{
    ASSERT_TRUE(cObjects::sensorBoard->setMotorLimit(250));
    screen.update_text();
    ASSERT_EQ(cDialogInstrument::Control("silent board on"), "ok");
    QSignalSpy refused(&screen, &AppLoadCellService::parameter_error);
    Enter("buttonMotorLimit", "120");
    // The board answers again before the checks, and so before TearDown() writes the motor values
    // to it.
    ASSERT_EQ(cDialogInstrument::Control("silent board off"), "ok");
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD);
    EXPECT_EQ(Text("buttonMotorLimit"), "250 mA");
}

TEST_F(LoadCellServiceScreen, TheLubricationSectionFollowsTheValves)
{
    // The section depends on the valves of an absolute base, so the test stops here without one.
    ASSERT_TRUE(cObjects::sensorBoard->hasAbsoluteBase());
    cObjects::sensorBoard->setLubricationState(cSensorBoard::LUBRICATION_HEAD);
    screen.update_changes();
    EXPECT_EQ(Text("labelLubricationStatus"), "Status:  To head");
    EXPECT_TRUE(Button("buttonToggleLubrication")->isVisible());
    QTest::mouseClick(Button("buttonToggleLubrication"), Qt::LeftButton);
    // One click takes the valves from head to atmosphere, and the board's own state confirms it
    // before the label is looked at.
    EXPECT_EQ(cObjects::sensorBoard->getLubricationState(), cSensorBoard::LUBRICATION_ATMOSPHERE);
    screen.update_changes();
    EXPECT_EQ(Text("labelLubricationStatus"), "Status:  To atmosphere");
    // The left valve moved by hand as well: both open.
    QTest::mouseClick(Button("buttonLubricationLeft"), Qt::LeftButton);
    screen.update_changes();
    // With one valve moved alone the pair matches neither "To head" nor "To atmosphere", so the
    // status names each valve and the toggle button changes its Tag.
    EXPECT_EQ(Text("labelLubricationStatus"), "Status:  Left Valve Def - Right Valve Def");
    EXPECT_EQ(Button("buttonToggleLubrication")->property("Tag").toString().toStdString(), "ButtonAppEmulated");
    cObjects::sensorBoard->setLubricationState(cSensorBoard::LUBRICATION_HEAD);
}

TEST_F(LoadCellServiceScreen, InstructionsReleaseTheKeypadButtonsAndShowTheSixSteps)
{
    QTest::mouseClick(Button("buttonMotorLimit"), Qt::LeftButton);
    ASSERT_TRUE(Button("buttonMotorLimit")->isChecked());
    QTest::mouseClick(Button("buttonResetInstructions"), Qt::LeftButton);
    EXPECT_FALSE(Button("buttonMotorLimit")->isChecked());
    // A backward search that starts at 0 can match only at index 0, so this checks how the message
    // begins.
    EXPECT_EQ(NagMessage(nag).rfind("Instructions:\n\n1. Connect service panel to control board.", 0), 0u) << NagMessage(nag);
    EXPECT_NE(NagMessage(nag).find("\n6. Turn load cell on."), std::string::npos);
    EXPECT_TRUE(AnswerNag(nag, "OK"));
}
// The motor status line over a sequence of board states: the plug and the motor bit come from
// the simulated board, the states as the board's own motor logic sets them. An error is named
// on through Motor Err Idle until the next spin-up; Motor Delay shows the state before it.
TEST_F(LoadCellServiceScreen, TheMotorStatusNamesTheLastErrorUntilTheNextSpinUp)
{
    cSensorBoard* board = cObjects::sensorBoard;
    // Updates the board until the condition holds, for at most 400 passes of 10 ms, about 4 s. The
    // condition is evaluated again at the end, so a timeout returns false.
    const auto settle = [board](const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i)
        {
            board->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    };
    // A motor that draws nothing unless it is plugged in: the board never measured its stopped
    // current here, so it tells a plug only from a current above none.
    cSimSensorBoard& simBoard = *cDialogInstrument::Sim().Board();
    const sSimBoardState before = simBoard.GetState();
    sSimBoardState drawsNothing = before;
    drawsNothing.baselineCounts = 0;
    simBoard.SetState(drawsNothing);
    ASSERT_EQ(cDialogInstrument::Control("motor plugged"), "ok");
    board->setMotorOn(true);
    // Plug and motor bit reach the board object through its updates, and the "On" texts below need
    // both.
    ASSERT_TRUE(settle([board] { return board->getMotorOn() && board->isMotorPluggedIn(); }));
    // The order of the rows matters, because the screen remembers the last error. After the sync
    // error, Motor Err Idle still names it, even with a spin-down in between. The next spin-up
    // clears it, so the following Motor Err Idle shows a plain "On".
    struct
    {
        Ui::eMotorState state;
        double delayMs; // below 0: at once
        const char* shown;
    } const running[] = {
        {Ui::MOTOR_ON, -1, "Status:  On"},
        {Ui::MOTOR_SPIN_UP, -1, "Status:  On\n (Spinning up)"},
        {Ui::MOTOR_ERR_SYNC, -1, "Status:  On\n (Sync Error: spinning down, motor out of sync)"},
        {Ui::MOTOR_ERR_IDLE, -1, "Status:  On\n (Sync Error: spinning down, motor out of sync)"},
        {Ui::MOTOR_SPIN_DOWN, -1, "Status:  On\n (Spinning down)"},
        {Ui::MOTOR_ERR_IDLE, -1, "Status:  On\n (Sync Error: spinning down, motor out of sync)"},
        {Ui::MOTOR_SPIN_UP, -1, "Status:  On\n (Spinning up)"},
        {Ui::MOTOR_ERR_IDLE, -1, "Status:  On"},
        {Ui::MOTOR_ERR_SPIN_DOWN, -1, "Status:  On\n (Error: spinning down, current too high)"},
        {Ui::MOTOR_ERR, -1, "Status:  On\n (Error)"},
        {Ui::MOTOR_ERR_IDLE, 60000, "Status:  On\n (Error)"}, // in the delay before it
        {Ui::MOTOR_OFF, -1, "Status:  On"},
    };
    // The board's Update() is not called in this loop, so its motor logic cannot replace a state
    // before the label is read.
    for (const auto& step : running)
    {
        board->setMotorState(step.state, step.delayMs);
        screen.update_changes();
        EXPECT_EQ(Text("labelMotorStatus"), step.shown) << "state " << step.state;
    }

    // Pulled while it runs: the current falls to the baseline.
    ASSERT_EQ(cDialogInstrument::Control("motor unplugged"), "ok");
    // Until the board has noticed the missing plug, the status would still begin with "On".
    ASSERT_TRUE(settle([board] { return !board->isMotorPluggedIn(); }));
    // The remembered error works the same way without a plug: Motor Err Idle repeats "not
    // connected", and Motor Off shows no error.
    for (const auto& step : {std::make_pair(Ui::MOTOR_ERR_NOT_CONNECTED, "Status:  Unplugged\n (Error: not connected)"),
                             std::make_pair(Ui::MOTOR_ERR_IDLE, "Status:  Unplugged\n (Error: not connected)"),
                             std::make_pair(Ui::MOTOR_OFF, "Status:  Unplugged")})
    {
        board->setMotorState(step.first, -1);
        screen.update_changes();
        EXPECT_EQ(Text("labelMotorStatus"), step.second) << "state " << step.first;
    }
    // The simulated board is shared as well, so the saved state, with its own baselineCounts, goes
    // back before the motor is switched off.
    simBoard.SetState(before);
    board->setMotorOn(false);
    board->setMotorState(Ui::MOTOR_OFF, -1);
}
} // namespace
