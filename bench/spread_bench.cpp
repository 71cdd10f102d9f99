// One whole spread per iteration, each mode at the default inputs, texts included.

#include "calc/spread.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Spread(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const tarnwick::SpreadInputs inputs{100000, 8.75, 360, 786.7};
    const tarnwick::RegionalSettings rs = tarnwick::RegionalSettings::UnitedStates();
    for (auto _ : state) {
        size_t bytes = 0;
        tarnwick::BuildSpreadTable(
            mode, inputs, 360, 1000, 0.5, 75, rs,
            [&](const tarnwick::SpreadCell& cell) { bytes += cell.text.size(); });
        benchmark::DoNotOptimize(bytes);
    }
}

} // namespace

BENCHMARK(BM_Spread)->ArgName("mode")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
