#pragma once
// What the window benchmarks share: the thread's processor time, and one 150 ms tick as the
// window's timer runs it, with the screens' slots on the same timer.
#include "application/window/main-window.h"

#include <ctime>

inline double ThreadCpuMs()
{
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline void ChangesTick(MainWindow& window)
{
    const Ui_MainWindow& form = window.form();
    window.update_changes();
    form.frameAppData->update_changes();
    form.frameAppEmmSettings->update_changes();
    form.frameAppMassCal->update_changes();
    form.frameAppCalibrate->update_changes();
}
