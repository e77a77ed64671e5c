/*
 * Waits on the port under a real clock and adds a short sleep when that wait returns early without
 * input, so that a calling loop cannot spin.
 */
#include "instrument/communications/port-wait.h"

#include "instrument/communications/comm.h"
#include "instrument/utility/clock.h"

#include <algorithm>

namespace
{
constexpr int64_t IDLE_SLICE_US = 1000;
} // namespace

void WaitForPortInput(cComm& port, int64_t leftUs)
{
    if (leftUs <= 0)
        return;
    cClock& clock = cClock::Get();
    if (clock.IsSimulated())
    {
        // Waiting on a descriptor would take real time, which does not move a simulated clock.
        clock.SleepMicroseconds(std::min(leftUs, IDLE_SLICE_US));
        return;
    }
    const int64_t before = clock.NowMicroseconds();
    if (port.WaitForInput(leftUs))
        return;
    const int64_t slept = clock.NowMicroseconds() - before;
    // With 5000 left and 200 slept, this sleeps min(4800, 1000) = 1000, never past the caller's
    // limit.
    if (slept < IDLE_SLICE_US)
        clock.SleepMicroseconds(std::min(leftUs - slept, IDLE_SLICE_US));
}
