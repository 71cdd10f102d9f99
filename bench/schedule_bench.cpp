// The payment schedule: building it, and writing it as CSV.

#include "calc/schedule.h"
#include "calc/schedule_writers.h"

#include <benchmark/benchmark.h>

#include <sstream>

using namespace tarnwick;

namespace {

void BM_Schedule(benchmark::State& state) {
    const ScheduleRequest q{100000, 8.75, static_cast<double>(state.range(0))};
    for (auto _ : state) {
        Schedule s = BuildSchedule(q);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Schedule)->Arg(360)->Arg(12000)->Unit(benchmark::kMicrosecond);

void BM_ScheduleWithExtra(benchmark::State& state) {
    const ScheduleRequest q{100000, 8.75, 360, 100};
    for (auto _ : state) {
        Schedule s = BuildSchedule(q);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ScheduleWithExtra)->Unit(benchmark::kMicrosecond);

void BM_ScheduleCsv(benchmark::State& state) {
    const Schedule s = BuildSchedule({100000, 8.75, 360});
    for (auto _ : state) {
        std::ostringstream out;
        WriteScheduleCsv(out, s);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ScheduleCsv)->Unit(benchmark::kMicrosecond);

} // namespace
