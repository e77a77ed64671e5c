// The instrument's 50 ms step (load cell, barometer hand-over, lubrication) in this process,
// against the whole simulated instrument answering at once over pseudo-terminals: the board,
// the balance, the internal and the external barometer. The other four timers run as in the
// program (its list, cPeriodicWork::Timers); the processor time of each 50 ms step is taken on
// the event loop's thread, once the remote gate is open.
#include "instrument/main/periodic-work.h"
#include "instrument/main/program-objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/power-on.h"
#include "tests/support/child-process.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr int MEASURED_STEPS = 600; // 30 s of steps
// Checked only inside the measured step and only while the gate is shut, so it bounds the wait for
// the gate, not the measurement after it.
constexpr int START_LIMIT_MS = 60000;

double ThreadCpuMs()
{
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Takes its values by copy, so sorting leaves the caller's list in time order. The index is size *
// percent / 100, held to the last element: with 600 values, 50 gives index 300, 99 gives 594, and
// 100 gives 600, which becomes 599, the maximum.
double Percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(percent) / 100)];
}
} // namespace

static void BM_ModulesStep(benchmark::State& state)
{
    for (auto _ : state)
    {
        cTempRoot root;
        cChildProcess head;
        head.Start(HVX7300_HEAD_FILE_PROGRAM, {"SIM1", "10", "100"}, root.Path(), root.Path() + "/head.out", false);
        head.Wait(10000);
        cChildProcess sim;
        sim.Start(HVX7300_SIM_PROGRAM, {"--external-barometer"}, root.Path(), root.Path() + "/sim.out", true);
        // Polls the simulator's output for at most 500 * 10 ms = 5 s, then goes on even if the
        // word never came.
        for (int i = 0; i < 500 && root.ReadFile("/sim.out").find("ready") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));

        std::vector<double> stepMs;
        double loopCpuMs = 0;
        {
            // QCoreApplication keeps references to argc and argv, so both are declared before it
            // and outlive it.
            int argc = 1;
            char name[] = "bench-step";
            char* argv[] = {name, nullptr};
            auto powerOn = std::make_unique<cPowerOn>();
            cPowerOn::SetupDatabase();
            QCoreApplication app(argc, argv);
            auto objects = std::make_unique<sProgramObjects>();
            ConstructProgramData();

            const auto started = std::chrono::steady_clock::now();
            double loopStart = 0;
            const auto measuredStep = [&] {
                const double before = ThreadCpuMs();
                cPeriodicWork::UpdateModules();
                const double after = ThreadCpuMs();
                // Tested after the update, so the steps that bring the instrument up run in full
                // but leave no sample.
                if (!cObjects::remoteMgr->IsGateOpen())
                {
                    if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(START_LIMIT_MS))
                        app.exit(1);
                    return;
                }
                if (stepMs.empty())
                    loopStart = before;
                stepMs.push_back(after - before);
                if (stepMs.size() >= MEASURED_STEPS)
                {
                    // From the start of the first counted step to the end of the last, so the
                    // other timers' work between steps is included. 300 ms over 600 steps would
                    // give 0.5 ms.
                    loopCpuMs = (after - loopStart) / static_cast<double>(stepMs.size());
                    app.exit(0);
                }
            };
            // The program's five timers, the 50 ms step measured.
            for (const cPeriodicWork::sTimer& timer : cPeriodicWork::Timers())
            {
                // Owned by the application object. The name hides the time point above only within
                // this loop; measuredStep still refers to the time point.
                QTimer* started = new QTimer(&app);
                if (timer.tick == &cPeriodicWork::UpdateModules)
                    QObject::connect(started, &QTimer::timeout, measuredStep);
                else
                    QObject::connect(started, &QTimer::timeout, timer.tick);
                started->start(timer.intervalMs);
            }
            // A failed start leaves stepMs empty, so the figures below come out as 0, while the
            // teardown still runs.
            if (app.exec() != 0)
                state.SkipWithError("the remote gate did not open");
            // The objects go first, while the database, the application object and the simulator
            // they were working with are still there.
            objects.reset();
            cPowerOn::CloseDatabase();
        }
        sim.Signal(SIGTERM);
        sim.Wait(15000);

        const double median = Percentile(stepMs, 50);
        const double p99 = Percentile(stepMs, 99);
        state.counters["step_median_ms"] = median;
        state.counters["step_p99_ms"] = p99;
        state.counters["all_timers_ms_per_50ms"] = loopCpuMs;
        std::printf("50 ms step, processor time over %zu steps: median %.3f ms, p99 %.3f ms, max %.3f ms; the event loop "
                    "with every timer %.3f ms per 50 ms\n",
                    stepMs.size(), median, p99, Percentile(stepMs, 100), loopCpuMs);
    }
}
// One pass builds and tears down the whole program, and its wall time includes the start; the step
// figures are in the counters.
BENCHMARK(BM_ModulesStep)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
