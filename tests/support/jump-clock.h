#pragma once
// Real time plus the jumps a test makes: long waits (a start gate, a module's settling) pass at
// once while what a simulated module answers, and the short real waits, stay real. Safe to read
// from a simulator's thread.
//
// Held, real time stops counting and the clock moves by jumps and sleeps alone: for a stretch
// in which no module answers, so that the time a check counts is the test's, however busy the
// machine is.
#include "instrument/utility/clock.h"

#include <cstdint>
#include <mutex>

class cJumpClock : public cClock
{
public:
    int64_t NowMicroseconds() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return (held ? heldAt : real.NowMicroseconds()) + offset;
    }
    void SleepMicroseconds(int64_t us) override
    {
        real.SleepMicroseconds(us);
        std::lock_guard<std::mutex> lock(mutex);
        if (held)
            offset += us;
    }
    void Jump(int64_t us)
    {
        std::lock_guard<std::mutex> lock(mutex);
        offset += us;
    }
    // Real time stops counting (true) or counts again from where the clock stands (false).
    void HoldRealTime(bool hold)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (hold == held)
            return;
        const int64_t now = real.NowMicroseconds();
        if (hold)
            heldAt = now;
        else
            offset += heldAt - now;
        held = hold;
    }

private:
    cMonotonicClock real;
    std::mutex mutex;
    bool held = false;
    int64_t heldAt = 0;
    int64_t offset = 0;
};
