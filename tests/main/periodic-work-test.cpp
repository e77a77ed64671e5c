// The core's share of the timers: the five ticks, with the window's own steps left to its hooks.
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/utility/window-seam.h"
#include "tests/support/bare-load-cell.h"
#include "tests/support/paced-clock.h"
#include "tests/support/recording-window.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The fixture places a real instrument manager and a bare load cell behind the global cObjects
// pointers, and each test then calls the ticks directly, so no event loop or waiting is involved.
// No window is installed here; a test that wants one creates it itself, which lets the same ticks
// be checked with and without it.
class PeriodicWork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ticks are static and compare with what earlier ticks saw, so a test must not inherit
        // that from the one before.
        cPeriodicWork::Reset();
        instrument.ConstructData();
        cObjects::instrumentMgr = &instrument;
        cObjects::loadCell = &cell;
    }
    void TearDown() override
    {
        // The pointers lead to members of this fixture, which die after TearDown. Left set, they
        // would dangle into the next test, and NoManagerBuiltYetIsSkipped would not meet null
        // pointers.
        cObjects::loadCell = nullptr;
        cObjects::instrumentMgr = nullptr;
        cPeriodicWork::Reset();
    }

    // Declared first, so it exists before the instrument manager is built and outlasts it.
    cTempRoot root;
    cInstrumentMgr instrument;
    cBareLoadCell cell;
};

TEST_F(PeriodicWork, ACompletedLoadCellStartIsFollowedByTheCoreWithoutAWindow)
{
    // Three counted seconds give the completion a recognisable time: the tick that first sees
    // INIT_COMPLETE must record 3, while the tick during the start leaves the default.
    for (int i = 0; i < 3; ++i)
        cPeriodicWork::IncrementUptime();
    ASSERT_EQ(instrument.getCurrentUptimeInSec(), 3u);
    cell.SetLoadCellState(cLoadCell::INIT_SEND_ID);
    cPeriodicWork::UpdateModules();
    EXPECT_EQ(instrument.getLoadCellInitCompleteTime(), cInstrumentMgr::LOAD_CELL_INIT_COMPLETE_DEFAULT);
    cell.SetLoadCellState(cLoadCell::INIT_COMPLETE);
    cPeriodicWork::UpdateModules();
    EXPECT_EQ(instrument.getLoadCellInitCompleteTime(), 3u);
}

TEST_F(PeriodicWork, TheWindowsLoadCellMessagesRunWhileItStartsAndOnEveryChange)
{
    cRecordingWindow window;

    cell.SetLoadCellState(cLoadCell::INIT_SEND_ID);
    cPeriodicWork::UpdateModules();
    cPeriodicWork::UpdateModules();
    EXPECT_EQ(window.Count("load-cell messages"), 2) << "every tick while it starts";
    cell.SetLoadCellState(cLoadCell::INIT_COMPLETE);
    cPeriodicWork::UpdateModules();
    EXPECT_EQ(window.Count("load-cell messages"), 3) << "the completion";
    cPeriodicWork::UpdateModules();
    EXPECT_EQ(window.Count("load-cell messages"), 3) << "complete and unchanged";
    // The window runs the follow-up itself (once_after_boot).
    EXPECT_EQ(instrument.getLoadCellInitCompleteTime(), cInstrumentMgr::LOAD_CELL_INIT_COMPLETE_DEFAULT);

    // After the start, each activity's changes: its progress and result are the window's to show.
    cell.SetLoadCellState(cLoadCell::LOADCELL_UPDATE);
    // Each change gets a tick of its own, since a tick sees the state only as it stands then. This
    // one brings the count from 3 to 4, and the one after zero() brings it to 5.
    cPeriodicWork::UpdateModules();
    ASSERT_TRUE(cell.zero());
    cPeriodicWork::UpdateModules();
    EXPECT_EQ(window.Count("load-cell messages"), 5) << "the reading loop, then the zero begun";
    cPeriodicWork::UpdateModules();
    EXPECT_EQ(window.Count("load-cell messages"), 5) << "a zero that does not move";
}

// Whatever the window shows, each activity's end returns the load cell to its reading loop.
TEST_F(PeriodicWork, AnActivitysEndFreesTheLoadCellWithoutTheWindowsMessages)
{
    cell.setExerciseSeconds(1);
    // The lambdas capture nothing, so they convert to plain function pointers, and the cell has to
    // be passed in. An end is forced by setting the done state, so no activity has to run its
    // course.
    const struct
    {
        const char* name;
        bool (*start)(cBareLoadCell&);
        void (*end)(cBareLoadCell&);
    } cases[] = {
        {"zero", [](cBareLoadCell& c) { return c.zero(); },
         [](cBareLoadCell& c) { c.SetLoadCellState(cLoadCell::ZERO_DONE); }},
        {"span", [](cBareLoadCell& c) { return c.span(); },
         [](cBareLoadCell& c) { c.SetLoadCellState(cLoadCell::SPAN_DONE); }},
        {"tare", [](cBareLoadCell& c) { return c.tare(true); },
         [](cBareLoadCell& c) { c.SetLoadCellState(cLoadCell::TARE_DONE); }},
        {"cal test", [](cBareLoadCell& c) { return c.cal_test(); },
         [](cBareLoadCell& c) { c.SetLoadCellState(cLoadCell::CALTEST_DONE); }},
        {"exercise", [](cBareLoadCell& c) { return c.exercise(); },
         [](cBareLoadCell& c) { c.SetLoadCellState(cLoadCell::EXERCISE_DONE); }},
    };
    for (const auto& c : cases)
    {
        // Every case begins in the reading loop, so its start does not depend on how the previous
        // activity ended.
        cell.SetLoadCellState(cLoadCell::LOADCELL_UPDATE);
        ASSERT_TRUE(c.start(cell)) << c.name;
        // The first tick sees the activity running and the second sees it done. It is after this
        // second tick that the cell must no longer be busy.
        cPeriodicWork::UpdateModules();
        c.end(cell);
        cPeriodicWork::UpdateModules();
        EXPECT_FALSE(cell.isBusy()) << c.name;
    }
}

TEST_F(PeriodicWork, AScreenRequestIsTakenWithOrWithoutAWindow)
{
    instrument.setChangeScreen(19);
    cPeriodicWork::UpdateRemote();
    EXPECT_FALSE(instrument.getChangeScreen()) << "no request stands for ever";

    cRecordingWindow window;
    // Screen 0 is a real request and must not be taken for "none". Two ticks follow, yet the
    // window hears of it once, because the first tick consumes the request.
    instrument.setChangeScreen(0);
    cPeriodicWork::UpdateRemote();
    cPeriodicWork::UpdateRemote();
    EXPECT_EQ(window.changedScreens, std::vector<int>{0});
}

TEST_F(PeriodicWork, EachTickRunsTheWindowsStepsAtTheirPlace)
{
    std::vector<std::string> calls;
    sWindowHooks steps;
    steps.loadCellMessages = [&] { calls.push_back("load-cell messages"); };
    steps.upgradeIcon = [&] { calls.push_back("upgrade icon"); };
    steps.smartHeadPrompts = [&] { calls.push_back("smart-head prompts"); };
    steps.remoteIndications = [&] { calls.push_back("remote indications"); };
    steps.changeScreen = [&](int app) { calls.push_back("screen " + std::to_string(app)); };
    // The uptime is read when the hook runs, so the text shows the order: "uptime 1" if the second
    // is counted first, "uptime 0" if the hook came before the count.
    steps.uptimeClock = [&] { calls.push_back("uptime " + std::to_string(instrument.getCurrentUptimeInSec())); };
    // Declared after the hooks and the list they write to, so it is destroyed before them.
    const cWindowSeam::cScoped window(steps);

    const struct
    {
        const char* tick;
        void (*run)();
        std::vector<std::string> calls;
    } ticks[] = {
        {"50 ms", cPeriodicWork::UpdateModules, {"load-cell messages", "upgrade icon"}},
        // Also without a sensor board.
        {"15 ms", cPeriodicWork::UpdateEmm, {"smart-head prompts"}},
        {"5 ms", cPeriodicWork::UpdateRemote, {"remote indications", "screen 4"}},
        // The clock shows the second just counted.
        {"1000 ms", cPeriodicWork::IncrementUptime, {"uptime 1"}},
    };
    // These two settings make the conditional steps due: a starting load cell for the 50 ms tick's
    // messages, and a pending request for the 5 ms tick's "screen 4".
    cell.SetLoadCellState(cLoadCell::INIT_SEND_ID);
    instrument.setChangeScreen(4);
    for (const auto& t : ticks)
    {
        calls.clear();
        t.run();
        EXPECT_EQ(calls, t.calls) << t.tick;
    }
}

// The over-range watch of the 50 ms tick runs whatever screen is shown: a load cell above its
// range for more than 2 s since its last reading in range raises error 109 once per episode.
TEST_F(PeriodicWork, AnOverloadLastingMoreThanTwoSecondsRaisesItsErrorOncePerEpisode)
{
    cPacedClock clock;
    const cScopedClock scopedClock(clock);
    cPeriodicWork::Reset(); // the watch's stopwatch on the test clock
    // Empties the error queue and counts only the over-range errors, so each step sees just what
    // its own tick raised. The limit of 100 keeps a queue that never empties from hanging the
    // test.
    const auto raised = [] {
        int count = 0;
        cError queue;
        for (int i = 0; i < 100 && cError::size() > 0; ++i)
            count += queue.Pop() == ERR_LC_OVERRANGE;
        return count;
    };
    struct sStep
    {
        int stability;
        int64_t afterMs; // the test clock moves this much before the tick
        // The state expected after the tick, whereas raised counts new errors only. In a lasting
        // episode this stays true while raised falls back to 0.
        bool overranged;
        int raised;
    };
    // Times add up from the last reading in range: 50 + 1850 = 1900 ms stays under the 2 s limit,
    // 50 + 2050 = 2100 ms exceeds it. In the third case the dynamic reading restarts the count, so
    // 50 ms later there is no overload, and 2100 ms after that the error comes again.
    const struct
    {
        const char* name;
        int app;
        std::vector<sStep> steps;
    } cases[] = {
        {"1.9 s above range", 0, {{cLoadCell::STABILITY_STABLE, 0, false, 0}, {cLoadCell::STABILITY_OVERLOAD, 50, false, 0},
                                  {cLoadCell::STABILITY_OVERLOAD, 1850, false, 0}}},
        {"2.1 s, then minutes more", 0,
         {{cLoadCell::STABILITY_STABLE, 0, false, 0}, {cLoadCell::STABILITY_OVERLOAD, 50, false, 0},
          {cLoadCell::STABILITY_OVERLOAD, 2050, true, 1}, {cLoadCell::STABILITY_OVERLOAD, 60000, true, 0},
          {cLoadCell::STABILITY_OVERLOAD, 240000, true, 0}}},
        {"one reading in range ends the episode", 0,
         {{cLoadCell::STABILITY_OVERLOAD, 2100, true, 1}, {cLoadCell::STABILITY_DYNAMIC, 50, false, 0},
          {cLoadCell::STABILITY_OVERLOAD, 50, false, 0}, {cLoadCell::STABILITY_OVERLOAD, 2100, true, 1}}},
        {"below range is no overload", 0, {{cLoadCell::STABILITY_UNDERLOAD, 5000, false, 0}}},
        {"another screen shown", 10, {{cLoadCell::STABILITY_STABLE, 0, false, 0},
                                      {cLoadCell::STABILITY_OVERLOAD, 2100, true, 1}}},
    };
    for (const auto& c : cases)
    {
        cObjects::currentApp = c.app;
        // A stable tick ends any episode left by the previous case and restarts the time. Without
        // it the third case would begin inside the second one's episode and its first error would
        // not be raised. The queue is cleared only afterwards.
        cell.SetStability(cLoadCell::STABILITY_STABLE);
        cPeriodicWork::UpdateModules();
        cError::Clear();
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            const sStep& step = c.steps[i];
            // The clock moves before the tick, so the new reading is judged at the later time; the
            // factor turns milliseconds into the clock's microseconds.
            clock.Advance(step.afterMs * 1000);
            cell.SetStability(step.stability);
            cPeriodicWork::UpdateModules();
            EXPECT_EQ(cPeriodicWork::LoadCellOverranged(), step.overranged) << c.name << ", step " << i;
            EXPECT_EQ(raised(), step.raised) << c.name << ", step " << i;
        }
    }
    // A global that TearDown does not restore, so the last case's screen 10 is undone here.
    cObjects::currentApp = 0;
}

// The list the program and the step benchmark start: each of the five ticks reaches the window.
TEST(PeriodicWorkTimers, TheFiveTimersRunTheirTicksOnTheEventLoop)
{
    cPeriodicWork::Reset();
    // Qt keeps referring to argc and argv, so both are locals that outlive the application object.
    int argc = 1;
    char name[] = "periodic-work-test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    cRecordingWindow window;
    // One step from each tick, chosen among those that run without a load cell or a manager.
    const std::vector<std::string> ticks = {"upgrade icon", "smart-head prompts", "changes", "remote indications",
                                            "uptime clock"};
    const auto allHeard = [&] {
        return std::all_of(ticks.begin(), ticks.end(), [&](const std::string& t) { return window.Count(t) > 0; });
    };
    {
        // The inner block ends the object handed to StartTimers, and both local timers, before the
        // window and the application go.
        QObject timers;
        cPeriodicWork::StartTimers(timers);
        // Ends the loop with code 1 after 20 s, so a tick that never runs fails the test instead
        // of hanging it.
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &app, [&] { app.exit(1); });
        bound.start(20000);
        // Looks every 10 ms and ends the loop with 0 once all names were heard.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &app, [&] {
            if (allHeard())
                app.exit(0);
        });
        watch.start(10);
        EXPECT_EQ(app.exec(), 0) << "not every tick ran within 20 s";
    }
    // Repeats the check by name, so that a time-out shows which tick was missing.
    for (const std::string& t : ticks)
        EXPECT_GT(window.Count(t), 0) << t;
    cPeriodicWork::Reset();
}

// Uses no fixture, so the cObjects pointers it sets are null here; passing means that no tick
// dereferenced them.
TEST(PeriodicWorkAlone, NoManagerBuiltYetIsSkipped)
{
    cPeriodicWork::Reset();
    cPeriodicWork::UpdateModules();
    cPeriodicWork::UpdateEmm();
    cPeriodicWork::UpdateRemote();
    cPeriodicWork::IncrementUptime();
    SUCCEED();
}

// The console key of the 150 ms tick.
TEST(ConsoleKey, OnlyQOrEscapeEndsAndAnEndedInputIsNoKey)
{
    // One typed character is taken per tick: "xq" gives false for the x, then true for the q.
    struct
    {
        std::string typed;
        std::vector<bool> ends; // per tick
    } const cases[] = {
        {"q", {true}},
        {"Q", {true}},
        {"\x1b", {true}},
        {"xq", {false, true}},
        {"", {false}},
    };
    for (const auto& c : cases)
    {
        cPeriodicWork::Reset();
        // The write end stays open until the ticks are done, so the empty case means "nothing
        // typed yet", not an ended input, and the tick must return without waiting for a key.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        ASSERT_EQ(::write(fds[1], c.typed.data(), c.typed.size()), static_cast<ssize_t>(c.typed.size()));
        std::vector<bool> ends;
        for (size_t i = 0; i < c.ends.size(); ++i)
            ends.push_back(cPeriodicWork::ConsoleKeyEnds(fds[0]));
        EXPECT_EQ(ends, c.ends) << c.typed;
        ::close(fds[1]);
        ::close(fds[0]);
    }

    // A closed pipe and /dev/null read as at their end, never as a key, also when asked again.
    for (const char* kind : {"closed pipe", "/dev/null"})
    {
        cPeriodicWork::Reset();
        int fd = -1;
        int fds[2] = {-1, -1};
        if (std::string(kind) == "/dev/null")
            fd = ::open("/dev/null", O_RDONLY);
        else
        {
            // With its only write end closed, the pipe reports end of input on every read, as
            // /dev/null does.
            ASSERT_EQ(::pipe(fds), 0);
            ::close(fds[1]);
            fd = fds[0];
        }
        ASSERT_GE(fd, 0);
        // An ended input stays readable with zero bytes, so the answer must hold on repeated
        // ticks.
        for (int tick = 0; tick < 3; ++tick)
            EXPECT_FALSE(cPeriodicWork::ConsoleKeyEnds(fd)) << kind << " tick " << tick;
        ::close(fd);
    }
    cPeriodicWork::Reset();
}
} // namespace
