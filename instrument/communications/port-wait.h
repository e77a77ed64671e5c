#pragma once
// Waiting for a peer's bytes without spinning, for every loop that waits on a port.
#include <cstdint>

class cComm;

// Sleeps until the port has input or the time is up (at most leftUs): on the port's descriptor
// where it has one; without one, or on one that wakes at once without data (a lost device), in
// slices of a millisecond; under a simulated clock one slice of its time.
void WaitForPortInput(cComm& port, int64_t leftUs);
