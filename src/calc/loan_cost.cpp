// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/loan_cost.h"

#include "calc/schedule_writers.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

namespace tarnwick {

namespace {

using namespace std::chrono;

constexpr std::int64_t PointsScale = 1000000000; // points in units of 10^-9 percent

// loan (cents) x points / 100, rounded half away from zero, with the points taken as the
// decimal typed to nine places, so that 0.5 point of 123.45 is exactly 0.61725 -> 0.62.
std::int64_t pointsCents(std::int64_t loan, double points) {
    const auto scaled = static_cast<std::int64_t>(std::llround(points * PointsScale));
    constexpr std::int64_t Divisor = 100 * PointsScale;
    // An everyday loan's product fits 64 bits, where the division is several times faster.
    std::int64_t narrow;
    if (!__builtin_mul_overflow(loan, scaled, &narrow) && narrow <= std::int64_t{1} << 62)
        return static_cast<std::int64_t>((2 * static_cast<std::uint64_t>(narrow) + Divisor) /
                                         (2 * Divisor));
    const CentsTotal product = static_cast<CentsTotal>(loan) * scaled;
    return static_cast<std::int64_t>((2 * product + Divisor) / (2 * Divisor));
}

ScheduleDate monthsEarlier(ScheduleDate date, int count) {
    const year_month ym = year_month(date.year(), date.month()) - months(count);
    const day last = year_month_day_last(ym.year(), month_day_last(ym.month())).day();
    return {ym.year(), ym.month(), std::min(date.day(), last)};
}

AprResult aprOf(const Schedule& s, double amountFinanced) {
    const UnitPeriod unit = UnitPeriodOf(s.plan.frequency);
    if (s.plan.firstPayment) {
        std::vector<DatedPayment> payments;
        payments.reserve(s.rows.size());
        for (const ScheduleRow& row : s.rows)
            payments.push_back({static_cast<double>(row.payment) / 100, *row.date});
        const ScheduleDate advance =
            s.plan.advanceDate.value_or(DefaultAdvanceDate(*s.plan.firstPayment, s.plan.frequency));
        return ActuarialApr(amountFinanced, advance, payments, unit);
    }
    // Payment k at k whole unit-periods: runs of equal payments, summed in closed form. A
    // plain schedule's rows all pay P + E but the last (calc/schedule.h), so its runs are known
    // without reading 360 rows; a schedule with events is read row by row. The nominal
    // periodic rate is near the APR: a good start for the solver.
    const auto run = [](std::int64_t cents, std::int32_t period, std::int32_t count) {
        return AprPaymentRun{static_cast<double>(cents) / 100, {period, 0}, count};
    };
    const auto n = static_cast<std::int32_t>(s.rows.size());
    const double guess = s.plan.rate / (100.0 * s.periodsPerYear);
    if (s.plan.events.empty()) {
        const AprPaymentRun plain[2] = {run(s.payment + s.extra, 1, n - 1),
                                        run(s.rows.back().payment, n, 1)};
        return ActuarialAprOfRuns(amountFinanced, std::span(plain).subspan(n > 1 ? 0 : 1), unit,
                                  guess);
    }
    std::vector<AprPaymentRun> runs;
    std::int32_t first = 0;
    for (std::int32_t k = 1; k <= n; ++k)
        if (k == n || s.rows[k].payment != s.rows[first].payment) {
            runs.push_back(run(s.rows[first].payment, first + 1, k - first));
            first = k;
        }
    return ActuarialAprOfRuns(amountFinanced, runs, unit, guess);
}

} // namespace

ScheduleDate DefaultAdvanceDate(ScheduleDate firstPayment, PaymentFrequency frequency) {
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return monthsEarlier(firstPayment, 1);
    case PaymentFrequency::Quarterly:
        return monthsEarlier(firstPayment, 3);
    case PaymentFrequency::Annually:
        return monthsEarlier(firstPayment, 12);
    case PaymentFrequency::SemiMonthly:
        return sys_days(firstPayment) - days(15);
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
        return sys_days(firstPayment) - days(14);
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        break;
    }
    return sys_days(firstPayment) - days(7);
}

UnitPeriod UnitPeriodOf(PaymentFrequency frequency) {
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return UnitPeriod::Month;
    case PaymentFrequency::SemiMonthly:
        return UnitPeriod::Semimonth;
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
        return UnitPeriod::TwoWeeks;
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        return UnitPeriod::Week;
    case PaymentFrequency::Quarterly:
        return UnitPeriod::Quarter;
    case PaymentFrequency::Annually:
        break;
    }
    return UnitPeriod::Year;
}

LoanCost CostOf(const Schedule& s) {
    const LoanPlan& q = s.plan;
    LoanCost c;
    // Most loans have none of these: 0 needs no rounding.
    c.financedFees = q.financedFees == 0 ? 0 : ToCents(q.financedFees);
    const std::int64_t loan = s.loan - c.financedFees; // the loan as entered, to the cent
    c.points = q.points == 0 ? 0 : pointsCents(loan, q.points);
    c.fees = q.fees == 0 ? 0 : ToCents(q.fees);
    c.amountFinanced = CentsTotal{loan} - c.points - c.fees;
    c.financeCharge = s.totalPaid - c.amountFinanced;
    const bool oddDays = q.advanceDate && q.firstPayment &&
                         *q.advanceDate != DefaultAdvanceDate(*q.firstPayment, q.frequency);
    if (c.amountFinanced <= 0)
        c.apr = {std::nullopt, "The points and fees take the whole loan, so nothing is financed.",
                 0};
    else
        c.apr = aprOf(s, static_cast<double>(c.amountFinanced) / 100);
    // Costs and odd days part the APR from the rate; so does interest compounded apart from
    // the payments (the APR is k j, 4.95 % for 5 % compounded semi-annually and paid monthly)
    // or a rate that an event changes: wherever the two read differently to two decimals.
    const auto hundredths = [](double percent) { return std::llround(percent * 100); };
    c.aprDiffersFromRate = c.points != 0 || c.fees != 0 || c.financedFees != 0 || oddDays ||
                           !c.apr.apr || hundredths(*c.apr.apr) != hundredths(q.rate);
    return c;
}

std::string AprJsonNumber(const AprResult& apr) {
    if (!apr.apr)
        return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%.8f", *apr.apr);
    return text;
}

std::string LoanCostSummary(const LoanCost& c, const RegionalSettings& rs) {
    std::string line;
    if (c.apr.apr) {
        line = "APR " + FormatFixed(*c.apr.apr, 18, 2, rs) + " %";
    } else {
        // The reason as a clause: "(the points and fees ...)", without its full stop.
        std::string reason = c.apr.reason;
        if (!reason.empty() && reason.back() == '.')
            reason.pop_back();
        if (!reason.empty())
            reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
        line = "No APR (" + reason + ")";
    }
    return line + ", amount financed " + ScheduleCurrency(c.amountFinanced, rs) +
           ", finance charge " + ScheduleCurrency(c.financeCharge, rs);
}

} // namespace tarnwick
