/*
 * Checks how cSystemCall::Execute turns a program name and its arguments into an exit code, with
 * the output and error text kept for GetResponse() and GetLastError(). The first two tests run
 * real programs; the last installs a recording runner and sees what would be run. A program that
 * did not start, died on a signal or passed its time limit must give FAILED.
 */
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/program-runner.h"
#include "instrument/utility/system-call.h"

#include <gtest/gtest.h>

namespace
{
sProgramResult Result(bool started, bool timedOut, bool signalled, int exitCode, const char* output)
{
    sProgramResult r;
    r.started = started;
    r.timedOut = timedOut;
    r.signalled = signalled;
    r.exitCode = exitCode;
    r.output = output;
    return r;
}
} // namespace

TEST(SystemCall, RunsAProgramWithItsArgumentsAndKeepsItsOutput)
{
    // The text form splits at runs of blanks and tabs, so echo gets three arguments and joins them
    // with single blanks.
    EXPECT_EQ(cSystemCall::Execute("echo", "  a  b\tc "), 0);
    EXPECT_EQ(cSystemCall::GetResponse(), "a b c\n");

    // The list form passes each argument whole: no shell splits or expands it.
    EXPECT_EQ(cSystemCall::Execute("printf", QStringList{"%s|", "x y", "$HOME", "*"}), 0);
    EXPECT_EQ(cSystemCall::GetResponse(), "x y|$HOME|*|");

    EXPECT_EQ(cSystemCall::Execute("false", ""), 1);
    EXPECT_NE(cSystemCall::Execute("ls", "/no/such/folder"), 0);
    EXPECT_FALSE(cSystemCall::GetLastError().empty());
}

TEST(SystemCall, FailuresAreNeverSuccess)
{
    EXPECT_EQ(cSystemCall::Execute("/no/such/program", ""), cSystemCall::FAILED);
    EXPECT_FALSE(cSystemCall::GetLastError().empty());
    EXPECT_EQ(cSystemCall::Execute(nullptr, ""), cSystemCall::FAILED);
    EXPECT_EQ(cSystemCall::Execute("", QStringList{}), cSystemCall::FAILED);

    // One that outlives its limit is killed, at the limit and not at its own end.
    cMicroSecondTimer timer;
    EXPECT_EQ(cSystemCall::Execute("sleep", "30", 200), cSystemCall::FAILED);
    // Far below the 30 seconds of the sleep, yet with ample room over the 200 ms limit for a busy
    // machine.
    EXPECT_LT(timer.GetSeconds(), 10.0);
    EXPECT_NE(cSystemCall::GetLastError().find("killed"), std::string::npos);
}

TEST(SystemCall, GoesThroughTheChildProgramSeamWithTheDefaultLimit)
{
    cRecordingProgramRunner runner;
    cScopedProgramRunner scope(runner);
    EXPECT_EQ(cSystemCall::Execute("touch", "/dev/boot_complete"), 0);
    // A null argument text means no arguments, as the empty list checked below shows.
    EXPECT_EQ(cSystemCall::Execute("ts_calibrate", nullptr), 0);
    EXPECT_EQ(cSystemCall::Execute("mkdir", QStringList{"-p", "/media/sdcard1/heads"}), 0);
    // Must stop the test on failure, since the lines below index the first three calls.
    ASSERT_EQ(runner.calls.size(), 3u);
    EXPECT_EQ(runner.calls[0].program, "touch");
    EXPECT_EQ(runner.calls[0].args, std::vector<std::string>{"/dev/boot_complete"});
    EXPECT_EQ(runner.calls[0].timeoutMs, cSystemCall::TIME_LIMIT_MS);
    EXPECT_TRUE(runner.calls[1].args.empty());
    EXPECT_EQ(runner.calls[2].args, (std::vector<std::string>{"-p", "/media/sdcard1/heads"}));

    const struct
    {
        const char* what;
        sProgramResult result;
        int code;
    } cases[] = {
        {"killed at the limit", Result(true, true, true, -1, "part"), cSystemCall::FAILED},
        {"died on a signal", Result(true, false, true, -1, ""), cSystemCall::FAILED},
        {"not started", Result(false, false, false, -1, ""), cSystemCall::FAILED},
        {"exit code", Result(true, false, false, 3, "out"), 3},
    };
    for (const auto& c : cases)
    {
        runner.Script("prog", c.result);
        EXPECT_EQ(cSystemCall::Execute("prog", "x"), c.code) << c.what;
        // Output survives a failure: the killed program's "part" can still be read although the
        // code is FAILED.
        EXPECT_EQ(cSystemCall::GetResponse(), c.result.output) << c.what;
    }
}
