#pragma once
// Processor time of the calling thread, for the GUI benchmarks whose event loop runs between the
// measured steps.
#include <ctime>

inline double ThreadCpuMs()
{
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
