#pragma once
// The time base of every stopwatch and time-out. The instrument reads CLOCK_MONOTONIC_RAW;
// tests install a cTestClock so that time-out paths run at once and the same way every time.
#include "instrument/utility/seam.h"

#include <cstdint>

class cClock : public cSeam<cClock, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cClock() = default;

    // Microseconds since an arbitrary fixed origin; never goes backwards.
    virtual int64_t NowMicroseconds() = 0;

    // Waits (or, for a test clock, advances) about the given time.
    virtual void SleepMicroseconds(int64_t us) = 0;

    // True for a clock that does not follow real time: waits then must not block in the kernel.
    virtual bool IsSimulated() const { return false; }

private:
    friend class cSeam<cClock, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the monotonic clock.
    static cClock& Default();
};

class cMonotonicClock : public cClock
{
public:
    int64_t NowMicroseconds() override;
    void SleepMicroseconds(int64_t us) override;
};

// A clock that moves only when told to, or by a fixed step on every reading, so that a
// busy wait against it ends after a known number of polls.
class cTestClock : public cClock
{
public:
    explicit cTestClock(int64_t stepPerReadingUs = 0) : step(stepPerReadingUs) {}

    int64_t NowMicroseconds() override;
    void SleepMicroseconds(int64_t us) override { Advance(us); }
    bool IsSimulated() const override { return true; }

    void Advance(int64_t us) { now += us; }
    void SetStepPerReading(int64_t us) { step = us; }
    int64_t Peek() const { return now; }

private:
    int64_t now = 1000000; // away from zero so that "no time yet" is not confused with 0
    int64_t step;
};

using cScopedClock = cScopedSeam<cClock>;
