// The settings store's costs on this machine: one durable Store (committed and synced), one
// Restore, and restoring every key as the managers do at start. The durable Store is measured
// against a bare SQLite upsert in the same mode in the same run, and the ratio printed.
#include "instrument/utility/path-root.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/power-on.h"
#include "tests/support/temp-root.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <map>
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

// The baseline: one prepared upsert of a text on a bare connection in the store's mode
// (write-ahead log, synchronous=FULL), in a file on the same medium, checkpointed as often.
void BM_BareUpsert(benchmark::State& state)
{
    cTempRoot root;
    const std::string folder = cPathRoot::Resolve("/bare");
    cPathRoot::MakeDirectories(folder);
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    const char* const setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                              "CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT); INSERT INTO t (k) VALUES (0)";
    if (sqlite3_open((folder + "/bare.db").c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "INSERT INTO t (k, v) VALUES (0, ?1) ON CONFLICT (k) DO UPDATE SET v = excluded.v", -1,
                           SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK)
        state.SkipWithError("bare database not set up");
    double value = 0.0;
    for (auto _ : state)
    {
        const std::string text = PowerOnDoubleText(value);
        sqlite3_reset(upsert);
        if (sqlite3_bind_text(upsert, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK ||
            sqlite3_step(upsert) != SQLITE_DONE)
            state.SkipWithError("upsert failed");
        value += 0.001;
        if (state.iterations() % 64 == 0)
        {
            state.PauseTiming();
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            state.ResumeTiming();
        }
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareUpsert)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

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

namespace
{
// The console output, keeping the median of every benchmark for the ratio.
class cMedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    cMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto store = reporter.medians.find("BM_StoreDouble");
    const auto bare = reporter.medians.find("BM_BareUpsert");
    if (store != reporter.medians.end() && bare != reporter.medians.end() && bare->second > 0)
        std::printf("durable Store / bare upsert (medians): %.2fx (target at most 1.3x)\n", store->second / bare->second);
    benchmark::Shutdown();
    return 0;
}
