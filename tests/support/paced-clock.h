#pragma once
// A simulated clock under which every sleep also lets some real time pass, so that simulated
// modules on their own threads answer while the instrument waits. A long sleep passes in slices,
// each with a little real time, so a module whose answer falls due during the sleep has had its
// chance to send it when the sleep ends, however busy the machine is.
#include "instrument/utility/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

class cPacedClock : public cClock
{
public:
    int64_t NowMicroseconds() override { return now.load(); }
    void SleepMicroseconds(int64_t us) override
    {
        while (us > 0)
        {
            const int64_t slice = std::min<int64_t>(us, SLICE_US);
            std::this_thread::sleep_for(std::chrono::microseconds(std::min<int64_t>(slice / 2, 1000)));
            now += slice;
            us -= slice;
        }
    }
    bool IsSimulated() const override { return true; }
    void Advance(int64_t us) { now += us; }

private:
    static constexpr int64_t SLICE_US = 100000;
    std::atomic<int64_t> now{1000000};
};
