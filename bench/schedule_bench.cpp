// SPDX-License-Identifier: GPL-3.0-or-later
// The payment schedule: building it at every frequency, with events and with its APR, its
// calendar-year summary, and writing it as CSV and as the terminal table (against a plain
// printf loop over the rows).

#include "calc/loan_cost.h"
#include "calc/schedule.h"
#include "calc/schedule_writers.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <streambuf>
#include <string>

using namespace tarnwick;
using namespace std::chrono;

namespace {

// A stream that keeps nothing, so that only the writing is measured.
class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    int overflow(int c) override { return c; }
};

void BM_Schedule(benchmark::State& state) {
    const LoanPlan q{100000, 8.75, static_cast<double>(state.range(0))};
    for (auto _ : state) {
        Schedule s = BuildSchedule(q);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Schedule)->Arg(360)->Arg(12000)->Unit(benchmark::kMicrosecond);

void BM_ScheduleWithExtra(benchmark::State& state) {
    const LoanPlan q{100000, 8.75, 360, 100};
    for (auto _ : state) {
        Schedule s = BuildSchedule(q);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ScheduleWithExtra)->Unit(benchmark::kMicrosecond);

// 360 months compounded semi-annually against the same loan compounded monthly (the integer
// path): both are built in every iteration, alternately, and the counter ratio is the time of
// the one over the other's (target: 1.2 at most).
void BM_ScheduleCompounding(benchmark::State& state) {
    LoanPlan monthly{100000, 8.75, 360};
    LoanPlan semiAnnually = monthly;
    semiAnnually.compounding = Compounding::SemiAnnually;
    using Clock = std::chrono::steady_clock;
    Clock::duration plain{}, compounded{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Schedule a = BuildSchedule(monthly);
        benchmark::DoNotOptimize(a);
        const auto middle = Clock::now();
        Schedule b = BuildSchedule(semiAnnually);
        benchmark::DoNotOptimize(b);
        const auto end = Clock::now();
        plain += middle - start;
        compounded += end - middle;
    }
    state.SetLabel("semi-annually / monthly");
    state.counters["ratio"] =
        std::chrono::duration<double>(compounded) / std::chrono::duration<double>(plain);
}
BENCHMARK(BM_ScheduleCompounding)->Unit(benchmark::kMicrosecond);

// 360 months with 12 events of every kind against the same loan without them: both are built
// in every iteration, alternately, and the counter ratio is the time of the one with events
// over the plain one's (target: 1.5 at most).
void BM_ScheduleEvents(benchmark::State& state) {
    const LoanPlan plain{100000, 8.75, 360};
    LoanPlan withEvents = plain;
    for (const char* eventText :
         {"12:lump:2000", "13:extra:50:48", "24:lump:2000", "36:lump:2000", "49:extra:25",
          "60:rate:7.5", "84:rate:8", "96:interest-only:3", "120:payment:900", "150:lump:5000",
          "180:rate:6:keep", "200:extra:0"})
        withEvents.events.push_back(*ParseEventText(eventText).event);
    using Clock = std::chrono::steady_clock;
    Clock::duration without{}, with{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Schedule a = BuildSchedule(plain);
        benchmark::DoNotOptimize(a);
        const auto middle = Clock::now();
        Schedule b = BuildSchedule(withEvents);
        benchmark::DoNotOptimize(b);
        const auto end = Clock::now();
        without += middle - start;
        with += end - middle;
    }
    state.SetLabel("12 events / none");
    state.counters["ratio"] =
        std::chrono::duration<double>(with) / std::chrono::duration<double>(without);
}
BENCHMARK(BM_ScheduleEvents)->Unit(benchmark::kMicrosecond);
// The same semi-annually compounded loan with 2 points and 1,000 of fees, built and its APR
// worked out (CostOf), against the plain monthly schedule alone (target: 1.2 at most).
void BM_ScheduleCompoundingWithApr(benchmark::State& state) {
    LoanPlan monthly{100000, 8.75, 360};
    LoanPlan costed = monthly;
    costed.compounding = Compounding::SemiAnnually;
    costed.points = 2;
    costed.fees = 1000;
    using Clock = std::chrono::steady_clock;
    Clock::duration plain{}, withApr{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Schedule a = BuildSchedule(monthly);
        benchmark::DoNotOptimize(a);
        const auto middle = Clock::now();
        Schedule b = BuildSchedule(costed);
        LoanCost cost = CostOf(b);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(cost);
        const auto end = Clock::now();
        plain += middle - start;
        withApr += end - middle;
    }
    state.SetLabel("semi-annually with APR / monthly");
    state.counters["ratio"] =
        std::chrono::duration<double>(withApr) / std::chrono::duration<double>(plain);
}
BENCHMARK(BM_ScheduleCompoundingWithApr)->Unit(benchmark::kMicrosecond);

// 360 months of each kind with dates (target: 20 us).
LoanPlan dated(PaymentFrequency f) {
    return {100000, 8.75, 360, 0, {}, f, 2025y / 7 / 1};
}

void BM_ScheduleOfFrequency(benchmark::State& state) {
    const PaymentFrequency f = AllPaymentFrequencies[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(FrequencyName(f)));
    const LoanPlan q = dated(f);
    for (auto _ : state) {
        Schedule s = BuildSchedule(q);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ScheduleOfFrequency)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// The year summary of the same schedules (target: 5 us more).
void BM_YearSummary(benchmark::State& state) {
    const PaymentFrequency f = AllPaymentFrequencies[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(FrequencyName(f)));
    const Schedule s = BuildSchedule(dated(f));
    for (auto _ : state) {
        auto years = SummarizeByYear(s);
        benchmark::DoNotOptimize(years);
    }
}
BENCHMARK(BM_YearSummary)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_ScheduleCsv(benchmark::State& state) {
    const Schedule s = BuildSchedule({100000, 8.75, 360});
    for (auto _ : state) {
        std::ostringstream out;
        WriteScheduleCsv(out, s);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ScheduleCsv)->Unit(benchmark::kMicrosecond);

void BM_ScheduleTable(benchmark::State& state) {
    const Schedule s = BuildSchedule({100000, 8.75, static_cast<double>(state.range(0))});
    const RegionalSettings rs = RegionalSettings::UnitedStates();
    NullBuffer null;
    std::ostream out(&null);
    for (auto _ : state)
        WriteScheduleTable(out, s, rs);
}
BENCHMARK(BM_ScheduleTable)->Arg(360)->Arg(12000)->Unit(benchmark::kMicrosecond);

// The floor: the same rows through printf's %lld.%02lld into one buffer, aligned by fixed
// widths, no currency conventions, no grouping and no width measurement.
void BM_ScheduleTablePrintfFloor(benchmark::State& state) {
    const Schedule s = BuildSchedule({100000, 8.75, static_cast<double>(state.range(0))});
    NullBuffer null;
    std::ostream out(&null);
    std::string text;
    for (auto _ : state) {
        text.clear();
        char line[160];
        for (const ScheduleRow& r : s.rows) {
            const int n = std::snprintf(
                line, sizeof line,
                "%5d  $%9lld.%02lld  $%8lld.%02lld  $%9lld.%02lld  $%9lld.%02lld\n", r.period,
                static_cast<long long>(r.payment / 100), static_cast<long long>(r.payment % 100),
                static_cast<long long>(r.interest / 100), static_cast<long long>(r.interest % 100),
                static_cast<long long>(r.principal / 100),
                static_cast<long long>(r.principal % 100), static_cast<long long>(r.balance / 100),
                static_cast<long long>(r.balance % 100));
            text.append(line, static_cast<std::size_t>(n));
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}
BENCHMARK(BM_ScheduleTablePrintfFloor)->Arg(360)->Arg(12000)->Unit(benchmark::kMicrosecond);

} // namespace
