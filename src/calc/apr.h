// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actuarial annual percentage rate of a loan: the rate at which its payments, discounted
// to the day the loan was advanced, add up to the amount financed (the loan less the points and
// fees paid out of it), in the actuarial method of the US Truth in Lending rules.
//
// Time is counted in unit-periods (a month for monthly payments), by the rules of US Regulation Z,
// Appendix J, paragraph (b). Each payment P_k falls t_k whole unit-periods and a fraction f_k of
// one after the advance, counted back from the payment's date; the periodic rate i solves the
// general equation of (b)(8) for one advance,
//
//     A = sum over k of P_k / ((1 + f_k i) (1 + i)^t_k)
//
// (simple interest over the fraction, compound over the whole periods), and the APR is i times
// the unit-periods a year ((b)(1)). Counting back from a payment's date ((b)(5)):
//   Day, Week, TwoWeeks, FourWeeks
//                          (iv) the days between the dates divided by 1, 7, 14 or 28: the
//                          quotient is t, the remainder over the divisor f;
//   Month                  (ii) t whole months, the remaining days from the advance over 30;
//   Semimonth, TwoMonths, Quarter, HalfYear
//                          (iii) the days taken as 30 a whole month plus the remaining days,
//                          divided by 15, 60, 90 or 180;
//   Year                   (v) t whole years (12 months), what is left over 12 when it is whole
//                          months, else its days over 365.
// Whole months run from a day of one month to the same day of another ((b)(3)(iv)); a series
// scheduled for the last day of each month runs from last day to last day, and one scheduled
// for the 29th or 30th takes the last day of February. A single payment is one unit-period as
// long as the term ((b)(4)(ii), (b)(5)(vi) and (vii)).
//
// Worked examples:
//   100,000 at 8 % over 360 months with 2 points and 5,000 of fees: the payment is 733.76
//   (CalcPayment, rounded), the amount financed 100,000 - 2,000 - 5,000 = 93,000, and 360
//   monthly payments of 733.76 from one month after the advance give 8.78 %.
//   5,000 advanced on 1978-01-10, 24 monthly payments of 230.00 from 1978-02-10: 9.69 %
//   (Appendix J (c)(1)(i)); 1,000 advanced on 1978-01-03 and 1,080 paid on 1978-09-15, 255 days
//   later: 8 % for the term, 365 / 255 terms a year, 11.45 % ((c)(5)(i)).
//   Payments that add up to exactly the amount financed give 0 %.

#include "calc/loan_plan.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tarnwick {

enum class UnitPeriod {
    Day,
    Week,
    TwoWeeks,
    FourWeeks,
    Semimonth,
    Month,
    TwoMonths,
    Quarter,
    HalfYear,
    Year
};

// 365 52 26 13 24 12 6 4 2 1 in the order above.
int UnitPeriodsPerYear(UnitPeriod unit);

// When a payment falls after the advance: whole unit-periods and the fraction of one left.
struct UnitPeriodTime {
    std::int32_t whole = 0;
    double fraction = 0; // 0 to below 1
    bool operator==(const UnitPeriodTime&) const = default;
};

// The time from advance to payment (not before it) by the rules above.
//   (1978-01-10, 1978-03-01, Month) = {1, 22/30};  (2024-01-01, 2024-01-20, Week) = {2, 5/7}
//   (1978-01-10, 1978-02-25, Semimonth) = {3, 0}: 30 + 15 days
// scheduledDay is the day of the month the payments are scheduled for (29, 30, or 31 for the
// last day of each month): a payment on the last day of a month shorter than that stands for
// it, and months are counted back on that day. 0: on the payment's own day.
//   (2023-01-31, 2023-02-28, Month, 31) = {1, 0};  (…, Month, 0) = {0, 28/30}
// A remainder of a whole unit-period (30 days of a month) counts as one more whole one.
// Nothing for a payment before the advance or a date that is not valid.
std::optional<UnitPeriodTime> UnitPeriodsBetween(ScheduleDate advance, ScheduleDate payment,
                                                 UnitPeriod unit, int scheduledDay = 0);

struct AprPayment {
    double amount;       // currency units, 0 or more
    UnitPeriodTime time; // after the advance
};

struct DatedPayment {
    double amount;
    ScheduleDate date;
};

// The APR in percent, or why there is none.
struct AprResult {
    std::optional<double> apr;     // percent a year: i times the unit-periods a year
    std::string reason;            // when apr is empty: a sentence
    double unitPeriodsPerYear = 0; // with an APR: the w it was found with
};

// The APR of the payments for the amount financed, solved to 1e-8 of itself (Newton's method
// kept inside a bracket of the root, bisecting where a step would leave it, as CalcIR does).
// Payments that add up to exactly the amount financed give 0. No APR (with a reason): an
// amount financed not above 0, no payments, a payment below 0 or not finite, payments of 0
// only, payments that add up to less than the amount financed (the rate would be below 0), or
// no rate that solves the equation.
AprResult ActuarialApr(double amountFinanced, std::span<const AprPayment> payments,
                       UnitPeriod unit);

// Level payments: count payments of amount, the first first.whole unit-periods and the fraction
// first.fraction of one after the advance, each next one a unit-period after the one before
// it, with the same fraction. A loan's regular payments are one run, a last one that differs
// another.
struct AprPaymentRun {
    double amount;
    UnitPeriodTime first;
    std::int32_t count = 1;
};

// The APR of runs of level payments: the same as ActuarialApr of their payments one by one, but
// each run is summed in closed form, as an annuity's present value,
//
//     sum over t = a .. a + m - 1 of (1 + i)^-t = (1 + i)^-(a - 1) (1 - (1 + i)^-m) / i,
//
// so that 360 monthly payments cost two terms a step rather than 360. guess: a periodic rate
// near the root to start Newton's method from (a schedule's own periodic rate), or 0 for none.
//   {733.76 x 360 from {1, 0}} for 93,000: 8.78 %, as the payments one by one.
AprResult ActuarialAprOfRuns(double amountFinanced, std::span<const AprPaymentRun> runs,
                             UnitPeriod unit, double guess = 0);

// The same with dates: each payment's time by UnitPeriodsBetween from the advance, months
// counted on the day the series is scheduled for (31 when every payment is on the last day of
// its month, else the latest day of one that is not). A single payment within a year of the
// advance is one unit-period of the whole term, whatever unit says: 12 over the term's months
// a year when it is whole months, else 365 over its days; one further off counts in years.
// No APR for a payment dated before the advance, or a single one on its day.
AprResult ActuarialApr(double amountFinanced, ScheduleDate advance,
                       std::span<const DatedPayment> payments, UnitPeriod unit);

} // namespace tarnwick
