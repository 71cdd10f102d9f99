// SPDX-License-Identifier: GPL-3.0-or-later
// One whole spread per iteration, each mode at the default inputs, texts included.

#include "calc/spread.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmark's argument is the calculation mode. The request and the conventions are made
// outside the timed loop.
void BM_Spread(benchmark::State& state) {
    const tarnwick::SpreadRequest request{static_cast<tarnwick::CalcMode>(state.range(0)),
                                          tarnwick::DefaultInputs,
                                          360,
                                          1000,
                                          0.5,
                                          75};
    const tarnwick::RegionalSettings rs = tarnwick::RegionalSettings::UnitedStates();
    for (auto _ : state) {
        size_t bytes = 0;
        // Adding up the lengths reads every cell text handed over, and DoNotOptimize keeps the
        // sum, so the compiler cannot drop the work.
        tarnwick::BuildSpreadTable(
            request, rs, [&](const tarnwick::SpreadCell& cell) { bytes += cell.text.size(); });
        benchmark::DoNotOptimize(bytes);
    }
}

} // namespace

// Both ends count: modes 0, 1, 2 and 3 are reported separately.
BENCHMARK(BM_Spread)->ArgName("mode")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
