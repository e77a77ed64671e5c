/*
 * Supplies microsecond time from the kernel's raw monotonic clock by default, or from a counter
 * that advances by a step per reading.
 */
#include "instrument/utility/clock.h"

#include <cerrno>
#include <ctime>

namespace
{
cMonotonicClock& Monotonic()
{
    static cMonotonicClock clock;
    return clock;
}
} // namespace

cClock& cClock::Default()
{
    return Monotonic();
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
    // An interrupted sleep leaves the unslept time in ts, so the retry waits only for the rest.
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR)
    {
    }
}

int64_t cTestClock::NowMicroseconds()
{
    const int64_t reading = now;
    // The step first shows in the next reading.
    now += step;
    return reading;
}
