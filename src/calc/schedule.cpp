// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/schedule.h"

#include "calc/compounding.h"
#include "calc/schedule_dates.h"
#include "calc/schedule_detail.h"
#include "calc/schedule_writers.h"

#include <cmath>

namespace tarnwick {

namespace {

using namespace detail;

constexpr double MaxAmount = 1e13; // currency units
constexpr double MaxRate = 1e6;    // annual percent

// The rows of s, from its loan, payment and extra payment: see the rule in schedule.h.
// periods is n; an accelerated schedule ends only when it is paid off (or after MaxPeriods).
// Not inlined into BuildSchedule: there, with its six copies, the loop's values went to the
// stack, which cost a fifth of its time. Aligned to a cache line, so that where the loop falls
// does not move with the size of the code linked before it: the same instructions 48 bytes
// further on took a tenth longer.
template <class Interest>
[[gnu::noinline, gnu::aligned(64)]] void addPeriods(Schedule& s, Interest interestOf,
                                                    std::int32_t periods, bool accelerated) {
    using Field = ScheduleError::Field;
    const std::int64_t due = s.payment + s.extra;
    if (accelerated) {
        const CentsTotal firstInterest = interestOf(s.loan);
        if (!(due > firstInterest))
            throw ScheduleError(Field::Payment,
                                "The payment of " + PlainCents(due) +
                                    " does not exceed the first period's interest of " +
                                    PlainCents(firstInterest) +
                                    "; the loan would never be repaid.");
    }
    const std::int32_t last = accelerated ? MaxPeriods : periods;
    // The rows are written through a pointer into rows made beforehand: push_back is not
    // inlined here, and its call took half the loop's time. n rows is the length of a regular
    // schedule and a good guess for an accelerated one (which ends sooner).
    std::vector<ScheduleRow> rows(static_cast<std::size_t>(periods));
    ScheduleRow* row = rows.data();
    ScheduleRow* end = row + rows.size();
    // Only the interest is summed: the principal paid is the loan, as the balance falls from
    // it by each period's principal to 0, and the payments are interest plus principal. The
    // sum is kept in two 64-bit halves (a period's interest is at most 10^18 and never
    // negative): as one 128-bit sum the compiler kept it on the stack.
    std::uint64_t interestLow = 0, interestHigh = 0;
    std::int64_t balance = s.loan;
    for (std::int32_t period = 1;; ++period, ++row) {
        const CentsTotal wideInterest = interestOf(balance);
        check(wideInterest <= MaxPeriodAmount, Field::Payment,
              "The interest of one period would be above 10,000,000,000,000,000.");
        const auto interest = static_cast<std::int64_t>(wideInterest);
        interestLow += static_cast<std::uint64_t>(interest);
        interestHigh += interestLow < static_cast<std::uint64_t>(interest);
        if (row == end) [[unlikely]] { // an accelerated schedule longer than n periods
            const std::size_t at = rows.size();
            rows.resize(2 * at);
            row = rows.data() + at;
            end = rows.data() + rows.size();
        }
        row->period = period;
        row->interest = interest;
        if ((period == periods && !accelerated) || balance + interest <= due) {
            row->payment = balance + interest;
            row->principal = balance;
            row->balance = 0;
            rows.resize(static_cast<std::size_t>(row - rows.data()) + 1);
            break;
        }
        check(period < last, Field::Payment, "The payment would not repay the loan in 1000 years.");
        balance -= due - interest;
        check(balance <= MaxBalance, Field::Payment,
              "The monthly payment is so far below the interest that the balance grows beyond "
              "10,000,000,000,000.");
        row->payment = due;
        row->principal = due - interest;
        row->balance = balance;
    }
    // The dates in a pass of their own, so that the loop above carries no date. They are
    // written YYYY-MM-DD, and the last is the latest.
    if (s.plan.firstPayment) {
        AssignPaymentDates(rows, *s.plan.firstPayment, s.plan.frequency);
        if (rows.back().date->year() > std::chrono::year(9999)) [[unlikely]]
            fail(Field::FirstPayment,
                 "The payments would run past 9999-12-31; the first payment must be earlier.");
    }
    s.rows = std::move(rows);
    s.totalInterest = static_cast<CentsTotal>(interestHigh) << 64 | interestLow;
    s.totalPrincipal = s.loan;
    s.totalPaid = s.totalInterest + s.loan;
}

} // namespace

// The payment in cents for the loan in cents over n periods at the periodic rate r, rounded
// half away from zero: L r / (1 - (1 + r)^-n), L / n at r = 0. In long double and straight to
// cents, so that a payment of 10^15 keeps its cents; log1p and expm1 keep 1 - (1 + r)^-n exact
// to the last bits for a rate as small as 10^-20 (where 1 + r is 1).
std::int64_t detail::PaymentCents(std::int64_t loan, std::int32_t n, long double r) {
    using Field = ScheduleError::Field;
    const auto cents = static_cast<long double>(loan); // exact
    const long double p = r == 0 ? cents / n : cents * r / -std::expm1l(-n * std::log1pl(r));
    check(std::isfinite(p) && p <= MaxPeriodAmount, Field::Payment,
          "The payment of one period would be above 10,000,000,000,000,000.");
    return static_cast<std::int64_t>(std::roundl(p));
}

std::int64_t ToCents(double amount) {
    // A double times 100 is exact in long double's 64-bit significand.
    return static_cast<std::int64_t>(std::roundl(static_cast<long double>(amount) * 100));
}

Schedule BuildSchedule(const LoanPlan& q) {
    using Field = ScheduleError::Field;
    // Every input is checked before anything is computed; written so that NaN fails.
    check(q.loan > 0 && q.loan <= MaxAmount, Field::Loan,
          "The loan amount must be above 0 and at most 10,000,000,000,000.");
    check(q.rate >= 0 && q.rate <= MaxRate, Field::Rate,
          "The interest rate must be from 0 to 1,000,000 percent.");
    check(q.term >= 1 && q.term <= MaxScheduleMonths && q.term == std::floor(q.term), Field::Term,
          "The term must be a whole number of months from 1 to 12000.");
    check(q.extra >= 0 && q.extra <= MaxAmount, Field::Extra,
          "The extra payment must be 0 or more.");
    if (q.payment)
        check(*q.payment > 0 && *q.payment <= MaxAmount, Field::Payment,
              "The monthly payment must be above 0.");
    if (q.firstPayment)
        check(q.firstPayment->ok() && q.firstPayment->year() >= std::chrono::year(1) &&
                  q.firstPayment->year() <= std::chrono::year(9999),
              Field::FirstPayment,
              "The first payment must be a date from 0001-01-01 to 9999-12-31.");
    check(q.points >= 0 && q.points <= 100, Field::Points, "The points must be from 0 to 100.");
    check(q.fees >= 0 && q.fees <= MaxAmount, Field::Fees,
          "The fees must be from 0 to 10,000,000,000,000.");
    check(q.financedFees >= 0 && q.financedFees <= MaxAmount, Field::FinancedFees,
          "The financed fees must be from 0 to 10,000,000,000,000.");
    if (q.advanceDate) {
        check(q.firstPayment.has_value(), Field::AdvanceDate,
              "An advance date needs the date of the first payment.");
        check(q.advanceDate->ok() && q.advanceDate->year() >= std::chrono::year(1) &&
                  std::chrono::sys_days(*q.advanceDate) < std::chrono::sys_days(*q.firstPayment),
              Field::AdvanceDate, "The advance date must be a date before the first payment.");
    }
    CheckEvents(q.events);

    Schedule s;
    s.plan = q;
    const std::int64_t planned = ToCents(q.loan);
    check(planned > 0, Field::Loan, "The loan amount must be at least half a cent.");
    // The financed fees are lent with the loan: the payments repay both.
    s.loan = planned + ToCents(q.financedFees);
    check(s.loan <= ToCents(MaxAmount), Field::FinancedFees,
          "The loan with its financed fees must be at most 10,000,000,000,000.");
    s.term = static_cast<std::int32_t>(q.term);
    s.extra = ToCents(q.extra);
    s.periodsPerYear = PaymentsPerYear(q.frequency);
    const int k = s.periodsPerYear;
    const bool accelerated = IsAccelerated(q.frequency);
    // The number of regular payments: N k / 12 rounded up.
    const std::int32_t periods = (s.term * k + 11) / 12;
    const auto scaledRate =
        static_cast<std::int64_t>(std::roundl(static_cast<long double>(q.rate) * RateScale));
    // The periodic rate for kk payments a year: R / (100 kk) where interest is compounded at
    // each payment, as always; otherwise j of the rate as typed, to nine places (which long
    // double holds to 19 digits).
    const auto periodicRate = [&](int kk) {
        return CompoundsAtPayment(q.compounding, kk)
                   ? PeriodicRate(q.rate, kk, q.compounding)
                   : PeriodicRate(static_cast<long double>(scaledRate) / RateScale, kk,
                                  q.compounding);
    };
    const long double j = periodicRate(k); // once: its logarithm and exponential take a while
    if (q.frequency == PaymentFrequency::Monthly || accelerated) {
        const std::int64_t monthly = q.payment ? ToCents(*q.payment)
                                     : k == 12 ? PaymentCents(s.loan, s.term, j)
                                               : PaymentCents(s.loan, s.term, periodicRate(12));
        const std::int64_t share = q.frequency == PaymentFrequency::AcceleratedBiweekly ? 2
                                   : q.frequency == PaymentFrequency::AcceleratedWeekly ? 4
                                                                                        : 1;
        s.payment = divideRounded<std::int64_t>(monthly, share);
    } else {
        s.payment = PaymentCents(s.loan, periods, j);
    }

    if (!q.events.empty()) {
        AddEventPeriods(s, scaledRate, j, periods);
        return s;
    }
    if (!CompoundsAtPayment(q.compounding, k)) {
        addPeriods(s, CompoundedRate(j), periods, accelerated);
        return s;
    }
    switch (k) {
    case 1:
        addPeriods(s, ScaledRate<100 * RateScale>{scaledRate}, periods, accelerated);
        break;
    case 4:
        addPeriods(s, ScaledRate<400 * RateScale>{scaledRate}, periods, accelerated);
        break;
    case 12:
        addPeriods(s, ScaledRate<1200 * RateScale>{scaledRate}, periods, accelerated);
        break;
    case 24:
        addPeriods(s, ScaledRate<2400 * RateScale>{scaledRate}, periods, accelerated);
        break;
    case 26:
        addPeriods(s, ScaledRate<2600 * RateScale>{scaledRate}, periods, accelerated);
        break;
    default:
        addPeriods(s, ScaledRate<5200 * RateScale>{scaledRate}, periods, accelerated);
        break;
    }
    return s;
}

ScheduleSavings SavingsOfExtraPayment(const Schedule& withoutExtra, const Schedule& withExtra) {
    return {static_cast<std::int32_t>(withoutExtra.rows.size()) -
                static_cast<std::int32_t>(withExtra.rows.size()),
            withoutExtra.totalInterest - withExtra.totalInterest};
}

} // namespace tarnwick
