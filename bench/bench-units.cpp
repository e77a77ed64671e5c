// Cost of one pressure conversion between two units, over every pair of valid units.
#include "instrument/utility/units/pressure.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<PressureUnits, PressureUnits>> AllPairs()
{
    Pressure::set_pfs_span(1450.0);
    std::vector<std::pair<PressureUnits, PressureUnits>> pairs;
    for (int from = 1; from < LASTPUNIT; ++from)
        for (int to = 1; to < LASTPUNIT; ++to)
            if (Pressure::isValidUnit(static_cast<PressureUnits>(from)) && Pressure::isValidUnit(static_cast<PressureUnits>(to)))
                pairs.emplace_back(static_cast<PressureUnits>(from), static_cast<PressureUnits>(to));
    return pairs;
}

// Argument 0: the unit only; 1: also gauge to absolute, through the ambient pressure.
void PressureConversion(benchmark::State& state)
{
    const auto pairs = AllPairs();
    const PType to = state.range(0) == 0 ? GAUGE : ABSOLUTE;
    std::size_t i = 0;
    for (auto _ : state)
    {
        const Pressure p(1.2345, pairs[i].first, GAUGE);
        benchmark::DoNotOptimize(p.get_double(pairs[i].second, to));
        i = i + 1 == pairs.size() ? 0 : i + 1;
    }
}
BENCHMARK(PressureConversion)->Arg(0)->Arg(1);
} // namespace
