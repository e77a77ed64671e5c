/*
 * Checks the layer between the program and the machine: paths placed under a root folder, a clock
 * that can be replaced, and the running of other programs. Root, clock and program runner are
 * reached through static calls and so are shared by the whole process; tests that replace one put
 * it back or use a scope object. The runner tests start real processes and look at how they ended,
 * what they wrote and what they left behind.
 */
#include "instrument/utility/clock.h"
#include "instrument/utility/path-root.h"
#include "instrument/utility/program-runner.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(PathRoot, ResolvesInstrumentPathsUnderTheRoot)
{
    // The root is given with a slash at its end, and the results must not contain it twice. A
    // relative name is left as it is.
    cPathRoot::Set("/tmp/r/");
    EXPECT_EQ(cPathRoot::Resolve("/dev/ttyUSB0"), "/tmp/r/dev/ttyUSB0");
    EXPECT_EQ(cPathRoot::Resolve("relative/name"), "relative/name");
    EXPECT_EQ(cPathRoot::SettingsDirectory(), "/tmp/r/media/sdcard1/nvmem");
    // The root is process-wide, so it is cleared for the tests that follow.
    cPathRoot::Set("");
}

TEST(PathRoot, EnvironmentGivesTheRootAndEmptyMeansSlash)
{
    ::setenv("HVX7300_ROOT", "/srv/hvx", 1);
    // No root is set by call in this test, so the environment variable decides. It is read anew on
    // each call: the same path resolves differently after each change.
    EXPECT_EQ(cPathRoot::Resolve("/proc/mounts"), "/srv/hvx/proc/mounts");
    ::setenv("HVX7300_ROOT", "", 1);
    EXPECT_EQ(cPathRoot::Resolve("/proc/mounts"), "/proc/mounts");
    ::unsetenv("HVX7300_ROOT");
    EXPECT_EQ(cPathRoot::Resolve("/proc/mounts"), "/proc/mounts");
}

TEST(PathRoot, OnlyPlainFileNamesAreJoined)
{
    struct
    {
        const char* name;
        bool plain;
    } const cases[] = {
        {"head123.hdf", true}, {".ifconfig", true}, {"a b", true},   {"", false},
        {".", false},          {"..", false},       {"../x", false}, {"a/b", false},
        {"/etc", false},       {"x\n", false},
    };
    for (const auto& c : cases)
    {
        // The start value shows that a refused name leaves the output alone. A leading dot is
        // fine, but "." and ".." are not names of files, and a slash or a line break is refused.
        std::string out = "unchanged";
        EXPECT_EQ(cPathRoot::Join("/media/sdcard1/heads", c.name, out), c.plain) << c.name;
        EXPECT_EQ(out, c.plain ? std::string("/media/sdcard1/heads/") + c.name : "unchanged") << c.name;
    }
}

TEST(TestClock, StepsOnEveryReadingAndAdvancesOnSleep)
{
    cTestClock clock(10);
    cScopedClock scope(clock);
    const int64_t first = cClock::Get().NowMicroseconds();
    EXPECT_EQ(cClock::Get().NowMicroseconds(), first + 10);
    cClock::Get().SleepMicroseconds(1000);
    // Two readings at 10 each and the sleep of 1000 add up to 1020 since the first reading.
    EXPECT_EQ(cClock::Get().NowMicroseconds(), first + 1020);
}

TEST(ProgramRunner, RunsByArgumentListAndCapturesOutput)
{
    cPosixProgramRunner runner;
    // The argument reaches the program as one word: no shell splits or expands it.
    const sProgramResult r = runner.Run("echo", {"a b", "$HOME;ls"}, 5000);
    EXPECT_TRUE(r.Succeeded());
    // echo puts one space between its arguments, so the result alone would not show the split; the
    // unexpanded $HOME and the semicolon show that no shell was involved.
    EXPECT_EQ(r.output, "a b $HOME;ls\n");
}

TEST(ProgramRunner, FailuresAreNeverSuccess)
{
    cPosixProgramRunner runner;
    const sProgramResult missing = runner.Run("/nonexistent/program", {}, 1000);
    // A program that cannot be executed is told apart from one that ran and failed: started stays
    // false here, while the next case has an exit code.
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.Succeeded());

    const sProgramResult failing = runner.Run("sh", {"-c", "echo oops >&2; exit 3"}, 5000);
    EXPECT_EQ(failing.exitCode, 3);
    // Standard error is collected apart from the ordinary output.
    EXPECT_EQ(failing.errors, "oops\n");
    EXPECT_FALSE(failing.Succeeded());

    // The shell kills itself. A process ended by a signal has no exit code of its own, so this
    // must not pass for an exit with 0.
    const sProgramResult killed = runner.Run("sh", {"-c", "kill -9 $$"}, 5000);
    EXPECT_TRUE(killed.signalled);
    EXPECT_FALSE(killed.Succeeded());
}

TEST(ProgramRunner, AChildThatOutlivesItsLimitIsKilled)
{
    cPosixProgramRunner runner;
    // The grandchild holds the pipe too; killing the group must end both.
    const sProgramResult r = runner.Run("sh", {"-c", "sleep 30 & sleep 30"}, 200);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.Succeeded());
}

TEST(ProgramRunner, EndsWithTheProgramNotWithWhatItLeavesRunning)
{
    cPosixProgramRunner runner;
    // The background job keeps the output pipe open: the run must neither wait for it nor
    // kill it, and must keep what the program wrote.
    const auto begin = std::chrono::steady_clock::now();
    // The shell prints the process number of its background job and exits at once.
    const sProgramResult r = runner.Run("sh", {"-c", "sleep 20 & echo $!"}, 15000);
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_TRUE(r.Succeeded());
    // Five seconds lies well below both the 20 s of the job and the limit of 15 s, so waiting for
    // either would fail here.
    EXPECT_LT(took, std::chrono::seconds(5));
    const pid_t background = static_cast<pid_t>(std::atol(r.output.c_str()));
    // The test must stop here if no number was read: kill with 0 or a negative number addresses
    // whole groups of processes, and 1 is the init process.
    ASSERT_GT(background, 1);
    // Signal 0 delivers nothing and just tells whether the process exists.
    EXPECT_EQ(::kill(background, 0), 0) << "the background job was killed";
    ::kill(background, SIGKILL);
}

TEST(ProgramRunner, RunsAnImageFromMemory)
{
    std::ifstream file("/bin/sh", std::ios::binary);
    std::stringstream shell;
    shell << file.rdbuf();
    // Makes sure the shell was really read; an empty image would otherwise fail later for a
    // misleading reason.
    ASSERT_GT(shell.str().size(), 1000u);
    cPosixProgramRunner runner;
    // Counted while the input file is already open. It stays open until the end of the test, so it
    // is part of both counts.
    const int descriptors = CountOpenDescriptors();
    struct
    {
        const char* what;
        std::string image;
        std::vector<std::string> args;
        int64_t limitMs;
        std::string result; // "exit N: output", or "not started" / "timed out"
    } const cases[] = {
        {"runs with its arguments", shell.str(), {"-c", "echo $0 $1; exit 4", "x", "y z"}, 5000, "exit 4: x y z\n"},
        {"not an executable", "#!/bin/sh\necho no\n", {}, 5000, "not started"},
        {"empty", "", {}, 5000, "not started"},
        {"outlives its limit", shell.str(), {"-c", "sleep 30"}, 200, "timed out"},
    };
    for (const auto& c : cases)
    {
        const sProgramResult r = runner.RunImage(c.image, "hvx7300", c.args, c.limitMs);
        // The order of the questions matters: an exit code means something only for a program that
        // started and was not cut off. For the first case $0 is "x" and $1 is "y z", giving "exit
        // 4: x y z".
        const std::string result = !r.started ? "not started"
                                   : r.timedOut ? "timed out"
                                                : "exit " + std::to_string(r.exitCode) + ": " + r.output;
        EXPECT_EQ(result, c.result) << c.what << ": " << r.errors;
        // A run that did not start must say why.
        EXPECT_TRUE(r.started || !r.errors.empty()) << c.what;
    }
    // Neither the memory file nor a pipe stays open.
    EXPECT_EQ(CountOpenDescriptors(), descriptors);
}

TEST(ProgramRunner, ADesktopRootNeverStartsWhatActsOnTheMachine)
{
    cTempRoot root;
    // A stand-in under each name leaves a mark when it runs; the names, not the files, decide.
    const std::string bin = root.Path() + "/bin";
    ASSERT_TRUE(cPathRoot::MakeDirectories(bin));
    const auto standIn = [&](const std::string& name) {
        const std::string path = bin + "/" + name;
        // The stream is a temporary and is closed at the end of this statement. The script is thus
        // complete before it runs, and not still open for writing, which would make the system
        // refuse to execute it.
        std::ofstream(path) << "#!/bin/sh\ntouch " << root.Path() << "/ran-" << name << "\n";
        ::chmod(path.c_str(), 0755);
        return path;
    };
    const auto ran = [&](const std::string& name) { return ::access((root.Path() + "/ran-" + name).c_str(), F_OK) == 0; };
    struct
    {
        const char* name;
        bool refused;
    } const cases[] = {
        {"killall", true}, {"umount", true}, {"mount", true},  {"sync", true},
        {"reboot", true},  {"udhcpc", true}, {"touch", false}, {"gunzip", false},
    };
    cPosixProgramRunner runner;
    for (const auto& c : cases)
    {
        // The program is given by its full path, so the refusal has to go by the last part of that
        // path.
        const sProgramResult r = runner.Run(standIn(c.name), {}, 5000);
        // Both the answer and the mark are checked: a runner that reported a refusal but had
        // started the program would leave the mark.
        EXPECT_EQ(r.started, !c.refused) << c.name << ": " << r.errors;
        EXPECT_EQ(ran(c.name), !c.refused) << c.name;
    }
    // On the instrument the same program runs.
    const std::string killall = standIn("killall");
    // Clearing the root makes this process count as the instrument, unless the environment
    // variable names another root. The script still leaves its mark in the temporary folder,
    // because that path is written out in it.
    cPathRoot::Set("");
    const bool instrumentRoot = cPathRoot::IsInstrument() && std::getenv("HVX7300_ROOT") == nullptr;
    const sProgramResult onTheInstrument = runner.Run(killall, {}, 5000);
    // The temporary root is put back before anything is checked, so a failed expectation cannot
    // leave the process without it.
    cPathRoot::Set(root.Path());
    if (instrumentRoot)
    {
        EXPECT_TRUE(onTheInstrument.Succeeded()) << onTheInstrument.errors;
        EXPECT_TRUE(ran("killall"));
    }
}

TEST(ProgramRunner, RecordingStandInAnswersFromItsScript)
{
    cRecordingProgramRunner fake;
    cScopedProgramRunner scope(fake);
    sProgramResult failure;
    // Set so that the failure comes from the exit code alone and not from a program that did not
    // start.
    failure.started = true;
    failure.exitCode = 1;
    fake.Script("udhcpc", failure);
    EXPECT_FALSE(cProgramRunner::Get().Run("udhcpc", {"-i", "eth0"}, 100).Succeeded());
    // A program without a scripted answer succeeds, and its call is recorded all the same.
    EXPECT_TRUE(cProgramRunner::Get().Run("touch", {"/dev/boot_complete"}, 100).Succeeded());
    ASSERT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[0].args, (std::vector<std::string>{"-i", "eth0"}));
}
