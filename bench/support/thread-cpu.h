#pragma once
// The processor time of the calling thread, the measure of the benchmarks that run the event
// loop between their steps (a preempted thread shows in wall time, not here).
#include <ctime>

inline double ThreadCpuUs()
{
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

inline double ThreadCpuMs()
{
    return ThreadCpuUs() / 1e3;
}
