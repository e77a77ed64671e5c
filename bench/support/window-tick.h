#pragma once
// What the window benchmarks share: the thread's processor time, and one 150 ms tick as the
// window's timer runs it, with the screens' slots on the same timer.
#include "application/window/main-window.h"
#include "bench/support/thread-cpu.h"

inline void ChangesTick(MainWindow& window)
{
    const Ui_MainWindow& form = window.form();
    window.update_changes();
    form.frameAppData->update_changes();
    form.frameAppEmmSettings->update_changes();
    form.frameAppMassCal->update_changes();
    form.frameAppCalibrate->update_changes();
}
