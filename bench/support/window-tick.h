#pragma once
// What the window benchmarks share: the thread's processor time, and one 150 ms tick as the
// window's timer runs it, with the screens' slots on the same timer.
#include "application/window/main-window.h"
#include "bench/support/thread-cpu.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <string>

inline void ChangesTick(MainWindow& window)
{
    const Ui_MainWindow& form = window.form();
    window.update_changes();
    form.frameAppData->update_changes();
    form.frameAppEmmSettings->update_changes();
    form.frameAppMassCal->update_changes();
    form.frameAppCalibrate->update_changes();
}

// One step per pass of the benchmark's loop, the event loop running the other timers between
// them; their mean and worst processor time in the counters <prefix>cpu_ms and
// worst_<prefix>cpu_ms.
template <class Step>
void MeasureCpu(benchmark::State& state, Step step, const std::string& prefix = "")
{
    double cpuMs = 0;
    double worstMs = 0;
    for (auto _ : state)
    {
        const double before = ThreadCpuMs();
        step();
        const double took = ThreadCpuMs() - before;
        cpuMs += took;
        worstMs = std::max(worstMs, took);
        state.PauseTiming();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
    state.counters[prefix + "cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["worst_" + prefix + "cpu_ms"] = worstMs;
}

// One window tick per pass (as MeasureCpu).
inline void MeasureChangesTicks(benchmark::State& state, MainWindow& window, const std::string& prefix)
{
    MeasureCpu(state, [&] { ChangesTick(window); }, prefix);
}
