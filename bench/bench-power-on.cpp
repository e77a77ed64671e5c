// The settings store's costs on this machine: one durable Store (committed and synced), one
// Restore, and restoring every key as the managers do at start.
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ftw.h>
#include <stdexcept>
#include <string>

namespace
{
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

// A fresh store in a folder of its own (TMPDIR, else /tmp: put it on the disk to measure).
class cBenchRoot
{
public:
    cBenchRoot()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/hvx7300-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
        cPathRoot::Set(path);
        cPowerOn::SetupDatabase();
    }
    ~cBenchRoot()
    {
        cPowerOn::CloseDatabase();
        cPathRoot::Set("");
        ::nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }

private:
    std::string path;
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
