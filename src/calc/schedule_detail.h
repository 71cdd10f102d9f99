// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of BuildSchedule's arithmetic that the loop with events shares with the plain
// loop: the limits, the rounded division, a period's interest at either kind of periodic rate,
// and the payment of a balance over a number of periods. Only the schedule's own sources
// include this.

#include "calc/schedule.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace tarnwick::detail {

constexpr std::int64_t MaxBalance = 1e15;      // cents; with its interest it stays in 64 bits
constexpr std::int64_t MaxPeriodAmount = 1e18; // cents of one period's payment or interest
constexpr std::int64_t RateScale = 1000000000; // the rate in units of 10^-9 percent
constexpr std::int32_t MaxPeriods = 52 * MaxScheduleMonths / 12; // weekly for 1000 years

// n / d rounded half away from zero, for n >= 0 and d > 0.
template <typename T> constexpr T divideRounded(T n, T d) {
    return (2 * n + d) / (2 * d);
}

[[noreturn, gnu::noinline]] inline void fail(ScheduleError::Field field, const char* message) {
    throw ScheduleError(field, message);
}

// Inline, with the throw out of line: the loop checks three limits a period, and a call for
// each took most of its time.
inline void check(bool ok, ScheduleError::Field field, const char* message) {
    if (!ok) [[unlikely]]
        fail(field, message);
}

// interest in cents = balance (cents) * rate (10^-9 %) / Divisor, rounded, where Divisor is
// 100 k 10^9 for k payments a year: a constant, so that the division is a multiplication.
template <std::int64_t Divisor>
inline CentsTotal periodInterest(std::int64_t balance, std::int64_t scaledRate) {
    // Everyday loans fit in 64 bits; 128-bit division is several times slower. Both factors
    // are at least 0, so the division is unsigned: no sign correction on the loop's path.
    std::int64_t narrow;
    if (!__builtin_mul_overflow(balance, scaledRate, &narrow) && narrow <= std::int64_t{1} << 62)
        return static_cast<std::int64_t>(
            divideRounded<std::uint64_t>(static_cast<std::uint64_t>(narrow), Divisor));
    const CentsTotal product = static_cast<CentsTotal>(balance) * scaledRate;
    return divideRounded<CentsTotal>(product, Divisor);
}

// The interest of the integer path, for loans compounded at each payment.
template <std::int64_t Divisor> struct ScaledRate {
    std::int64_t scaledRate;
    CentsTotal operator()(std::int64_t balance) const {
        return periodInterest<Divisor>(balance, scaledRate);
    }
};

// The interest of a loan compounded apart from its payments: balance * j rounded half away from
// zero (up: both are at least 0), exactly for the long double j. j's 64-bit significand is an
// integer m, j = m 2^-shift, so the interest is (balance m + 2^(shift - 1)) >> shift in 128
// bits: balance (at most 10^15 < 2^50) times m (below 2^64) fits, and the cent's rounding is
// decided by j's 18 and more significant digits alone, not by a rounding of the product. An
// exact tie cannot occur, as j is not a decimal of a few places. Integer arithmetic rather than
// long double for the loop: a multiplication and a shift a period, where converting a long
// double to an integer changes the processor's rounding mode twice and took three times as long.
class CompoundedRate {
public:
    explicit CompoundedRate(long double j) {
        int exponent = 0;
        const long double fraction = std::frexp(j, &exponent); // j = fraction 2^exponent
        shift_ = 64 - exponent;
        if (!std::isfinite(j) || shift_ < 1) {
            huge_ = true; // j of 2^63 or more: every interest is above the limit
        } else if (shift_ > 126) {
            mantissa_ = 0; // j below 2^-63: balance * j is below 2^-13 cent
            shift_ = 1;
        } else {
            mantissa_ = static_cast<std::uint64_t>(std::ldexp(fraction, 64)); // exact
        }
        half_ = Wide{1} << (shift_ - 1);
    }
    CentsTotal operator()(std::int64_t balance) const {
        if (huge_) [[unlikely]]
            return balance > 0 ? CentsTotal{1} << 62 : 0;
        const Wide product = static_cast<Wide>(static_cast<std::uint64_t>(balance)) * mantissa_;
        return static_cast<CentsTotal>((product + half_) >> shift_);
    }

private:
    __extension__ typedef unsigned __int128 Wide;
    Wide half_ = 0;
    std::uint64_t mantissa_ = 0;
    int shift_ = 64;
    bool huge_ = false;
};

// The payment in cents for the loan in cents over n periods at the periodic rate r, rounded
// half away from zero: L r / (1 - (1 + r)^-n), L / n at r = 0. ScheduleError (Payment) when
// it would be above the limit of one period.
std::int64_t PaymentCents(std::int64_t loan, std::int32_t n, long double r);

// ScheduleError (Event) naming the first event whose values no schedule can take.
void CheckEvents(const std::vector<LoanEvent>& events);

// The rows, totals and event outcomes of s, whose plan has events, from its loan, payment and
// extra payment as BuildSchedule worked them out (calc/schedule_events.cpp). scaledRate and j
// are the plan's rate in 10^-9 percent and its periodic rate; periods is n.
void AddEventPeriods(Schedule& s, std::int64_t scaledRate, long double j, std::int32_t periods);

// The most payments a plan with events may have (calc/loan_event.h).
inline constexpr std::int32_t MaxEventPeriods = MostEventPayments;
// A period no payment reaches.
inline constexpr std::int32_t NeverPeriod = MaxEventPeriods + 1;

// The period of the first payment on or after a place: a payment number as it stands, a date
// that of the first payment on or after it (1 for a date up to the first payment);
// NeverPeriod for a date where the plan's payments have no dates, or none falls by 9999.
std::int32_t PeriodOnOrAfter(const PaymentPlace& at, const LoanPlan& plan);
// The last period up to a place: a payment number as it stands, a date that of the last
// payment on or before it (0 when the first payment is later); NeverPeriod for a date where
// the payments have no dates.
std::int32_t PeriodUpTo(const PaymentPlace& until, const LoanPlan& plan);

} // namespace tarnwick::detail
