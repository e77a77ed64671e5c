#pragma once
// The processor time of the calling thread, in milliseconds: what one tick of the event loop
// costs, whatever else the machine runs.
#include <ctime>

inline double ThreadCpuMs()
{
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
