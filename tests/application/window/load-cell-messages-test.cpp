// The load cell's messages as the window shows them: start-up steps with their dots and the key
// lock, each activity's progress and result by sub-state, the error texts, and what happens on
// another screen.
#include "application/window/load-cell-messages.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/paced-clock.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Puts a bare load cell into chosen states and calls Update on the messages object, whose output
// callbacks record what a window would have been told. A test sets the main state, then the
// sub-state, calls Update and compares the recorded texts, the key lock and the current input. The
// callback that shows the information panel also changes the shared current input, so later calls
// see the panel as open. The records grow until Clear is called, and the counters have to be reset
// by hand. The last argument of Update tells whether the home screen is the one shown.
class LoadCellMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        instrument.ConstructData();
        // The shared pointer leads to a member of the fixture, so TearDown has to take it back
        // before that member is destroyed.
        cObjects::instrumentMgr = &instrument;
        cObjects::currentInput = Ui::INPUT_MENU;
        cell.SetFound(true);
    }
    void TearDown() override
    {
        cObjects::instrumentMgr = nullptr;
        cObjects::currentInput = Ui::INPUT_MENU;
    }

    cLoadCellMessages::sOutput Output()
    {
        cLoadCellMessages::sOutput out;
        out.information = [this](const std::string& text) { infos.push_back(text); };
        // The three values are joined into one string to compare them at once: text, milliseconds
        // and the number of the next panel, as in "Initialization complete.|5000|0".
        out.timedInformation = [this](const std::string& text, unsigned long ms, Ui::eInput next) {
            timed.push_back(text + "|" + std::to_string(ms) + "|" + std::to_string(next));
        };
        out.status = [this](const std::string& text) { statuses.push_back(text); };
        out.prompt = [this](const QString& text) { prompts.push_back(text.toStdString()); };
        // Does what the window would do, so a second Update finds the panel open. Without the
        // assignment the count of calls would grow with each Update.
        out.showInformation = [this] {
            ++informationShown;
            cObjects::currentInput = Ui::INPUT_INFORMATION;
        };
        // The number returned says how many questions were opened after the start; a test sets it
        // to choose whether the closing message may appear.
        out.afterBoot = [this] {
            ++afterBoots;
            return afterBootPrompts;
        };
        return out;
    }
    // Leaves informationShown and afterBoots alone, so a test that counts them afresh sets them to
    // zero itself.
    void Clear()
    {
        infos.clear();
        timed.clear();
        statuses.clear();
        prompts.clear();
    }
    std::string LastInfo() const { return infos.empty() ? "" : infos.back(); }

    cTempRoot root;
    cInstrumentMgr instrument;
    cBareLoadCell cell;
    std::vector<std::string> infos, timed, statuses, prompts;
    int informationShown = 0;
    int afterBoots = 0;
    int afterBootPrompts = 0;
    // Declared last because its callbacks write to the members above: it is built after them and
    // destroyed before them.
    cLoadCellMessages messages{Output()};
};

// Builds the expected text of a step. For 2 dots that is the text, a line break, 19 blanks and
// "..".
std::string Step(const char* text, unsigned dots)
{
    return std::string(text) + "\n" + std::string(19, ' ') + std::string(dots, '.');
}
} // namespace

TEST_F(LoadCellMessages, StartUpStepsRunTheirDotsUnderTheKeyLockUntilComplete)
{
    // The main state goes first and the step second, here and in the tests below: the step has a
    // meaning only within its state.
    cell.SetLoadCellState(cLoadCell::LOADCELL_INITIALIZE);
    cell.SetLoadCellState(cLoadCell::INIT_START);
    // Three calls with one dot, then four for each count, five wrapping to none.
    const unsigned expected[] = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, 0, 0, 0, 1};
    // For an index the count is ((call + 1) / 4 + 1) % 6 in whole numbers: index 2 gives 1, index
    // 3 gives 2, index 19 gives 6 % 6 = 0 and index 23 gives 7 % 6 = 1.
    for (unsigned call = 0; call < std::size(expected); ++call)
    {
        // Taken back before each call, so the check below shows that this very call asked for the
        // display to be drawn again.
        instrument.setUpdateDisplay(false);
        messages.Update(cell, instrument, true);
        EXPECT_EQ(LastInfo(), Step("Sending load cell initial query", expected[call])) << "call " << call + 1;
        EXPECT_TRUE(instrument.getKeyLockEnabled()) << "call " << call + 1;
        EXPECT_TRUE(instrument.getUpdateDisplay()) << "call " << call + 1;
    }
    EXPECT_EQ(informationShown, 1) << "brought up once, then already shown";
    // The next index, 24, gives 25 / 4 + 1 = 7 and 7 % 6 = 1, so one dot is right only if the new
    // step didn't restart the count.
    cell.SetLoadCellState(cLoadCell::INIT_WAIT_ID);
    messages.Update(cell, instrument, true);
    EXPECT_EQ(LastInfo(), Step("Waiting for id response", 1)) << "the dots go on across steps";

    struct
    {
        const char* name;
        bool found;
        int afterBootPrompts;
        std::vector<std::string> timed;
    } const completions[] = {
        {"found", true, 0, {"Initialization complete.|5000|0"}},
        {"not found", false, 0, {"Initialization failed.|5000|0"}},
        {"the local-gravity question opened", true, 1, {}},
    };
    for (const auto& c : completions)
    {
        Clear();
        afterBoots = 0;
        cell.SetFound(c.found);
        afterBootPrompts = c.afterBootPrompts;
        // Each completion needs a start under way before it: this step turns on the key lock that
        // the completion before had ended.
        cell.SetLoadCellState(cLoadCell::INIT_SEND_ID);
        messages.Update(cell, instrument, true);
        cell.SetLoadCellState(cLoadCell::INIT_COMPLETE);
        // Drops the text of the step just shown, so what remains afterwards comes from the
        // completion alone.
        Clear();
        messages.Update(cell, instrument, true);
        // An opened question takes the place of the closing message, so in that case no timed text
        // may arrive to cover it.
        EXPECT_EQ(timed, c.timed) << c.name;
        EXPECT_TRUE(infos.empty()) << c.name << ": the step's own text \"Complete\" is not shown";
        // Asked once per completion, also when no load cell was found.
        EXPECT_EQ(afterBoots, 1) << c.name;
        EXPECT_FALSE(instrument.getKeyLockEnabled()) << c.name;
    }
    // A later start begins again at one dot.
    cell.SetLoadCellState(cLoadCell::INIT_SEND_ID);
    messages.Update(cell, instrument, true);
    EXPECT_EQ(LastInfo(), Step("Sending id query", 1));
}

// On another screen the messages wait, but a completed start is still followed: a lock left on
// would keep every touch away on every screen.
TEST_F(LoadCellMessages, OnAnotherScreenOnlyTheCompletionIsFollowed)
{
    cell.SetLoadCellState(cLoadCell::LOADCELL_INITIALIZE);
    cell.SetLoadCellState(cLoadCell::INIT_SEND_ID);
    messages.Update(cell, instrument, true);
    ASSERT_TRUE(instrument.getKeyLockEnabled());
    Clear();
    // The recorded callback had switched to the information panel; the menu stands for the user
    // having moved on.
    cObjects::currentInput = Ui::INPUT_MENU;
    informationShown = 0;
    // The step is still running, so with another screen shown this call must neither write a text
    // nor bring the panel up.
    messages.Update(cell, instrument, false);
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(informationShown, 0);

    cell.SetLoadCellState(cLoadCell::INIT_COMPLETE);
    messages.Update(cell, instrument, false);
    EXPECT_FALSE(instrument.getKeyLockEnabled());
    // The work that follows a start isn't put off until the home screen returns.
    EXPECT_EQ(afterBoots, 1);
    EXPECT_TRUE(infos.empty() && timed.empty() && prompts.empty());
    EXPECT_EQ(informationShown, 0) << "the panel shown stays";

    // Nor does another screen see an activity's result, which stays for the home screen.
    cell.SetLoadCellState(cLoadCell::LOADCELL_ZERO);
    cell.SetLoadCellState(cLoadCell::ZERO_SUCCESS);
    // With a result and an error both pending, silence can't come from a lack of something to say.
    cell.SetError(cLoadCell::ERR_LC_ZERO_FAILED);
    messages.Update(cell, instrument, false);
    EXPECT_TRUE(infos.empty() && prompts.empty());
    // The zero state still stands, so the result is left for a later call made with the home
    // screen shown.
    EXPECT_EQ(cell.getState(), cLoadCell::LOADCELL_ZERO) << "no sub-state read";
}

TEST_F(LoadCellMessages, EachActivityShowsItsProgressAndResultBySubState)
{
    // Each of these casts the number to its activity's own type, which selects the matching
    // overload. They capture nothing, so they fit the plain function pointer in the table.
    const auto zero = [](cBareLoadCell& c, int s) {
        c.SetLoadCellState(static_cast<cLoadCell::eLoadCellZeroState>(s));
    };
    const auto span = [](cBareLoadCell& c, int s) {
        c.SetLoadCellState(static_cast<cLoadCell::eLoadCellSpanState>(s));
    };
    const auto exercise = [](cBareLoadCell& c, int s) {
        c.SetLoadCellState(static_cast<cLoadCell::eLoadCellExerciseState>(s));
    };
    const auto tare = [](cBareLoadCell& c, int s) {
        c.SetLoadCellState(static_cast<cLoadCell::eLoadCellTareState>(s));
    };
    const auto calTest = [](cBareLoadCell& c, int s) {
        c.SetLoadCellState(static_cast<cLoadCell::eLoadCellCalTestState>(s));
    };
    using tSet = void (*)(cBareLoadCell&, int);
    // Each row groups sub-states with the same outcome. Progress goes to the information text and
    // a result to a prompt, except for the exercise, whose endings are information texts too. Rows
    // with neither hold the sub-states that must stay silent.
    struct
    {
        cLoadCell::eLoadCellState state;
        tSet set;
        std::vector<int> subStates;
        const char* info;   // nullptr: none
        const char* prompt; // nullptr: none
    } const cases[] = {
        {cLoadCell::LOADCELL_ZERO, zero, {0, 1, 6}, "Zero process started.", nullptr},
        {cLoadCell::LOADCELL_ZERO, zero, {3}, nullptr, "Zero process successful."},
        {cLoadCell::LOADCELL_ZERO, zero, {4}, nullptr, "Zero process failed."},
        {cLoadCell::LOADCELL_ZERO, zero, {2, 5, 9}, nullptr, nullptr},
        {cLoadCell::LOADCELL_SPAN, span, {0, 1, 2, 3}, "Span process started.", nullptr},
        {cLoadCell::LOADCELL_SPAN, span, {6}, nullptr, "Span process successful."},
        {cLoadCell::LOADCELL_SPAN, span, {7}, nullptr, "Span process failed."},
        {cLoadCell::LOADCELL_SPAN, span, {5, 8, 12}, nullptr, nullptr},
        {cLoadCell::LOADCELL_EXERCISE, exercise, {0, 1}, "Exercise Load Cell process started.", nullptr},
        {cLoadCell::LOADCELL_EXERCISE, exercise, {4}, "Removing Internal Weight from Platform", nullptr},
        {cLoadCell::LOADCELL_EXERCISE, exercise, {6}, "Loadcell exercise aborted.", nullptr},
        {cLoadCell::LOADCELL_EXERCISE, exercise, {7}, "Loadcell exercise complete.", nullptr},
        {cLoadCell::LOADCELL_EXERCISE, exercise, {8}, "Loadcell exercise failed to complete.", nullptr},
        {cLoadCell::LOADCELL_EXERCISE, exercise, {2, 5, 9}, nullptr, nullptr},
        {cLoadCell::LOADCELL_TARE, tare, {0, 1, 2, 3, 8}, "Tare process started.", nullptr},
        {cLoadCell::LOADCELL_TARE, tare, {5}, nullptr, "Tare process successful."},
        {cLoadCell::LOADCELL_TARE, tare, {6}, nullptr, "Tare process failed."},
        {cLoadCell::LOADCELL_TARE, tare, {4, 7, 10}, nullptr, nullptr},
        {cLoadCell::LOADCELL_CAL_TEST, calTest, {0, 1, 2, 7}, "Cal Test process started.", nullptr},
        {cLoadCell::LOADCELL_CAL_TEST, calTest, {4}, nullptr, "Cal Test process successful."},
        {cLoadCell::LOADCELL_CAL_TEST, calTest, {5}, nullptr, "Cal Test process failed."},
        {cLoadCell::LOADCELL_CAL_TEST, calTest, {3, 6, 8}, nullptr, nullptr},
    };
    for (const auto& c : cases)
        for (int sub : c.subStates)
        {
            Clear();
            // Back to the menu before each sub-state, so the check at the end proves that this
            // call brought the panel up.
            cObjects::currentInput = Ui::INPUT_MENU;
            cell.SetLoadCellState(c.state);
            c.set(cell, sub);
            messages.Update(cell, instrument, true);
            const std::string name = "state " + std::to_string(c.state) + " sub-state " + std::to_string(sub);
            // Whole lists are compared, so a second or a repeated text fails as well as a missing
            // one.
            EXPECT_EQ(infos, c.info ? std::vector<std::string>{c.info} : std::vector<std::string>{}) << name;
            EXPECT_EQ(prompts, c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{}) << name;
            // Holds for the silent sub-states too: the panel belongs to the activity, not to a
            // text.
            EXPECT_EQ(cObjects::currentInput, Ui::INPUT_INFORMATION) << name;
        }

    // The reading loop and offline say nothing and keep the panel.
    for (cLoadCell::eLoadCellState quiet : {cLoadCell::LOADCELL_UPDATE, cLoadCell::LOADCELL_OFFLINE})
    {
        Clear();
        // The menu must survive here, unlike in the activities above, or the panel would come up
        // while the cell just delivers readings.
        cObjects::currentInput = Ui::INPUT_MENU;
        cell.SetLoadCellState(quiet);
        messages.Update(cell, instrument, true);
        EXPECT_TRUE(infos.empty() && prompts.empty()) << quiet;
        EXPECT_EQ(cObjects::currentInput, Ui::INPUT_MENU) << quiet;
    }
}

TEST_F(LoadCellMessages, OnlyAZeroSuccessStartsTheTimeSinceZeroAgain)
{
    // Taken from the manager before any zero, so the test doesn't depend on how that condition is
    // written.
    const std::string never = instrument.getCurrentTimeSinceZeroInIsoFormat();
    cell.SetLoadCellState(cLoadCell::LOADCELL_ZERO);
    cell.SetLoadCellState(cLoadCell::ZERO_FAIL);
    messages.Update(cell, instrument, true);
    instrument.incrementUptime(90);
    EXPECT_EQ(instrument.getCurrentTimeSinceZeroInIsoFormat(), never) << "a failed zero";
    cell.SetLoadCellState(cLoadCell::ZERO_SUCCESS);
    messages.Update(cell, instrument, true);
    // 90 seconds after the success read as 1 minute 30. The 90 from before must not count;
    // together they would give 3 minutes.
    instrument.incrementUptime(90);
    EXPECT_EQ(instrument.getCurrentTimeSinceZeroInIsoFormat(), "00:00:01:30");
}

TEST_F(LoadCellMessages, ASpanAsksForTheModulesMassAndAnExerciseCountsDown)
{
    cell.SetLoadCellState(cLoadCell::LOADCELL_SPAN);
    cell.SetLoadCellState(cLoadCell::SPAN_STACK_WEIGHT);
    // The mass is shown on its own line exactly as it was given, sign, decimals and unit included.
    ASSERT_TRUE(cell.SetRequestedMass("+ 5000.00 g"));
    messages.Update(cell, instrument, true);
    EXPECT_EQ(LastInfo(), "Please stack weight :\n+ 5000.00 g");

    cPacedClock clock;
    // The clock is put in place before the dwell starts, so its start and the time left are
    // measured on the same clock and the count doesn't depend on the speed of the test.
    const cScopedClock scoped(clock);
    cell.setExerciseSeconds(42);
    cell.StartDwell();
    cell.SetLoadCellState(cLoadCell::LOADCELL_EXERCISE);
    cell.SetLoadCellState(cLoadCell::EXERCISE_DWELL);
    Clear();
    messages.Update(cell, instrument, true);
    EXPECT_EQ(infos, std::vector<std::string>{"Internal Weight On Platform"});
    // The countdown goes to the status line, apart from the information text, so it can change
    // without that text being replaced.
    EXPECT_EQ(statuses, std::vector<std::string>{"Time Remaining : 42"});
}

TEST_F(LoadCellMessages, AnErrorCodeShowsItsTextAfterTheStatesOwn)
{
    // Pairs each code with its text. The numbers without a name, such as 21, 23 and 27, lie
    // between known codes or outside them and must add nothing, not even an empty text.
    const struct
    {
        int code;
        const char* text; // nullptr: nothing
    } cases[] = {
        {0, nullptr},
        {cLoadCell::ERR_LC_ZERO_NOT_PERFORMED, "Zero not performed."},
        {cLoadCell::ERR_LC_ZERO_UPPER_EXCEEDED, "Zero upper limit exceeded."},
        {cLoadCell::ERR_LC_ZERO_LOWER_EXCEEDED, "Zero lower limit exceeded."},
        {cLoadCell::ERR_LC_ZERO_PROCESS_TIMEOUT, "Zero process timeout."},
        {cLoadCell::ERR_LC_ZERO_FAILED, "Zero failed. Loadcell error."},
        {cLoadCell::ERR_LC_SPAN_NOT_STARTED, "Span process not started."},
        {cLoadCell::ERR_LC_SPAN_PROCESS_ERROR, "Span process error."},
        {cLoadCell::ERR_LC_SPAN_PROCESS_ABORTED, "Span process aborted."},
        {cLoadCell::ERR_LC_SPAN_PROCESS_TIMEOUT, "Span process timeout."},
        {cLoadCell::ERR_LC_SPAN_FAILED, "Span failed. Loadcell error."},
        {cLoadCell::ERR_LC_TARE_NOT_EXECUTED, "Tare not performed."},
        {cLoadCell::ERR_LC_TARE_UPPER_EXCEEDED, "Tare upper limit exceeded."},
        {cLoadCell::ERR_LC_TARE_LOWER_EXCEEDED, "Tare lower limit exceeded."},
        {cLoadCell::ERR_LC_TARE_PROCESS_TIMEOUT, "Tare process timeout."},
        {cLoadCell::ERR_LC_TARE_FAILED, "Tare failed. Loadcell error."},
        {cLoadCell::ERR_LC_CAL_TEST_NOT_EXECUTED, "Cal Test not performed."},
        {cLoadCell::ERR_LC_CAL_TEST_IMPOSSIBLE, "Cal Test not possible."},
        {cLoadCell::ERR_LC_CAL_TEST_CANCELLED, "Cal Test aborted."},
        {cLoadCell::ERR_LC_CAL_TEST_PROCESS_TIMEOUT, "Cal Test process timeout."},
        {cLoadCell::ERR_LC_CAL_TEST_FAILED, "Cal Test failed. Loadcell error."},
        {21, nullptr},
        {cLoadCell::ERR_LC_EXERCISE_NOT_STARTED, "Exercise process not started."},
        {23, nullptr},
        {cLoadCell::ERR_LC_EXERCISE_PROCESS_TIMEOUT, "Exercise process timeout."},
        {cLoadCell::ERR_LC_EXERCISE_PROCESS_ERROR, "Exercise process error."},
        {cLoadCell::ERR_LC_EXERCISE_FAILED, "Exercise failed. Loadcell error."},
        {27, nullptr},
        {109, nullptr},
        {-1, nullptr},
    };
    for (const auto& c : cases)
    {
        // A tare under way: its own text first, then the code's.
        Clear();
        cell.SetLoadCellState(cLoadCell::LOADCELL_TARE);
        cell.SetLoadCellState(cLoadCell::TARE_WAIT_SET);
        // Set for each case, zero included, so the code of the case before doesn't linger.
        cell.SetError(c.code);
        messages.Update(cell, instrument, true);
        // The order is part of the check: the activity's text comes first and the error's second,
        // so the error is the one left on the panel.
        std::vector<std::string> expected{"Tare process started."};
        if (c.text != nullptr)
            expected.push_back(c.text);
        EXPECT_EQ(infos, expected) << c.code;
        // Also in the reading loop, on every call while it stays.
        Clear();
        cell.SetLoadCellState(cLoadCell::LOADCELL_UPDATE);
        messages.Update(cell, instrument, true);
        // The second call shows that reporting a code doesn't use it up: two calls give two texts,
        // or none for a code without one.
        messages.Update(cell, instrument, true);
        EXPECT_EQ(infos.size(), c.text != nullptr ? 2u : 0u) << c.code;
    }
}
