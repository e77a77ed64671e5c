#pragma once
// One step of the mass calibration as its tests and bench run it: the load cell's step (none
// when no cell is given), 3 ms of real time for the simulated balance, the paced clock on by
// those 3 ms plus the extra given, then the screen's tick.
#include "application/screens/app-mass-cal.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "tests/application/support/paced-clock.h"

#include <chrono>
#include <cstdint>
#include <thread>

inline void MassCalStep(cPacedClock& clock, cLoadCell* cell, AppMassCal* screen, int64_t extraUs)
{
    if (cell != nullptr)
        cell->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    clock.Advance(3000 + extraUs);
    if (screen != nullptr)
        screen->update_changes();
}
