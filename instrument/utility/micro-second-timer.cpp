/*
 * Measures elapsed time as the difference between two readings of the same clock.
 */
#include "instrument/utility/micro-second-timer.h"

#include "instrument/utility/clock.h"

void cMicroSecondTimer::Start()
{
    startUs = cClock::Get().NowMicroseconds();
}

int64_t cMicroSecondTimer::ElapsedMicroseconds() const
{
    return cClock::Get().NowMicroseconds() - startUs;
}
