#pragma once
// A test clock whose waits also pass in real time: the drivers pause for the simulated balance,
// which runs on real time, while a screen's long waits are walked in jumps.
#include "instrument/utility/clock.h"

#include <chrono>
#include <thread>

class cPacedClock : public cTestClock
{
public:
    void SleepMicroseconds(int64_t us) override
    {
        std::this_thread::sleep_for(std::chrono::microseconds(us));
        Advance(us);
    }
    bool IsSimulated() const override { return false; }

    // One clock for the whole program, never going back: the load cell's stopwatches outlive a
    // test. From the real clock's now on, so the stopwatches the program started keep their sense.
    static cPacedClock& Shared()
    {
        static cPacedClock* shared = [] {
            auto* c = new cPacedClock;
            c->Advance(cMonotonicClock().NowMicroseconds() - c->Peek());
            return c;
        }();
        return *shared;
    }
};
