// The settings store's costs on this machine: one durable Store (committed and synced), one
// Restore, and restoring every key as the managers do at start.
#include "instrument/utility/power-on.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// A fresh store under a path root of its own (TMPDIR, else /tmp: put it on the disk to measure).
class cBenchRoot
{
public:
    cBenchRoot() { cPowerOn::SetupDatabase(); }
    ~cBenchRoot() { cPowerOn::CloseDatabase(); }

private:
    cTempRoot root; // made before the store is set up and removed after it is closed
};

void BM_StoreDouble(benchmark::State& state)
{
    cBenchRoot root;
    cPowerOn store;
    double value = 0.0;
    for (auto _ : state)
    {
        if (!store.Store(ePowerOn::REFERENCE_LEVEL_HEIGHT, value))
            state.SkipWithError("store failed");
        value += 0.001;
        // The window's quiet-time checkpoint, so the log stays short as on the instrument.
        if (state.iterations() % 64 == 0)
        {
            state.PauseTiming();
            cPowerOn::Checkpoint();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StoreDouble)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_RestoreUnsigned(benchmark::State& state)
{
    cBenchRoot root;
    cPowerOn store;
    store.Store(ePowerOn::SERIAL_BAUD, 5u);
    unsigned value = 0;
    for (auto _ : state)
    {
        store.Restore(ePowerOn::SERIAL_BAUD, &value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_RestoreUnsigned)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_RestoreEveryKey(benchmark::State& state)
{
    cBenchRoot root;
    cPowerOn store;
    for (auto _ : state)
    {
        // A fresh connection each time, as at start: the open, checks and statements count.
        cPowerOn::CloseDatabase();
        std::string text;
        for (const sPowerOnKey& key : cPowerOn::Keys())
        {
            if (key.rowKey)
                continue;
            const unsigned rows = key.table == ePowerOnTable::DEVICE ? Ui::DEVICE_COUNT : 1;
            for (unsigned device = 0; device < rows; ++device)
                store.Restore(key.key, &text, static_cast<Ui::eDevice>(device));
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RestoreEveryKey)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
} // namespace
