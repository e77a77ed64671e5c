/*
 * Checks a timer that stores its start time and reports the time since then in three units, mostly
 * against a test clock moved by hand so that exact values can be expected.
 */
#include "instrument/utility/clock.h"
#include "instrument/utility/micro-second-timer.h"

#include <gtest/gtest.h>

TEST(MicroSecondTimer, MeasuresFromConstructionAndFromEachStart)
{
    cTestClock clock;
    // The test clock must be in place before the timer is built, because construction already
    // takes the start time.
    cScopedClock scope(clock);
    cMicroSecondTimer timer;
    clock.Advance(1500000);
    EXPECT_DOUBLE_EQ(timer.GetSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(timer.GetMilliseconds(), 1500.0);
    EXPECT_DOUBLE_EQ(timer.GetMicroseconds(), 1500000.0);

    timer.Start();
    clock.Advance(250);
    EXPECT_DOUBLE_EQ(timer.GetMicroseconds(), 250.0);
    EXPECT_DOUBLE_EQ(timer.GetMilliseconds(), 0.25);
}

TEST(MicroSecondTimer, CopiesKeepTheStartTime)
{
    cTestClock clock;
    cScopedClock scope(clock);
    cMicroSecondTimer first;
    clock.Advance(1000);
    cMicroSecondTimer second;
    // The assignment replaces the start time of second, so it measures 2000 from the start of
    // first and not 1000 from its own.
    second = first;
    clock.Advance(1000);
    EXPECT_DOUBLE_EQ(second.GetMicroseconds(), 2000.0);
    first.Start();
    EXPECT_DOUBLE_EQ(second.GetMicroseconds(), 2000.0);
    EXPECT_DOUBLE_EQ(first.GetMicroseconds(), 0.0);
}

TEST(MicroSecondTimer, FollowsTheRealMonotonicClock)
{
    cMicroSecondTimer timer;
    cClock::Get().SleepMicroseconds(2000);
    // The lower bound is strict because a sleep lasts at least its length; the upper one is wide
    // to allow for a busy machine.
    EXPECT_GE(timer.GetMicroseconds(), 2000.0);
    EXPECT_LT(timer.GetSeconds(), 5.0);
}
