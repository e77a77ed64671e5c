#include "instrument/utility/clock.h"

#include <atomic>
#include <cerrno>
#include <ctime>

namespace
{
std::atomic<cClock*>& Installed()
{
    static std::atomic<cClock*> installed{nullptr};
    return installed;
}

cMonotonicClock& Monotonic()
{
    static cMonotonicClock clock;
    return clock;
}
} // namespace

cClock& cClock::Get()
{
    cClock* clock = Installed().load(std::memory_order_acquire);
    return clock != nullptr ? *clock : Monotonic();
}

void cClock::Install(cClock* clock)
{
    Installed().store(clock, std::memory_order_release);
}

int64_t cMonotonicClock::NowMicroseconds()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC_RAW, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void cMonotonicClock::SleepMicroseconds(int64_t us)
{
    if (us <= 0)
        return;
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(us / 1000000);
    ts.tv_nsec = static_cast<long>((us % 1000000) * 1000);
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR)
    {
    }
}

int64_t cTestClock::NowMicroseconds()
{
    const int64_t reading = now;
    now += step;
    return reading;
}
