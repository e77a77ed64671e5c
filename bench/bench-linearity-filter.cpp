// Cost of the two per-reading corrections: cLinearity::adjust over a full 11-point table and
// cFilter::Update of each filter type. Each must stay well below 100 ns.
#include "instrument/utility/filter.h"
#include "instrument/utility/linearity.h"

#include <benchmark/benchmark.h>

namespace
{
// Readings spread over the range so that every segment is visited.
double Reading(int i)
{
    return static_cast<double>(i % 1000) / 10.0;
}

// An 11-point calibration with a small alternating deviation; 0 when it was taken.
int Calibrate(cLinearity& lin)
{
    lin.setRangeMin(0);
    lin.setRangeMax(100);
    lin.setDefaultAll();
    for (unsigned i = 0; i < cLinearity::MAX_POINTS; ++i)
    {
        lin.setNewTrueValue(i, 10.0 * i);
        lin.setNewIndicatedValue(i, 10.0 * i + (i % 2 ? 0.0001 : -0.0001));
    }
    return lin.calculateSegments();
}

void BM_LinearityAdjust(benchmark::State& state)
{
    cLinearity lin;
    if (Calibrate(lin) != 0)
    {
        state.SkipWithError("calibration refused");
        return;
    }
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lin.adjust(Reading(i++)));
}
BENCHMARK(BM_LinearityAdjust);

void BM_FilterUpdate(benchmark::State& state)
{
    cFilter filter;
    filter.SetButterworthTimeInterval(0.05);
    switch (state.range(0))
    {
    case FILTER_EXPONENTIAL: filter.SetPercent(90); break;
    case FILTER_BUTTERWORTH: filter.SetButterworthFrequency(1.0); break;
    default: filter.SetBoxcarLength(static_cast<unsigned>(state.range(1))); break;
    }
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.Update(Reading(i++)));
}
BENCHMARK(BM_FilterUpdate)
    ->ArgNames({"type", "length"})
    ->Args({FILTER_EXPONENTIAL, 0})
    ->Args({FILTER_BUTTERWORTH, 0})
    ->Args({FILTER_BOXCAR, 50})
    ->Args({FILTER_BOXCAR, 1023});
} // namespace
