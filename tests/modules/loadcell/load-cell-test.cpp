/*
 * Checks the load cell base class by driving it through a subclass whose activities record the
 * call and then start the base's own state machine. A fixture gives each test a controlled clock,
 * a temporary root, a recording display and a cell built on first use, so a test can prepare the
 * settings store before the constructor reads it. Tests put the cell in a state, call or poll it,
 * and compare the state, the error and the stored texts. Closing the store and building a new
 * object stands for a program restart, which separates what is held in memory from what was
 * written. Several getters change state when read, so the order of the calls in a test is part of
 * what it checks.
 */
#include "instrument/modules/loadcell/display-update.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/option.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/string-cvt.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/fault-vfs.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using LC = cLoadCell;

// A driver that plays the module's part from the test, and records which activities were
// asked for.
class cTestLoadCell : public cBareLoadCell
{
public:
    // Each override hands its Begin function to Call instead of calling it directly, so the
    // attempt is recorded and the test can refuse it before the state machine is touched.
    bool zero() override { return Call("zero", [this] { return BeginZero(); }); }
    bool span() override { return Call("span", [this] { return BeginSpan(); }); }
    // The recorded name carries the argument, so a test can tell a tare that sets from one that
    // clears.
    bool tare(bool set) override { return Call(set ? "tare(set)" : "tare(clear)", [=] { return BeginTare(set); }); }
    bool cal_test() override { return Call("cal_test", [this] { return BeginCalTest(); }); }
    bool exercise() override { return Call("exercise", [this] { return BeginExercise(); }); }

    // The module's side.
    void SetStable(int code) { stable = code; }
    // These setters write base class fields directly, with no check and no state change, the way a
    // reply from a module would arrive.
    void SetFound(bool value) { found = value; }
    void SetError(int code) { error = code; }
    void SetReadingUnit(MassUnits unit) { readingUnit = unit; }
    void SetTareMass(double kg) { tareMass = Mass(kg, KILOGRAMS); }
    void SetCalTestMass(double kg) { calTestMass = Mass(kg, KILOGRAMS); }
    void StartExerciseTimer() { exerciseTimer.Start(); }
    // Passes on the base's verdict, so a test sees whether the text was taken or refused.
    bool SerialNumber(const std::string& text) { return SetSerialNumberText(text); }
    bool RequestedMass(const std::string& text) { return SetRequestedMassText(text); }
    // A finished activity as a driver leaves it: the result copied for the remote interface.
    void FinishZero(eLoadCellZeroState result) { remoteZeroState = result; }
    // Only the remote copy is written. The activity's own sub-state stays as it was, so the remote
    // getters can be tested apart from the polling that ends an activity.
    void FinishSpan(eLoadCellSpanState result) { remoteSpanState = result; }
    void FinishExercise(eLoadCellExerciseState result) { remoteExerciseState = result; }
    void FinishTare(eLoadCellTareState result) { remoteTareState = result; }
    // A reference to the live queue, so its size and front follow later inserts and removals.
    const std::deque<eLoadCellState>& Queue() const { return queuedStates; }

    // Activities the next calls refuse, as a module that is not ready would.
    int refuseNext = 0;
    // Every attempt in order, refused ones included. It grows over the life of the cell, so a test
    // that reuses one cell clears it between cases.
    std::vector<std::string> calls;

private:
    // Records first and decides second. A refusal from refuseNext returns before begin runs,
    // leaving the cell's state untouched, while a refusal by begin itself comes back through the
    // last line. Both leave a name in calls, so the list counts attempts and not successful
    // starts.
    template <typename F>
    bool Call(const std::string& name, F begin)
    {
        calls.push_back(name);
        if (refuseNext > 0)
        {
            // Counts down so that the refusals end by themselves: with refuseNext at 1 the first
            // call fails and the next one reaches begin.
            --refuseNext;
            return false;
        }
        return begin();
    }
};

// Keeps each refresh request with its value, so a test can check both how many were made and that
// they asked for an update.
class cRecordingDisplay : public cDisplayUpdate
{
public:
    void setUpdateDisplay(bool update) override { requests.push_back(update); }
    std::vector<bool> requests;
};

// The shared set-up. The cell is not built here, because many tests depend on what the store holds
// or whether it can be opened at the moment of construction.
class LoadCell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store and the radix are process-wide, so both are put back to a known condition
        // before a test as well as after it. An earlier test may have left the store open on
        // another root.
        cPowerOn::CloseDatabase();
        cStringCvt::SetRadix(".");
    }
    void TearDown() override
    {
        // The cell goes before the store is closed, and both go while the clock, the root and the
        // display are still in place. Left to the member destructors, the store would still be
        // open when the temporary root disappears.
        cell.reset();
        cPowerOn::CloseDatabase();
        cStringCvt::SetRadix(".");
    }

    // Builds the cell on the first call and returns the same one afterwards, so repeated calls
    // within a test share state until Restart or a reset of the pointer.
    cTestLoadCell& Cell()
    {
        if (!cell)
            cell = std::make_unique<cTestLoadCell>();
        return *cell;
    }
    // The program stopped and started again: the store closed, a new object built from it.
    cTestLoadCell& Restart()
    {
        // Destroys the old object, so references obtained earlier from Cell, Reading or Restart
        // dangle from here on. Tests that compare across a restart copy the values out first.
        cell.reset();
        cPowerOn::CloseDatabase();
        return Cell();
    }
    // A cell in the reading loop, the state from which activities can start. On a cell that
    // already exists it only forces the state back; the queue and the recorded calls are kept.
    cTestLoadCell& Reading()
    {
        cTestLoadCell& c = Cell();
        c.SetLoadCellState(LC::LOADCELL_UPDATE);
        // Reading the change flag clears it, so a later true comes from what the test does and not
        // from this preparation.
        c.getStateChange();
        return c;
    }
    // Reads the store rather than the cell, which shows what was really written. The marker text
    // keeps a key that was never written apart from one holding an empty text.
    static std::string Stored(ePowerOn key)
    {
        std::string text;
        return cPowerOn::RestoreStoredText(key, &text) ? text : "<never stored>";
    }
    static double StoredDouble(ePowerOn key)
    {
        // No test expects this start value, so a parse that leaves the variable alone shows up as
        // a mismatch instead of passing as zero.
        double value = -999.0;
        PowerOnParseDouble(Stored(key), &value);
        return value;
    }

    // The order of these members matters. Each scoped installer follows the object it refers to,
    // so it is destroyed before it, and the cell comes last so that it is the first to go.
    cTestClock clock;
    cScopedClock scopedClock{clock};
    cTempRoot root;
    cRecordingDisplay display;
    cScopedDisplayUpdate scopedDisplay{display};
    std::unique_ptr<cTestLoadCell> cell;
};

// Joins with single spaces: "zero" and "cal_test" give "zero cal_test". An empty list gives an
// empty text, which is how the queue test expresses that no operation was called.
std::string Join(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " ") + item;
    return text;
}
} // namespace

// The numbers are what the remote interface and the screens compare against; the names are
// close to the error register's, so a qualified name is pinned to its number here.
TEST(LoadCellError, NumbersAndTexts)
{
    // The code column uses the enumerator and the number column a literal, so renumbering the
    // enumeration breaks the test even if the texts move along with it.
    struct
    {
        int code;
        int number;
        const char* text;
    } const cases[] = {
        {LC::ERR_LC_NONE, 0, ""},
        {LC::ERR_LC_ZERO_NOT_PERFORMED, 1, "Zero not performed."},
        {LC::ERR_LC_ZERO_UPPER_EXCEEDED, 2, "Zero upper limit exceeded."},
        {LC::ERR_LC_ZERO_LOWER_EXCEEDED, 3, "Zero lower limit exceeded."},
        {LC::ERR_LC_ZERO_PROCESS_TIMEOUT, 4, "Zero process timeout."},
        {LC::ERR_LC_ZERO_FAILED, 5, "Zero failed. Loadcell error."},
        {LC::ERR_LC_SPAN_NOT_STARTED, 6, "Span process not started."},
        {LC::ERR_LC_SPAN_PROCESS_ERROR, 7, "Span process error."},
        {LC::ERR_LC_SPAN_PROCESS_ABORTED, 8, "Span process aborted."},
        {LC::ERR_LC_SPAN_PROCESS_TIMEOUT, 9, "Span process timeout."},
        {LC::ERR_LC_SPAN_FAILED, 10, "Span failed. Loadcell error."},
        {LC::ERR_LC_TARE_NOT_EXECUTED, 11, "Tare not performed."},
        {LC::ERR_LC_TARE_UPPER_EXCEEDED, 12, "Tare upper limit exceeded."},
        {LC::ERR_LC_TARE_LOWER_EXCEEDED, 13, "Tare lower limit exceeded."},
        {LC::ERR_LC_TARE_PROCESS_TIMEOUT, 14, "Tare process timeout."},
        {LC::ERR_LC_TARE_FAILED, 15, "Tare failed. Loadcell error."},
        {LC::ERR_LC_CAL_TEST_NOT_EXECUTED, 16, "Cal Test not performed."},
        {LC::ERR_LC_CAL_TEST_IMPOSSIBLE, 17, "Cal Test not possible."},
        {LC::ERR_LC_CAL_TEST_CANCELLED, 18, "Cal Test aborted."},
        {LC::ERR_LC_CAL_TEST_PROCESS_TIMEOUT, 19, "Cal Test process timeout."},
        {LC::ERR_LC_CAL_TEST_FAILED, 20, "Cal Test failed. Loadcell error."},
        {LC::ERR_LC_EXERCISE_NOT_STARTED, 22, "Exercise process not started."},
        {LC::ERR_LC_EXERCISE_PROCESS_TIMEOUT, 24, "Exercise process timeout."},
        {LC::ERR_LC_EXERCISE_PROCESS_ERROR, 25, "Exercise process error."},
        {LC::ERR_LC_EXERCISE_FAILED, 26, "Exercise failed. Loadcell error."},
        // No text: the unused numbers, the first beyond the table, and nonsense.
        {21, 21, ""},
        {23, 23, ""},
        {27, 27, ""},
        {-1, -1, ""},
        {1000, 1000, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.code, c.number);
        // The comparison is by content, and a null pointer does not equal an empty text. Numbers
        // without a message must therefore return "" and not null.
        EXPECT_STREQ(LC::GetErrorText(c.code), c.text) << c.number;
    }
}

TEST_F(LoadCell, ErrorStringFollowsTheErrorCode)
{
    cTestLoadCell& c = Cell();
    c.SetError(LC::ERR_LC_TARE_FAILED);
    // The number and the text are both derived from the one stored code, so setting the code alone
    // is enough to change both.
    EXPECT_EQ(c.getError(), 15);
    EXPECT_STREQ(c.getErrorString(), "Tare failed. Loadcell error.");
}

TEST_F(LoadCell, InitializationAndTypeTexts)
{
    cTestLoadCell& c = Cell();
    // Some neighbouring steps share a text, so the text cannot be used to tell the steps apart.
    // The last two rows cast values that must give an empty text instead of reading outside a
    // table.
    const std::vector<std::pair<LC::eInitializeState, const char*>> steps = {
        {LC::INIT_START, "Sending load cell initial query"},
        {LC::INIT_SETTLE, "Sending load cell initial query"},
        {LC::INIT_WAIT_RESPONSE, "Waiting for load cell response"},
        {LC::INIT_WAIT_RESPONSE_RETRY, "Waiting for load cell response"},
        {LC::INIT_SEND_ID, "Sending id query"},
        {LC::INIT_WAIT_ID, "Waiting for id response"},
        {LC::INIT_NOT_FOUND, "Load cell not found"},
        {LC::INIT_SET_MODE, "Setting mode"},
        {LC::INIT_READ_MODE, "Reading mode"},
        {LC::INIT_SET_ZERO, "Setting zero"},
        {LC::INIT_WAIT_ZERO, "Waiting zero response"},
        {LC::INIT_WRITE_PARAMETERS, "Writing parameters"},
        {LC::INIT_SET_UNITS, "Setting units"},
        {LC::INIT_READ_UNITS, "Reading units response"},
        {LC::INIT_CONFIGURE_CAL, "Configuring internal calibration"},
        {LC::INIT_WAIT_CAL, "Waiting internal calibration response"},
        {LC::INIT_WAIT_CAL_RESPONSE, "Waiting internal calibration response"},
        {LC::INIT_COMPLETE, "Complete"},
        {LC::INIT_DONE, ""},
        {static_cast<LC::eInitializeState>(22), ""},
        {static_cast<LC::eInitializeState>(-1), ""},
    };
    for (const auto& step : steps)
    {
        // SetLoadCellState is overloaded on the enumeration type. Passing an initialisation step
        // sets that sub-state, which is why the out-of-range rows need a cast to the right type.
        c.SetLoadCellState(step.first);
        EXPECT_STREQ(c.getInitializeStateString(), step.second) << step.first;
    }

    // The found flag takes precedence: a known type that was not found still reads as not present,
    // and so does a found module whose type is none or unknown.
    struct
    {
        bool found;
        eLoadCellType type;
        const char* text;
    } const types[] = {
        {false, LOADCELL_METTLER, "NOT PRESENT"},   {false, LOADCELL_SARTORIUS, "NOT PRESENT"},
        {true, LOADCELL_METTLER, "METTLER"},        {true, LOADCELL_SARTORIUS, "SARTORIUS"},
        {true, LOADCELL_NONE, "NOT PRESENT"},       {true, static_cast<eLoadCellType>(9), "NOT PRESENT"},
    };
    for (const auto& t : types)
    {
        c.SetFound(t.found);
        c.setLoadCellType(t.type);
        EXPECT_STREQ(c.getTypeString(), t.text) << t.found << " " << t.type;
    }
}

TEST_F(LoadCell, StartsInitialisingWithEveryResultAtRest)
{
    cTestLoadCell& c = Cell();
    EXPECT_EQ(c.getState(), LC::LOADCELL_INITIALIZE);
    EXPECT_EQ(c.getInitializeState(), LC::INIT_START);
    EXPECT_TRUE(c.getStateChange()) << "the first state is a change the instrument manager sees";
    // The second read is false because the first one consumed the flag. A caller that polls it
    // twice in one pass would lose the change.
    EXPECT_FALSE(c.getStateChange());
    EXPECT_EQ(c.getLoadCellType(), LOADCELL_NONE);
    EXPECT_FALSE(c.isFound());
    EXPECT_EQ(c.getRemoteZeroState(), LC::ZERO_DONE);
    EXPECT_EQ(c.getRemoteSpanState(), LC::SPAN_DONE);
    EXPECT_EQ(c.getRemoteExerciseState(), LC::EXERCISE_DONE);
    EXPECT_EQ(c.getRemoteTareState(), LC::TARE_DONE);
    EXPECT_EQ(c.getExerciseSeconds(), 120u);
    EXPECT_DOUBLE_EQ(c.getRangeMax().get_double(KILOGRAMS), 10.0);
    EXPECT_DOUBLE_EQ(c.getLinearity().getRangeMax(), 10.0);
    // Eleven points over 0 to 10 kg put one point at each whole kilogram, which makes ten
    // segments. Later tests rely on this, for instance when they take segment 4 as 4 to 5 kg.
    EXPECT_EQ(c.getLinearity().getNumPoints(), 11u);
    EXPECT_TRUE(c.getLinearity().getReadingBothDirection());
    EXPECT_FALSE(c.getLinearity().getReferenceBothDirection());
    EXPECT_FALSE(c.getUpdateNextStable());
}

TEST_F(LoadCell, ActivitiesStartOnlyFromTheReadingLoop)
{
    // Each row pairs a way to start an activity with the state and the sub-state it must lead to.
    // The two tare rows share a state and differ in the first sub-state, which carries whether the
    // tare is set or cleared.
    struct
    {
        const char* name;
        std::function<bool(cTestLoadCell&)> start;
        LC::eLoadCellState state;
        std::function<int(cTestLoadCell&)> subState;
        int startValue;
    } const activities[] = {
        {"zero", [](cTestLoadCell& c) { return c.zero(); }, LC::LOADCELL_ZERO,
         [](cTestLoadCell& c) { return int(c.getZeroState()); }, LC::ZERO_START},
        {"span", [](cTestLoadCell& c) { return c.span(); }, LC::LOADCELL_SPAN,
         [](cTestLoadCell& c) { return int(c.getSpanState()); }, LC::SPAN_START},
        {"exercise", [](cTestLoadCell& c) { return c.exercise(); }, LC::LOADCELL_EXERCISE,
         [](cTestLoadCell& c) { return int(c.getExerciseState()); }, LC::EXERCISE_START},
        {"tare set", [](cTestLoadCell& c) { return c.tare(true); }, LC::LOADCELL_TARE,
         [](cTestLoadCell& c) { return int(c.getTareState()); }, LC::TARE_START_ON},
        {"tare clear", [](cTestLoadCell& c) { return c.tare(false); }, LC::LOADCELL_TARE,
         [](cTestLoadCell& c) { return int(c.getTareState()); }, LC::TARE_START_OFF},
        {"cal test", [](cTestLoadCell& c) { return c.cal_test(); }, LC::LOADCELL_CAL_TEST,
         [](cTestLoadCell& c) { return int(c.getCalTestState()); }, LC::CALTEST_START},
    };
    cTestLoadCell& c = Cell();
    for (const auto& a : activities)
    {
        // Walks through the main states by number, so it relies on the enumeration running without
        // gaps from initialising to offline.
        for (int from = LC::LOADCELL_INITIALIZE; from <= LC::LOADCELL_OFFLINE; ++from)
        {
            // Forces the state without going through any rule, so whatever the previous round
            // started has no effect on this one.
            c.SetLoadCellState(static_cast<LC::eLoadCellState>(from));
            // An error is planted so that the two outcomes differ: a start must clear it, and a
            // refusal must leave it as the report of the earlier activity.
            c.SetError(LC::ERR_LC_ZERO_FAILED);
            // Forcing the state may itself raise the change flag. Clearing it here makes the check
            // below answer for the start alone.
            c.getStateChange();
            const bool started = a.start(c);
            if (from == LC::LOADCELL_UPDATE)
            {
                EXPECT_TRUE(started) << a.name;
                EXPECT_EQ(c.getState(), a.state) << a.name;
                EXPECT_EQ(a.subState(c), a.startValue) << a.name;
                EXPECT_EQ(c.getError(), LC::ERR_LC_NONE) << a.name << ": a new activity clears the last error";
                EXPECT_TRUE(c.getStateChange()) << a.name;
            }
            else
            {
                EXPECT_FALSE(started) << a.name << " from state " << from;
                // A refusal has no side effects: the state, the error and the change flag are all
                // as before, so a caller can simply try again later.
                EXPECT_EQ(c.getState(), from) << a.name;
                EXPECT_EQ(c.getError(), LC::ERR_LC_ZERO_FAILED) << a.name << " from state " << from;
                EXPECT_FALSE(c.getStateChange()) << a.name << " from state " << from;
            }
        }
    }
}

TEST_F(LoadCell, AnActivityEndsWhenItsDoneValueIsPolled)
{
    // The setters take an int so that all activities fit one table. The cast inside each picks the
    // SetLoadCellState overload for that activity's sub-state.
    struct
    {
        const char* name;
        LC::eLoadCellState state;
        std::function<void(cTestLoadCell&, int)> setSub;
        std::function<int(cTestLoadCell&)> get;
        int done;
        int running;
    } const activities[] = {
        {"zero", LC::LOADCELL_ZERO,
         [](cTestLoadCell& c, int v) { c.SetLoadCellState(static_cast<LC::eLoadCellZeroState>(v)); },
         [](cTestLoadCell& c) { return int(c.getZeroState()); }, LC::ZERO_DONE, LC::ZERO_SUCCESS},
        {"span", LC::LOADCELL_SPAN,
         [](cTestLoadCell& c, int v) { c.SetLoadCellState(static_cast<LC::eLoadCellSpanState>(v)); },
         [](cTestLoadCell& c) { return int(c.getSpanState()); }, LC::SPAN_DONE, LC::SPAN_CHECK_STATUS},
        {"exercise", LC::LOADCELL_EXERCISE,
         [](cTestLoadCell& c, int v) { c.SetLoadCellState(static_cast<LC::eLoadCellExerciseState>(v)); },
         [](cTestLoadCell& c) { return int(c.getExerciseState()); }, LC::EXERCISE_DONE, LC::EXERCISE_DWELL},
        {"tare", LC::LOADCELL_TARE,
         [](cTestLoadCell& c, int v) { c.SetLoadCellState(static_cast<LC::eLoadCellTareState>(v)); },
         [](cTestLoadCell& c) { return int(c.getTareState()); }, LC::TARE_DONE, LC::TARE_FAIL},
        {"cal test", LC::LOADCELL_CAL_TEST,
         [](cTestLoadCell& c, int v) { c.SetLoadCellState(static_cast<LC::eLoadCellCalTestState>(v)); },
         [](cTestLoadCell& c) { return int(c.getCalTestState()); }, LC::CALTEST_DONE, LC::CALTEST_PASS},
    };
    cTestLoadCell& c = Cell();
    for (const auto& a : activities)
    {
        // Done while already reading: nothing changes.
        c.SetLoadCellState(LC::LOADCELL_UPDATE);
        // The sub-state is put to done while the main state is already reading. Polling must not
        // report a change, or the instrument manager would see the end of an activity that did not
        // run.
        a.setSub(c, a.done);
        c.getStateChange();
        EXPECT_EQ(a.get(c), a.done) << a.name;
        EXPECT_EQ(c.getState(), LC::LOADCELL_UPDATE) << a.name;
        EXPECT_FALSE(c.getStateChange()) << a.name;

        // Still running: the activity stays.
        c.SetLoadCellState(a.state);
        a.setSub(c, a.running);
        // Polling a sub-state other than done has no effect on the main state, even for a result
        // such as success or fail. The driver still has to move on to done.
        EXPECT_EQ(a.get(c), a.running) << a.name;
        EXPECT_EQ(c.getState(), a.state) << a.name;

        // Done during the activity: back to reading, and the change is seen.
        a.setSub(c, a.done);
        // Clears the flag between setting done and polling it. The change seen below can then only
        // come from the getter, which shows that the getter performs the transition.
        c.getStateChange();
        EXPECT_EQ(a.get(c), a.done) << a.name;
        EXPECT_EQ(c.getState(), LC::LOADCELL_UPDATE) << a.name;
        EXPECT_TRUE(c.getStateChange()) << a.name;

        // Another activity's done value does not end this one.
        c.SetLoadCellState(a.state == LC::LOADCELL_ZERO ? LC::LOADCELL_SPAN : LC::LOADCELL_ZERO);
        // The sub-state is still done from the step above, but the main state now belongs to
        // another activity. The getter must compare the main state with its own before returning
        // to reading, otherwise polling an idle activity would cut off the one in progress.
        const LC::eLoadCellState other = c.getState();
        EXPECT_EQ(a.get(c), a.done);
        EXPECT_EQ(c.getState(), other) << a.name;
    }
}

TEST_F(LoadCell, RemoteResultsAreReportedOnce)
{
    // The remote getters hand over a finished result once and then fall back to done. The resets
    // column marks the exception: a tare result stays readable until it is overwritten.
    struct
    {
        const char* name;
        std::function<void(cTestLoadCell&, int)> finish;
        std::function<int(cTestLoadCell&)> get;
        int success, failure, running, done;
        bool resets;
    } const results[] = {
        {"zero", [](cTestLoadCell& c, int v) { c.FinishZero(static_cast<LC::eLoadCellZeroState>(v)); },
         [](cTestLoadCell& c) { return int(c.getRemoteZeroState()); }, LC::ZERO_SUCCESS, LC::ZERO_FAIL,
         LC::ZERO_WAIT_REPLY, LC::ZERO_DONE, true},
        {"span", [](cTestLoadCell& c, int v) { c.FinishSpan(static_cast<LC::eLoadCellSpanState>(v)); },
         [](cTestLoadCell& c) { return int(c.getRemoteSpanState()); }, LC::SPAN_SUCCESS, LC::SPAN_FAIL,
         LC::SPAN_STACK_WEIGHT, LC::SPAN_DONE, true},
        {"exercise",
         [](cTestLoadCell& c, int v) { c.FinishExercise(static_cast<LC::eLoadCellExerciseState>(v)); },
         [](cTestLoadCell& c) { return int(c.getRemoteExerciseState()); }, LC::EXERCISE_SUCCESS, LC::EXERCISE_FAIL,
         LC::EXERCISE_START, LC::EXERCISE_DONE, true},
        {"tare", [](cTestLoadCell& c, int v) { c.FinishTare(static_cast<LC::eLoadCellTareState>(v)); },
         [](cTestLoadCell& c) { return int(c.getRemoteTareState()); }, LC::TARE_SUCCESS, LC::TARE_FAIL,
         LC::TARE_WAIT_SET, LC::TARE_DONE, false},
    };
    cTestLoadCell& c = Cell();
    for (const auto& r : results)
    {
        EXPECT_EQ(r.get(c), r.done) << r.name << " before any activity";
        for (int result : {r.success, r.failure})
        {
            r.finish(c, result);
            EXPECT_EQ(r.get(c), result) << r.name;
            // For zero, span and exercise the second read gives done. A second client polling the
            // same getter would therefore not see the result.
            EXPECT_EQ(r.get(c), r.resets ? r.done : result) << r.name << ": second read";
        }
        // A value that is neither success nor failure must survive repeated reads, since a remote
        // client polls it for as long as the activity runs.
        r.finish(c, r.running);
        EXPECT_EQ(r.get(c), r.running) << r.name;
        EXPECT_EQ(r.get(c), r.running) << r.name << ": a running copy is not reset";
    }
}

TEST_F(LoadCell, QueueHoldsFiveEntriesAndRefusesWhatItCannotStart)
{
    // The queue is filled without being drained, and the entries are all the same on purpose: four
    // in the loop and a fifth below show that equal entries are not merged.
    cTestLoadCell& c = Reading();
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(c.insertQueuedState(LC::LOADCELL_ZERO));
    EXPECT_TRUE(c.insertQueuedState(LC::LOADCELL_ZERO)) << "a duplicate of the last entry is taken";
    EXPECT_FALSE(c.insertQueuedState(LC::LOADCELL_CAL_TEST)) << "a sixth entry";
    EXPECT_EQ(c.Queue().size(), 5u);

    c.clearQueuedStates();
    // The queue was emptied first, so the refusal comes from the value being no known state and
    // not from the limit of five.
    EXPECT_FALSE(c.insertQueuedState(static_cast<LC::eLoadCellState>(8)));
    EXPECT_FALSE(c.insertQueuedState(static_cast<LC::eLoadCellState>(-1)));
    EXPECT_TRUE(c.Queue().empty());
    EXPECT_FALSE(c.nextQueuedState()) << "an empty queue";
}

TEST_F(LoadCell, QueuedActivitiesStartThroughTheirOperations)
{
    // The first three rows are states that no operation starts. Such an entry is taken off and
    // reported as handled with no call, so it cannot block the entries behind it. A queued tare
    // means setting it, as the queue has no room for an argument.
    struct
    {
        LC::eLoadCellState queued;
        const char* call; // "" when nothing is called
        LC::eLoadCellState stateAfter;
    } const cases[] = {
        {LC::LOADCELL_INITIALIZE, "", LC::LOADCELL_UPDATE},
        {LC::LOADCELL_UPDATE, "", LC::LOADCELL_UPDATE},
        {LC::LOADCELL_OFFLINE, "", LC::LOADCELL_UPDATE},
        {LC::LOADCELL_ZERO, "zero", LC::LOADCELL_ZERO},
        {LC::LOADCELL_SPAN, "span", LC::LOADCELL_SPAN},
        {LC::LOADCELL_EXERCISE, "exercise", LC::LOADCELL_EXERCISE},
        {LC::LOADCELL_TARE, "tare(set)", LC::LOADCELL_TARE},
        {LC::LOADCELL_CAL_TEST, "cal_test", LC::LOADCELL_CAL_TEST},
    };
    for (const auto& k : cases)
    {
        cTestLoadCell& c = Reading();
        // The same cell serves every case, so the calls of the previous one are dropped before the
        // new ones are compared.
        c.calls.clear();
        ASSERT_TRUE(c.insertQueuedState(k.queued));
        // A second entry waits behind the one under test. It shows that one call to
        // nextQueuedState takes exactly one entry and leaves the rest in order.
        ASSERT_TRUE(c.insertQueuedState(LC::LOADCELL_SPAN));
        EXPECT_TRUE(c.nextQueuedState()) << k.queued;
        EXPECT_EQ(Join(c.calls), k.call) << k.queued;
        EXPECT_EQ(c.getState(), k.stateAfter) << k.queued;
        ASSERT_EQ(c.Queue().size(), 1u) << k.queued << ": the entry taken, the next one waiting";
        EXPECT_EQ(c.Queue().front(), LC::LOADCELL_SPAN);
        c.clearQueuedStates();
    }
}

TEST_F(LoadCell, ARefusedQueuedActivityStaysAtTheFrontAndIsTriedAgain)
{
    cTestLoadCell& c = Reading();
    ASSERT_TRUE(c.insertQueuedState(LC::LOADCELL_ZERO));
    ASSERT_TRUE(c.insertQueuedState(LC::LOADCELL_CAL_TEST));

    // Lets the operation fail although the cell is in the reading loop, the case of a module that
    // is not ready.
    c.refuseNext = 1;
    EXPECT_FALSE(c.nextQueuedState());
    // The entry is removed only after its operation has accepted. Removing it beforehand would
    // lose the activity on a refusal.
    EXPECT_EQ(c.Queue().size(), 2u);
    EXPECT_EQ(c.getState(), LC::LOADCELL_UPDATE);

    EXPECT_TRUE(c.nextQueuedState());
    EXPECT_EQ(c.getState(), LC::LOADCELL_ZERO);

    // While the zero runs the calibration test is refused and waits its turn.
    EXPECT_FALSE(c.nextQueuedState());
    // Setting the sub-state does not end the zero by itself. The poll on the next line returns the
    // cell to reading, and without it the calibration test would be refused again.
    c.SetLoadCellState(LC::ZERO_DONE);
    c.getZeroState();
    EXPECT_TRUE(c.nextQueuedState());
    EXPECT_EQ(c.getState(), LC::LOADCELL_CAL_TEST);
    EXPECT_TRUE(c.Queue().empty());
    // Four attempts for two entries: zero refused by the test, zero started, cal_test refused
    // because the zero was running, cal_test started.
    EXPECT_EQ(Join(c.calls), "zero zero cal_test cal_test");
}

TEST_F(LoadCell, GoingOnlineOrOfflineIsRefusedWhileBusyAndEmptiesTheQueue)
{
    cTestLoadCell& c = Reading();
    ASSERT_TRUE(c.insertQueuedState(LC::LOADCELL_CAL_TEST));
    // The zero is started directly and not through the queue, so the queued calibration test is
    // still waiting when the cell becomes busy.
    ASSERT_TRUE(c.zero());
    EXPECT_FALSE(c.setOnline(false));
    EXPECT_EQ(c.getState(), LC::LOADCELL_ZERO);
    // The refused request must leave the queue alone too. Emptying it before the busy check would
    // drop the waiting activity although nothing went offline.
    EXPECT_EQ(c.Queue().size(), 1u);

    c.SetLoadCellState(LC::LOADCELL_UPDATE);
    // Moves the initialisation to its end, so that finding it at the start again below proves that
    // setOnline rewinds it.
    c.SetLoadCellState(LC::INIT_COMPLETE);
    EXPECT_TRUE(c.setOnline(false));
    EXPECT_EQ(c.getState(), LC::LOADCELL_OFFLINE);
    EXPECT_EQ(c.getInitializeState(), LC::INIT_START);
    EXPECT_TRUE(c.Queue().empty());

    EXPECT_TRUE(c.setOnline(true)) << "offline is not busy";
    // Going online leads to initialisation and not straight to reading, so the module goes through
    // its set-up again each time.
    EXPECT_EQ(c.getState(), LC::LOADCELL_INITIALIZE);
}

TEST_F(LoadCell, BusyRefusesTheStableWaitAndTheInternalSpanSwitch)
{
    cTestLoadCell& c = Cell();
    // Initialising counts as busy just as a running activity does. Both requests are refused and
    // their flags stay false, which the next checks confirm.
    EXPECT_FALSE(c.wait_next_stable()) << "initialising";
    EXPECT_FALSE(c.setIsInternalCalSpan(true));
    EXPECT_FALSE(c.getUpdateNextStable());
    EXPECT_FALSE(c.getIsInternalCalSpan());

    c.SetLoadCellState(LC::LOADCELL_UPDATE);
    EXPECT_TRUE(c.wait_next_stable());
    EXPECT_TRUE(c.getUpdateNextStable());
    EXPECT_TRUE(c.setIsInternalCalSpan(true));
    EXPECT_TRUE(c.getIsInternalCalSpan());
    // The request for a stable reading is a flag that stays up until it is reset.
    c.resetUpdateNextStable();
    EXPECT_FALSE(c.getUpdateNextStable());
}

TEST_F(LoadCell, UpdateStateWaitsForAStableReadingThenReturnsToReading)
{
    // One call makes at most one step. Waiting ends only on the stable code, so an overload keeps
    // it waiting; the stable state then lasts for a single check and returns to reading whatever
    // the code is. The reading and temperature states are left alone.
    struct
    {
        LC::eLoadCellUpdateState from;
        int stability;
        LC::eLoadCellUpdateState to;
    } const cases[] = {
        {LC::UPDATE_WAIT_STABLE, LC::STABILITY_DYNAMIC, LC::UPDATE_WAIT_STABLE},
        {LC::UPDATE_WAIT_STABLE, LC::STABILITY_OVERLOAD, LC::UPDATE_WAIT_STABLE},
        {LC::UPDATE_WAIT_STABLE, LC::STABILITY_STABLE, LC::UPDATE_STABLE},
        {LC::UPDATE_STABLE, LC::STABILITY_STABLE, LC::UPDATE_READING},
        {LC::UPDATE_STABLE, LC::STABILITY_DYNAMIC, LC::UPDATE_READING},
        {LC::UPDATE_READING, LC::STABILITY_STABLE, LC::UPDATE_READING},
        {LC::UPDATE_TEMPERATURE, LC::STABILITY_STABLE, LC::UPDATE_TEMPERATURE},
    };
    cTestLoadCell& c = Cell();
    for (const auto& k : cases)
    {
        // This overload sets the update sub-state, so each row starts from its own state and not
        // from where the previous one ended.
        c.SetLoadCellState(k.from);
        c.SetStable(k.stability);
        c.CheckUpdateState();
        EXPECT_EQ(c.getUpdateState(), k.to) << k.from << " with " << k.stability;
        EXPECT_TRUE(c.isCurrentUpdateState(k.to));
    }
}

TEST_F(LoadCell, SpanTextFollowsTheSpanAndKeepsTheLastOneBetween)
{
    cTestLoadCell& c = Cell();
    // The requested mass comes from the module as ready-made text and is placed in the stacking
    // prompt unchanged, unit included.
    ASSERT_TRUE(c.RequestedMass("5.000 kg"));
    c.SetLoadCellState(LC::LOADCELL_SPAN);
    // The rows build on each other and must stay in this order. A sub-state without a text of its
    // own repeats the last one: checking the status gives nothing in the first row but the
    // stacking prompt in the fifth, and done keeps the failure message on the screen.
    struct
    {
        LC::eLoadCellSpanState sub;
        const char* text;
    } const steps[] = {
        {LC::SPAN_CHECK_STATUS, ""}, // nothing said yet
        {LC::SPAN_START, "Span process started."},
        {LC::SPAN_IN_PROGRESS, "Span process started."},
        {LC::SPAN_STACK_WEIGHT, "Please stack weight :\n5.000 kg"},
        {LC::SPAN_CHECK_STATUS, "Please stack weight :\n5.000 kg"},
        {LC::SPAN_SUCCESS, "Span process successful."},
        {LC::SPAN_FAIL, "Span process failed."},
        {LC::SPAN_DONE, "Span process failed."},
    };
    for (const auto& s : steps)
    {
        c.SetLoadCellState(s.sub);
        EXPECT_EQ(c.getSpanStateString(), s.text) << s.sub;
    }
    // Asking for the text in the last row read the span state as done while the main state was
    // span, which ended the activity. Code that only displays the text thus also drives the state
    // machine.
    EXPECT_EQ(c.getState(), LC::LOADCELL_UPDATE) << "the text polls the span state";
}

TEST_F(LoadCell, ModuleTextsOver63BytesAreRefusedWhole)
{
    cTestLoadCell& c = Cell();
    // The longest text that fits. One byte more is refused and the old text stays, since a
    // shortened serial number would look like a valid but different one.
    const std::string longest(63, 'S');
    EXPECT_TRUE(c.SerialNumber(longest));
    EXPECT_EQ(c.getSerialNumber(), longest);
    EXPECT_FALSE(c.SerialNumber(std::string(64, 'X')));
    EXPECT_EQ(c.getSerialNumber(), longest) << "not cut, not replaced";
    // An empty text is a valid value that replaces the old one, not a request to keep it.
    EXPECT_TRUE(c.SerialNumber(""));
    EXPECT_EQ(c.getSerialNumber(), "");

    EXPECT_TRUE(c.RequestedMass("2 kg"));
    EXPECT_FALSE(c.RequestedMass(std::string(200, '9')));
    EXPECT_EQ(c.getRequestedMass(), "2 kg");
}

TEST_F(LoadCell, MassTextsInEveryDisplayUnit)
{
    // One mass in every unit: 1.23456789 kg is 1234.57 g, and at 100000 counts per kilogram it
    // rounds to 123457 counts. Each text is padded on the left to ten characters, so a column of
    // readings keeps its width when the unit changes.
    struct
    {
        MassUnits unit;
        unsigned decimals;
        const char* text;
    } const cases[] = {
        {KILOGRAMS, 5, "   1.23457"}, {GRAMS, 2, "   1234.57"}, {POUNDS, 5, "   2.72176"},
        {OUNCES, 3, "    43.548"},   {COUNTS, 0, "    123457"},
    };
    cTestLoadCell& c = Cell();
    // The linearity is still the default, with slope 1 and intercept 0. That is why the corrected
    // and the uncorrected text can be compared with the same expected value below.
    c.SetLoadCellMass(1.23456789);
    c.SetTareMass(1.23456789);
    for (const auto& k : cases)
    {
        EXPECT_TRUE(c.setUnits(k.unit));
        EXPECT_EQ(c.getMassDecpt(), k.decimals) << k.unit;
        EXPECT_EQ(c.getMassString(), k.text) << k.unit;
        EXPECT_EQ(c.getMassWithoutLinearityString(), k.text) << k.unit;
        EXPECT_EQ(c.getTareMassString(), k.text) << k.unit;
        // The unit is stored as its enumeration number, so renumbering the units would change the
        // meaning of settings already on a card.
        EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_MASS_UNITS), std::to_string(k.unit));
    }

    // The display unit is counts at this point, left by the last row. 0.0123 kg is 12.3 g and
    // shows as 12 in a field of eight characters.
    c.SetCalTestMass(0.0123);
    EXPECT_EQ(c.getCalTestMassString(), "      12") << "grams without decimals whatever the display unit";

    // The radix is looked up when the text is made, so a language change shows at once without a
    // new mass. TearDown puts the point back for the following tests.
    cStringCvt::SetRadix(",");
    ASSERT_TRUE(c.setUnits(KILOGRAMS));
    EXPECT_EQ(c.getMassString(), "   1,23457") << "the display language's radix";
}

TEST_F(LoadCell, AnUnsupportedUnitIsRefused)
{
    cTestLoadCell& c = Cell();
    ASSERT_TRUE(c.setUnits(GRAMS));
    // The values just outside the valid range of 1 to 5, and a negative one. A refusal leaves the
    // unit, the decimals and the stored value together as they were, so they cannot disagree.
    for (int unit : {0, 6, -1})
    {
        EXPECT_FALSE(c.setUnits(static_cast<MassUnits>(unit))) << unit;
        EXPECT_EQ(c.getUnits(), GRAMS);
        EXPECT_EQ(c.getMassDecpt(), 2u);
        EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_MASS_UNITS), "2");
    }
    EXPECT_STREQ(c.getUnitsString(), "grams");
}

TEST_F(LoadCell, AStoredUnitOutsideOneToFiveShowsKilogramsWithoutStoring)
{
    // Out-of-range numbers and a text that is no number fall back to kilograms with five decimals.
    // The valid rows show that a good value is taken over together with its decimals.
    struct
    {
        const char* stored;
        MassUnits unit;
        unsigned decimals;
        const char* oneKilogram;
    } const cases[] = {
        {"0", KILOGRAMS, 5, "   1.00000"},  {"6", KILOGRAMS, 5, "   1.00000"}, {"99", KILOGRAMS, 5, "   1.00000"},
        {"x", KILOGRAMS, 5, "   1.00000"},  {"3", POUNDS, 5, "   2.20462"},   {"4", OUNCES, 3, "    35.274"},
        {"5", COUNTS, 0, "    100000"},
    };
    cPowerOn store;
    for (const auto& k : cases)
    {
        ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_MASS_UNITS, std::string(k.stored)));
        // The stored unit is read when the object is built, so each case needs a new one.
        cTestLoadCell& c = Restart();
        EXPECT_EQ(c.getUnits(), k.unit) << k.stored;
        EXPECT_EQ(c.getMassDecpt(), k.decimals) << k.stored;
        // The fallback lives in memory only. The stored text stays until someone chooses a unit,
        // so reading a bad value does not destroy it.
        EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_MASS_UNITS), k.stored) << "left as it was";
        c.SetLoadCellMass(1.0);
        EXPECT_EQ(c.getMassString(), k.oneKilogram) << k.stored;
    }
}

TEST_F(LoadCell, TheReadingGoesThroughTheUserLinearityInKilograms)
{
    cTestLoadCell& c = Cell();
    cLinearity& lin = c.getLinearity();
    // Segment 4 covers 4 to 5 kg.
    ASSERT_TRUE(lin.setSlope(4, 1.001));
    ASSERT_TRUE(lin.setIntercept(4, -0.002));
    // The module reports in grams while the linearity table works in kilograms. This fails if the
    // correction is applied before the conversion, since 4500 lies far outside the table.
    c.SetReadingUnit(GRAMS);
    // An adder is set so that the exact comparison below would fail by half a kilogram if it
    // reached the reading.
    c.SetLoadCellMassAdder(0.5);

    c.SetLoadCellMass(4500.0);
    EXPECT_EQ(c.getMassWithoutLinearity().get_units(), GRAMS);
    EXPECT_DOUBLE_EQ(c.getMassWithoutLinearity().get_double(GRAMS), 4500.0);
    EXPECT_EQ(c.getMass().get_units(), KILOGRAMS);
    // 4500 g becomes 4.5 kg, which falls in segment 4: 4.5 times 1.001 is 4.5045, less 0.002 gives
    // 4.5025 kg.
    EXPECT_NEAR(c.getMass().get_double(KILOGRAMS), 4.5 * 1.001 - 0.002, 1e-12) << "no adder in the reading";

    c.SetLoadCellMass(2000.0);
    // 2 kg lies outside the changed segment, where slope 1 and intercept 0 return the value as it
    // came in.
    EXPECT_NEAR(c.getMass().get_double(KILOGRAMS), 2.0, 1e-12) << "other segments unchanged";
}

TEST_F(LoadCell, CalibrationIsRefusedAboveATenthOfAGram)
{
    // The limit is 0.0001 kg and equality still passes. The comparison keeps the sign, so a large
    // negative reading is not above the limit.
    struct
    {
        double kg;
        bool above;
    } const cases[] = {{0.0, false}, {0.0001, false}, {0.00010001, true}, {-5.0, false}, {2.0, true}};
    cTestLoadCell& c = Cell();
    for (const auto& k : cases)
    {
        c.SetLoadCellMass(k.kg);
        EXPECT_EQ(c.isAboveCalZeroLimit(), k.above) << k.kg;
    }
}

// Each step: time passed since the step before, the stability code of the reply, and the
// activity it came in (initialisation and offline re-arm the check).
struct sStabilityStep
{
    // Relative to the previous step and not to the start of the case, so the times must be added
    // up to follow the three second hold-off.
    int64_t afterMs;
    int code;
    LC::eLoadCellState state = LC::LOADCELL_UPDATE;
};

// A count needs a change of code. The first code after arming is only remembered, so an overload
// already present is not counted. After a count, codes are ignored for three seconds, and the
// check that ends this period does not examine its code either; comparison resumes with the one
// after, against the code that was counted.
TEST_F(LoadCell, OverrangesCountChangesIntoOverloadOrUnderloadOnceAndHoldOffThreeSeconds)
{
    constexpr int DYN = LC::STABILITY_DYNAMIC, OK = LC::STABILITY_STABLE, UNDER = LC::STABILITY_UNDERLOAD,
                  OVER = LC::STABILITY_OVERLOAD;
    // In the case at exactly three seconds, the overload is counted at 50 ms. The underloads at
    // 3050 ms are exactly 3000 ms later and still held off, and the one at 3051 ms ends the
    // hold-off without being examined, so no underload is counted.
    struct
    {
        const char* what;
        std::vector<sStabilityStep> steps;
        unsigned over, under;
    } const cases[] = {
        {"stable into overload, and staying there", {{0, OK}, {50, OVER}, {50, OVER}, {5000, OVER}}, 1, 0},
        {"overload already there when reading starts", {{0, OVER}, {50, OVER}, {4000, OVER}}, 0, 0},
        {"underload", {{0, DYN}, {50, UNDER}}, 0, 1},
        {"dynamic and stable are no count", {{0, OK}, {50, DYN}, {50, OK}, {50, DYN}}, 0, 0},
        {"back and over again within the hold-off is not looked at",
         {{0, OK}, {50, OVER}, {1000, OK}, {1000, OVER}, {1000, OK}},
         1,
         0},
        {"after the hold-off a code still equal to the counted one is no count",
         {{0, OK}, {50, OVER}, {1000, OK}, {2100, OVER}, {50, OVER}},
         1,
         0},
        {"after the hold-off a code that differs from the counted one is examined",
         {{0, OK}, {50, OVER}, {1000, UNDER}, {2100, UNDER}, {50, UNDER}},
         1,
         1},
        {"at exactly three seconds the hold-off still runs; the reading that ends it is not examined",
         {{0, OK}, {50, OVER}, {3000, UNDER}, {0, UNDER}, {1, UNDER}},
         1,
         0},
        {"stable in between counts a second overload",
         {{0, OK}, {50, OVER}, {3100, OK}, {50, OK}, {50, OVER}},
         2,
         0},
        {"initialising again re-arms: an overload present then is not counted",
         {{0, OK}, {50, OVER}, {100, OK, LC::LOADCELL_INITIALIZE}, {100, OVER}, {50, OVER}},
         1,
         0},
        {"offline re-arms and drops the hold-off",
         {{0, OK}, {50, UNDER}, {10, OK, LC::LOADCELL_OFFLINE}, {10, OK}, {10, OVER}},
         1,
         1},
    };
    // In the case of the second overload, the first is counted at 50 ms. The stable code at 3150
    // ms ends the hold-off, the one at 3200 ms is remembered as the new code, and the overload at
    // 3250 ms differs from it and counts.
    for (const auto& k : cases)
    {
        // The reset clears the stored counts and the restart clears what the check remembers in
        // memory, so no case inherits a code or a hold-off from the one before.
        ASSERT_TRUE(Cell().resetOverranges());
        cTestLoadCell& c = Restart();
        // Drops refreshes requested by the reset and the restart, leaving only those caused by the
        // steps.
        display.requests.clear();
        c.CheckLoadCellOverrange(); // during initialisation
        for (const sStabilityStep& step : k.steps)
        {
            // The clock works in microseconds. It moves before the check, so afterMs is the age of
            // the previous step when this reply arrives.
            clock.Advance(step.afterMs * 1000);
            c.SetLoadCellState(step.state);
            c.SetStable(step.code);
            c.CheckLoadCellOverrange();
        }
        EXPECT_EQ(c.getLoadCellOverranges(), k.over) << k.what;
        EXPECT_EQ(c.getLoadCellUnderranges(), k.under) << k.what;
        // The store is read without a restart, which shows that a count is written when it happens
        // and not at shutdown.
        EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_OVERRANGE), std::to_string(k.over)) << k.what;
        EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_UNDERRANGE), std::to_string(k.under)) << k.what;
        // Compares the whole list, so a missing refresh, an extra one and one that passes false
        // all fail.
        EXPECT_EQ(display.requests, std::vector<bool>(k.over + k.under, true)) << k.what << ": one refresh per count";
    }
}

TEST_F(LoadCell, OverrangeCountsSurviveARestartUntilReset)
{
    EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_OVERRANGE), "<never stored>");
    Cell();
    // Building the cell writes the missing counts as zero, so after the first start the keys
    // exist.
    EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_OVERRANGE), "0") << "a zero count is written at start";
    EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_UNDERRANGE), "0");

    cPowerOn store;
    // Written behind the back of the running cell, which still holds zero. Finding 7 after the
    // restart shows that a cell going away does not write its own counts over the store.
    ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_OVERRANGE, 7u));
    ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_UNDERRANGE, 2u));
    cTestLoadCell& c = Restart();
    EXPECT_EQ(c.getLoadCellOverranges(), 7u);
    EXPECT_EQ(c.getLoadCellUnderranges(), 2u);
    c.SetLoadCellState(LC::LOADCELL_UPDATE);
    c.SetStable(LC::STABILITY_STABLE);
    // This first check only supplies the stable code to compare with. Without it the overload
    // below would be the first code seen and would not count.
    c.CheckLoadCellOverrange();
    c.SetStable(LC::STABILITY_OVERLOAD);
    c.CheckLoadCellOverrange();
    EXPECT_EQ(Restart().getLoadCellOverranges(), 8u);

    EXPECT_TRUE(Cell().resetOverranges());
    // The restart proves that the reset reached the store. The next line uses the same new cell to
    // check the other count.
    EXPECT_EQ(Restart().getLoadCellOverranges(), 0u);
    EXPECT_EQ(Cell().getLoadCellUnderranges(), 0u);
}

TEST_F(LoadCell, ACountWithoutADisplayInstalledIsStillCounted)
{
    // Takes out the display the fixture installed. The count must not depend on a display being
    // there, as the check can run without one.
    cDisplayUpdate::Install(nullptr);
    cTestLoadCell& c = Reading();
    c.SetStable(LC::STABILITY_STABLE);
    c.CheckLoadCellOverrange();
    c.SetStable(LC::STABILITY_UNDERLOAD);
    c.CheckLoadCellOverrange();
    EXPECT_EQ(c.getLoadCellUnderranges(), 1u);
    EXPECT_TRUE(display.requests.empty());
}

TEST_F(LoadCell, CountsTheStoreCouldNotReadAtStartAreNotOverwritten)
{
    cPowerOn store;
    ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_OVERRANGE, 7u));
    ASSERT_TRUE(store.Store(ePowerOn::LOAD_CELL_UNDERRANGE, 2u));
    // The card is not there when the load cell starts, and is back when it first overranges.
    cell.reset();
    cPowerOn::CloseDatabase();
    // With an empty mount table the card counts as absent, so the cell is built without being able
    // to read its counts. Its zeros then mean unknown and not none.
    ASSERT_TRUE(root.WriteFile("/proc/mounts", ""));
    // The cell has to be built between the two writes of the mount table: after the card has gone
    // and before it returns.
    cTestLoadCell& c = Cell();
    ASSERT_TRUE(root.WriteFile("/proc/mounts", "/dev/mmcblk0p1 /media/sdcard1 vfat rw,relatime 0 0\n"));
    c.SetLoadCellState(LC::LOADCELL_UPDATE);
    c.SetStable(LC::STABILITY_STABLE);
    c.CheckLoadCellOverrange();
    c.SetStable(LC::STABILITY_OVERLOAD);
    c.CheckLoadCellOverrange();
    // 7 stored and 1 new make 8. The stored counts are fetched before the first increment;
    // counting on from the zeros in memory would write 1 over the 7.
    EXPECT_EQ(c.getLoadCellOverranges(), 8u);
    EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_OVERRANGE), "8");
    // The other count is checked as well. No underload happened, so writing both counts together
    // without reading them first would lose this 2.
    EXPECT_EQ(Stored(ePowerOn::LOAD_CELL_UNDERRANGE), "2");
    EXPECT_EQ(Restart().getLoadCellUnderranges(), 2u);
}

TEST_F(LoadCell, LinearitySurvivesARestart)
{
    cTestLoadCell& first = Cell();
    cLinearity& user = first.getLinearity();
    // Values are changed at different places in the two tables, so a mix-up of their keys or an
    // offset by one shows in the comparison.
    ASSERT_TRUE(user.setTrueValue(10, 10.2));
    ASSERT_TRUE(user.setSlope(3, 1.0004));
    ASSERT_TRUE(user.setIntercept(3, -0.0007));
    ASSERT_TRUE(user.setNumPoints(5));
    ASSERT_TRUE(user.setNewTrueValue(2, 3.1)); // a reference mass the user weighed
    ASSERT_TRUE(first.SaveLinearity(Ui::LINEARITY_CUSTOMER));
    cLinearity& factory = first.getFactoryLinearity();
    ASSERT_TRUE(factory.setSlope(0, 0.9995));
    ASSERT_TRUE(factory.setIntercept(9, 0.003));
    ASSERT_TRUE(first.SaveLinearity(Ui::LINEARITY_FACTORY));
    // Copies and not references, because the restart destroys the object that owns the tables.
    // They are taken after saving and serve as the expected values, so the test does not need to
    // know what setNumPoints does to the points.
    const cLinearity savedUser = first.getLinearity();
    const cLinearity savedFactory = first.getFactoryLinearity();

    cTestLoadCell& second = Restart();
    // Compares all points and not just those in use, since the number of points was reduced to
    // five and the rest must survive as well.
    for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
    {
        EXPECT_DOUBLE_EQ(second.getLinearity().getTrueValue(i), savedUser.getTrueValue(i)) << i;
        EXPECT_DOUBLE_EQ(second.getFactoryLinearity().getTrueValue(i), savedFactory.getTrueValue(i)) << i;
    }
    for (unsigned j = 0; j < cLinearity::MAX_SEGMENTS; ++j)
    {
        EXPECT_DOUBLE_EQ(second.getLinearity().getSlope(j), savedUser.getSlope(j)) << j;
        EXPECT_DOUBLE_EQ(second.getLinearity().getIntercept(j), savedUser.getIntercept(j)) << j;
        EXPECT_DOUBLE_EQ(second.getFactoryLinearity().getSlope(j), savedFactory.getSlope(j)) << j;
        EXPECT_DOUBLE_EQ(second.getFactoryLinearity().getIntercept(j), savedFactory.getIntercept(j)) << j;
    }
    // The references of the calibration come back for the next one; the points it did not
    // use keep theirs.
    EXPECT_DOUBLE_EQ(second.getLinearity().getNewTrueNominalValue(2), 3.1);
    // The reference was set on the user table only, yet the factory table returns it too: both
    // tables load their references from one shared set of keys.
    EXPECT_DOUBLE_EQ(second.getFactoryLinearity().getNewTrueNominalValue(2), 3.1);
    EXPECT_DOUBLE_EQ(second.getLinearity().getNewTrueNominalValue(8), 8.0);
    EXPECT_DOUBLE_EQ(StoredDouble(ePowerOn::LOAD_CELL_REF_0 + 8), 8.0);

    second.SetLoadCellMass(3.5);
    // 3.5 kg lies in segment 3: 3.5 times 1.0004 is 3.5014, less 0.0007 gives 3.5007 kg. The
    // loaded table is thus used for readings and not just held.
    EXPECT_NEAR(second.getMass().get_double(KILOGRAMS), 3.5 * 1.0004 - 0.0007, 1e-12);
}

TEST_F(LoadCell, ABadStoredTableIsReplacedByTheDefaultAndWrittenBack)
{
    // One wrong entry is enough to reject a table. In the first row point 5 becomes 2.0, below
    // point 4 at 4.0, a value that is plausible alone and wrong only next to its neighbours. The
    // key ending in 1 holds index 0, so adding 5 addresses point 5.
    struct
    {
        const char* what;
        ePowerOn key;
        const char* text;
        bool user; // which table the key belongs to
    } const cases[] = {
        {"falling true values", ePowerOn::LOAD_CELL_LIN_SEG_1 + 5, "2.0", true},
        {"a true value the table refuses", ePowerOn::LOAD_CELL_LIN_SEG_1 + 5, "50.0", true},
        {"a slope that is no number", ePowerOn::LOAD_CELL_LIN_SLP_1 + 2, "abc", true},
        {"an infinite intercept", ePowerOn::LOAD_CELL_LIN_INT_1 + 9, "inf", true},
        {"a factory true value the table refuses", ePowerOn::LOAD_CELL_FACTORY_LIN_SEG_1 + 10, "-3", false},
        {"a factory slope that is no number", ePowerOn::LOAD_CELL_FACTORY_LIN_SLP_1, "nan", false},
    };
    // The store starts without tables: both are written as defaults.
    Cell();
    // By default the true value of each point equals its index in kilograms. The check reads the
    // store, which shows that the defaults were written and not only assumed.
    for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
    {
        EXPECT_DOUBLE_EQ(StoredDouble(ePowerOn::LOAD_CELL_LIN_SEG_1 + i), i) << i;
        EXPECT_DOUBLE_EQ(StoredDouble(ePowerOn::LOAD_CELL_FACTORY_LIN_SEG_1 + i), i) << i;
    }

    cPowerOn store;
    for (const auto& k : cases)
    {
        // A good, non-default table in both places first.
        cTestLoadCell& before = Restart();
        // Segment 5 gets a different slope in each table. A rejected table is then recognised by
        // the return to 1.0, and a kept one cannot be confused with the other.
        ASSERT_TRUE(before.getLinearity().setSlope(5, 1.002));
        ASSERT_TRUE(before.getFactoryLinearity().setSlope(5, 1.003));
        ASSERT_TRUE(before.SaveLinearity(Ui::LINEARITY_CUSTOMER));
        ASSERT_TRUE(before.SaveLinearity(Ui::LINEARITY_FACTORY));
        // Spoils a single entry after both tables were saved. The running cell does not notice;
        // only the restart below reads it.
        ASSERT_TRUE(store.Store(k.key, std::string(k.text)));

        cTestLoadCell& after = Restart();
        // Names the two tables by their expected fate, so the checks below serve rows that spoil
        // either of them.
        const cLinearity& bad = k.user ? after.getLinearity() : after.getFactoryLinearity();
        const cLinearity& good = k.user ? after.getFactoryLinearity() : after.getLinearity();
        const ePowerOn seg = k.user ? ePowerOn::LOAD_CELL_LIN_SEG_1 : ePowerOn::LOAD_CELL_FACTORY_LIN_SEG_1;
        const ePowerOn slp = k.user ? ePowerOn::LOAD_CELL_LIN_SLP_1 : ePowerOn::LOAD_CELL_FACTORY_LIN_SLP_1;
        const ePowerOn icp = k.user ? ePowerOn::LOAD_CELL_LIN_INT_1 : ePowerOn::LOAD_CELL_FACTORY_LIN_INT_1;
        for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
        {
            EXPECT_DOUBLE_EQ(bad.getTrueValue(i), i) << k.what;
            EXPECT_DOUBLE_EQ(StoredDouble(seg + i), i) << k.what << ": point " << i << " written back";
        }
        for (unsigned j = 0; j < cLinearity::MAX_SEGMENTS; ++j)
        {
            // All segments must be at the default, segment 5 included, although its stored slope
            // was good. Keeping the readable entries would give a mixture that nobody calibrated.
            EXPECT_DOUBLE_EQ(bad.getSlope(j), 1.0) << k.what;
            EXPECT_DOUBLE_EQ(bad.getIntercept(j), 0.0) << k.what;
            EXPECT_DOUBLE_EQ(StoredDouble(slp + j), 1.0) << k.what << ": segment " << j;
            EXPECT_DOUBLE_EQ(StoredDouble(icp + j), 0.0) << k.what << ": segment " << j;
        }
        // When the user table was spoilt the factory slope 1.003 remains, otherwise the user slope
        // 1.002. The two tables are judged separately.
        EXPECT_DOUBLE_EQ(good.getSlope(5), k.user ? 1.003 : 1.002) << k.what << ": the other table is kept";
    }
}

TEST_F(LoadCell, ATableTheStoreCouldNotReadIsNotOverwritten)
{
    // A store that fails for a moment (an I/O error at its open) and then opens again: the
    // tables it holds are no less good for it, and the defaults must not be written over them.
    cTestLoadCell& c = Cell();
    // Non-default slopes in both tables make a wrong overwrite visible, since the defaults would
    // bring them back to 1.0.
    ASSERT_TRUE(c.getLinearity().setSlope(5, 1.002));
    ASSERT_TRUE(c.getFactoryLinearity().setSlope(5, 1.003));
    ASSERT_TRUE(c.SaveLinearity(Ui::LINEARITY_CUSTOMER));
    ASSERT_TRUE(c.SaveLinearity(Ui::LINEARITY_FACTORY));
    {
        cFaultVfs vfs;
        // An open store would be used without opening it again, and the fault set up on the next
        // line applies to the opening.
        cPowerOn::CloseDatabase();
        vfs.Add({cFaultVfs::eOperation::OPEN, "poweron.db", SQLITE_CANTOPEN, EIO, 0, 1});
        // False reports that nothing could be read. This differs from a table that was read and
        // found bad, which is replaced and written back.
        EXPECT_FALSE(c.loadLinearity());
        // Confirms that the fault really struck, because otherwise the checks below would pass
        // without testing anything.
        EXPECT_EQ(vfs.Failures(), 1u);
        // Closed while the fault layer still exists, so that the reads after this block open the
        // store anew without it.
        cPowerOn::CloseDatabase();
    }
    EXPECT_DOUBLE_EQ(StoredDouble(ePowerOn::LOAD_CELL_FACTORY_LIN_SLP_1 + 5), 1.003);
    EXPECT_DOUBLE_EQ(StoredDouble(ePowerOn::LOAD_CELL_LIN_SLP_1 + 5), 1.002);
    cTestLoadCell& again = Restart();
    EXPECT_DOUBLE_EQ(again.getFactoryLinearity().getSlope(5), 1.003);
    EXPECT_DOUBLE_EQ(again.getLinearity().getSlope(5), 1.002);
}

TEST_F(LoadCell, ResettingTheFactoryTableAlsoResetsTheUserTable)
{
    cTestLoadCell& c = Cell();
    ASSERT_TRUE(c.getLinearity().setSlope(1, 1.001));
    ASSERT_TRUE(c.getFactoryLinearity().setSlope(2, 0.999));
    ASSERT_TRUE(c.SaveLinearity(Ui::LINEARITY_CUSTOMER));
    ASSERT_TRUE(c.SaveLinearity(Ui::LINEARITY_FACTORY));

    // The user table is built on top of the factory table, so both go back to slope 1 in one call.
    // The restart below shows that both were stored too.
    EXPECT_TRUE(c.ResetFactoryLinearity());
    EXPECT_DOUBLE_EQ(c.getFactoryLinearity().getSlope(2), 1.0);
    EXPECT_DOUBLE_EQ(c.getLinearity().getSlope(1), 1.0);

    cTestLoadCell& again = Restart();
    EXPECT_DOUBLE_EQ(again.getLinearity().getSlope(1), 1.0);
    EXPECT_DOUBLE_EQ(again.getFactoryLinearity().getSlope(2), 1.0);
}

TEST_F(LoadCell, TransfersCopyWithoutStoring)
{
    cTestLoadCell& c = Cell();
    ASSERT_TRUE(c.getFactoryLinearity().setSlope(2, 0.999));
    // The argument names the table that receives the copy, here the user table. The stored slope
    // checked below is still 1.0, so a transfer is lost at a restart unless the table is saved.
    c.TransferLinearity(Ui::LINEARITY_CUSTOMER);
    EXPECT_DOUBLE_EQ(c.getLinearity().getSlope(2), 0.999);
    EXPECT_DOUBLE_EQ(StoredDouble(ePowerOn::LOAD_CELL_LIN_SLP_1 + 2), 1.0);

    ASSERT_TRUE(c.getLinearity().setIntercept(4, 0.001));
    // The opposite direction: the user table, with its changed intercept, goes into the factory
    // table.
    c.TransferLinearity(Ui::LINEARITY_FACTORY);
    EXPECT_DOUBLE_EQ(c.getFactoryLinearity().getIntercept(4), 0.001);
    EXPECT_DOUBLE_EQ(StoredDouble(ePowerOn::LOAD_CELL_FACTORY_LIN_INT_1 + 4), 0.0);

    // Copies the factory table into the user table and saves it. The intercept of 0.001 came into
    // the factory table by the transfer above and reaches the store only here.
    EXPECT_TRUE(c.RestoreFactoryLinearity());
    EXPECT_DOUBLE_EQ(StoredDouble(ePowerOn::LOAD_CELL_LIN_INT_1 + 4), 0.001) << "restoring stores the copy";
}

TEST_F(LoadCell, AutozeroIsKeptAsTheSoftwareOption)
{
    cTestLoadCell& c = Cell();
    // On comes before off, so both values are reached by a real change. The option array is shared
    // by the whole program, and this order leaves the option off for later tests.
    for (bool on : {true, false})
    {
        EXPECT_TRUE(c.enableAutoZero(on));
        EXPECT_EQ(c.isEnAutoZero(), on);
        // The cell keeps the setting in the program's option table, so code that reads the option
        // directly agrees with the getter.
        EXPECT_EQ(cOption::bOptions[eOption::LOADCELL_AUTOZERO], on);
        EXPECT_EQ(Stored(ePowerOn::OPT_LOADCELL_AUTOZERO), on ? "1" : "0");
    }
}

TEST_F(LoadCell, ExerciseDwellCountsWholeSecondsUpToTheDuration)
{
    struct
    {
        int64_t afterMs;
        // The steps add up to 0, 999, 3499, 10000 and 70000 ms. Part of a second does not count,
        // so 3499 ms gives 3 done and 7 left. Beyond the duration the count stays at 10, which
        // keeps the unsigned remainder from wrapping below zero.
        unsigned count, remaining;
    } const steps[] = {{0, 0, 10}, {999, 0, 10}, {2500, 3, 7}, {6501, 10, 0}, {60000, 10, 0}};
    cTestLoadCell& c = Cell();
    c.setExerciseSeconds(10);
    c.StartExerciseTimer();
    for (const auto& s : steps)
    {
        clock.Advance(s.afterMs * 1000);
        EXPECT_EQ(c.getExerciseDwellCount(), s.count) << clock.Peek();
        EXPECT_EQ(c.getExerciseDwellRemaining(), s.remaining) << clock.Peek();
    }
}

TEST_F(LoadCell, DelaySleepsOnTheProgramClock)
{
    cTestLoadCell& c = Cell();
    // Zero is included, as it must return without letting any time pass.
    for (unsigned long ms : {0ul, 1ul, 250ul, 5000ul})
    {
        const int64_t start = clock.Peek();
        c.Delay(ms);
        // The difference has to match exactly, in microseconds. A wait on the system clock would
        // leave the test clock where it was and fail here.
        EXPECT_EQ(clock.Peek() - start, static_cast<int64_t>(ms) * 1000) << ms;
    }
}

// Stands outside the fixture, which would install its own moving clock. A delay that waits only
// for the time to pass would hang here, so there has to be a limit on the number of sleeps as
// well.
TEST(LoadCellDelay, AClockThatNeverMovesDoesNotHoldTheThreadForEver)
{
    class cStoppedClock : public cClock
    {
    public:
        // The time is the same at every call, so the elapsed time stays at zero however often the
        // delay sleeps.
        int64_t NowMicroseconds() override { return 5; }
        void SleepMicroseconds(int64_t) override { ++sleeps; }
        int sleeps = 0;
    } stopped;
    cPowerOn::CloseDatabase();
    cTempRoot root;
    // Declared outside the block so that the cell outlives the scoped clock and can be destroyed
    // explicitly before the store is closed.
    std::unique_ptr<cTestLoadCell> c;
    {
        cScopedClock scoped(stopped);
        c = std::make_unique<cTestLoadCell>();
        c->Delay(10);
    }
    // At least one sleep shows that the delay did try to wait. The upper bound is generous for 10
    // ms and only has to prove that the loop ends.
    EXPECT_GT(stopped.sleeps, 0);
    EXPECT_LE(stopped.sleeps, 1000);
    c.reset();
    cPowerOn::CloseDatabase();
}
