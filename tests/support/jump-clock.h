#pragma once
// Real time plus the jumps a test makes: long waits (a start gate, a module's settling) pass at
// once while what a simulated module answers, and the short real waits, stay real. Safe to read
// from a simulator's thread.
#include "instrument/utility/clock.h"

#include <atomic>
#include <cstdint>

class cJumpClock : public cClock
{
public:
    int64_t NowMicroseconds() override { return real.NowMicroseconds() + offset.load(); }
    void SleepMicroseconds(int64_t us) override { real.SleepMicroseconds(us); }
    void Jump(int64_t us) { offset += us; }

private:
    cMonotonicClock real;
    std::atomic<int64_t> offset{0};
};
