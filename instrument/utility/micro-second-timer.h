#pragma once
// A stopwatch on the program clock (CLOCK_MONOTONIC_RAW on the instrument, a test clock in
// tests). It runs from construction; Start() restarts it. Copies carry the start time.
#include <cstdint>

class cMicroSecondTimer
{
public:
    cMicroSecondTimer() { Start(); }

    void Start();

    // Time since the last start.
    double GetSeconds() const { return static_cast<double>(ElapsedMicroseconds()) / 1e6; }
    double GetMilliseconds() const { return static_cast<double>(ElapsedMicroseconds()) / 1e3; }
    double GetMicroseconds() const { return static_cast<double>(ElapsedMicroseconds()); }

private:
    int64_t ElapsedMicroseconds() const;

    int64_t startUs = 0;
};
