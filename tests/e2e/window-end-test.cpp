// The program with its window (offscreen) over the simulated instrument ends with 0 on each of
// the ending signals once the window is up, and says so in its log.
#include "tests/e2e/instrument-process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>

namespace
{
constexpr int64_t END_MS = 20000;

// "/dev/boot_complete" is touched once the window is built.
bool WindowUp(cInstrumentRun& run)
{
    for (int i = 0; i < 1200; ++i)
    {
        if (::access((run.root.Path() + "/dev/boot_complete").c_str(), F_OK) == 0)
            return true;
        if (!run.instrument.Running())
            return false;
        usleep(50000);
    }
    return false;
}
} // namespace

TEST(WindowEnd, EachEndingSignalEndsTheProgramWithZero)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
    {
        cInstrumentRun run;
        ASSERT_TRUE(run.root.WriteFile("/dev/.made", ""));
        ASSERT_TRUE(run.StartSimulator());
        ASSERT_TRUE(run.StartInstrument());
        ASSERT_TRUE(WindowUp(run)) << signal;
        run.instrument.Signal(signal);
        EXPECT_EQ(run.instrument.Wait(END_MS), 0) << signal;
        EXPECT_NE(run.root.ReadFile("/instrument.out").find("Exiting **Version"), std::string::npos) << signal;
    }
}
