// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/apr.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tarnwick {

namespace {

using Ext = long double;
using namespace std::chrono;

day lastDay(year y, month m) {
    return year_month_day_last(y, month_day_last(m)).day();
}

// date less months, on the given day of the month or the last day of a shorter month.
year_month_day monthsBefore(year_month_day date, int months, day onDay) {
    const year_month ym = year_month(date.year(), date.month()) - std::chrono::months(months);
    return {ym.year(), ym.month(), std::min(onDay, lastDay(ym.year(), ym.month()))};
}

int daysBetween(year_month_day from, year_month_day to) {
    return static_cast<int>((sys_days(to) - sys_days(from)).count());
}

// The day of the month that months are counted on back from a payment: its own day, or
// scheduledDay for a payment on the last day of a month shorter than it (Regulation Z,
// Appendix J (b)(3)(iv): a series scheduled for the last day of each month runs from last day to
// last day, and one scheduled for the 29th or 30th falls on the last day of February).
day monthsOnDay(year_month_day payment, int scheduledDay) {
    if (payment.day() == lastDay(payment.year(), payment.month()) &&
        scheduledDay > static_cast<int>(static_cast<unsigned>(payment.day())))
        return day(static_cast<unsigned>(std::min(scheduledDay, 31)));
    return payment.day();
}

// Whole months from advance to payment, counted back from the payment, and the days left.
struct MonthsAndDays {
    int months;
    int days;
};
MonthsAndDays monthsAndDays(year_month_day advance, year_month_day payment, int scheduledDay) {
    const day onDay = monthsOnDay(payment, scheduledDay);
    // A first guess from the calendar, then corrected by a month either way.
    int months = (static_cast<int>(payment.year()) - static_cast<int>(advance.year())) * 12 +
                 (static_cast<int>(static_cast<unsigned>(payment.month())) -
                  static_cast<int>(static_cast<unsigned>(advance.month())));
    months = std::max(months, 0);
    while (months > 0 && sys_days(monthsBefore(payment, months, onDay)) < sys_days(advance))
        --months;
    while (sys_days(monthsBefore(payment, months + 1, onDay)) >= sys_days(advance))
        ++months;
    return {months, daysBetween(advance, monthsBefore(payment, months, onDay))};
}

// The equation's right side less A, its slope and its curvature, at the periodic rate i > 0.
// A run of m payments P from a whole unit-periods and the fraction f is T = P / (1 + f i) S,
// S = (1 + i)^-(a - 1) (1 - (1 + i)^-m) / i. With v = 1 / (1 + i), q = v^m, u = 1 - q:
//     g = d ln T / di = -(a - 1) v + m q v / u - 1 / i - f / (1 + f i),
//     dg / di = (a - 1) v^2 - m q v^2 (m + u) / u^2 + 1 / i^2 + f^2 / (1 + f i)^2,
// T' = T g and T'' = T (g^2 + dg / di); a single payment (m = 1) is T = P v^a / (1 + f i),
// g = -a v - f / (1 + f i), dg / di = a v^2 + f^2 / (1 + f i)^2.
// In double: its logarithm and exponentials take a fifth of long double's, and its 53 bits
// leave the rate exact to some 10^-14 of itself, far inside the 10^-8 it is solved to.
struct Residual {
    double value;
    double slope;
    double curvature;
};
Residual residual(double A, std::span<const AprPaymentRun> runs, double i) {
    double value = -A, slope = 0, curvature = 0;
    const double x = std::log1p(i);
    // Divisions are the slow part of the rest: each divisor once.
    const double v = 1 / (1 + i), overI = 1 / i;
    // (1 + i)^-(a - 1) of the run, carried on from the run before when it starts where that
    // one ended, so that a schedule's runs cost one exponential each.
    std::int64_t start = 1;
    double discount = 1;
    for (const AprPaymentRun& r : runs) {
        const double f = r.first.fraction;
        const double overSimple = f == 0 ? 1 : 1 / (1 + f * i);
        const double a = r.first.whole;
        const double m = r.count;
        if (r.first.whole != start)
            discount = std::exp(-(a - 1) * x);
        double term, g, dg, after; // after: (1 + i)^-m
        if (r.count == 1) {
            term = r.amount * overSimple * discount * v;
            g = -a * v;
            dg = a * v * v;
            after = v;
        } else {
            const double unpaid = -std::expm1(-m * x); // u = 1 - (1 + i)^-m
            const double paid = 1 - unpaid;            // q
            const double overUnpaid = 1 / unpaid;
            term = r.amount * overSimple * discount * unpaid * overI;
            g = (-(a - 1) + m * paid * overUnpaid) * v - overI;
            dg = ((a - 1) - m * paid * (m + unpaid) * overUnpaid * overUnpaid) * v * v +
                 overI * overI;
            after = paid;
        }
        const double share = f * overSimple;
        g -= share;
        dg += share * share;
        value += term;
        slope += term * g;
        curvature += term * (g * g + dg);
        start = static_cast<std::int64_t>(r.first.whole) + r.count;
        discount *= after;
    }
    return {value, slope, curvature};
}

AprResult none(const char* reason) {
    return {std::nullopt, reason};
}

} // namespace

int UnitPeriodsPerYear(UnitPeriod unit) {
    switch (unit) {
    case UnitPeriod::Day:
        return 365;
    case UnitPeriod::Week:
        return 52;
    case UnitPeriod::TwoWeeks:
        return 26;
    case UnitPeriod::FourWeeks:
        return 13;
    case UnitPeriod::Semimonth:
        return 24;
    case UnitPeriod::Month:
        return 12;
    case UnitPeriod::TwoMonths:
        return 6;
    case UnitPeriod::Quarter:
        return 4;
    case UnitPeriod::HalfYear:
        return 2;
    case UnitPeriod::Year:
        break;
    }
    return 1;
}

std::optional<UnitPeriodTime> UnitPeriodsBetween(ScheduleDate advance, ScheduleDate payment,
                                                 UnitPeriod unit, int scheduledDay) {
    if (!advance.ok() || !payment.ok() || sys_days(payment) < sys_days(advance))
        return std::nullopt;
    // (b)(5)(iv): days over the days of a unit-period, the quotient whole, the remainder the
    // fraction.
    const auto divided = [](int days, int length) {
        return UnitPeriodTime{days / length, static_cast<double>(days % length) / length};
    };
    switch (unit) {
    case UnitPeriod::Day:
        return divided(daysBetween(advance, payment), 1);
    case UnitPeriod::Week:
        return divided(daysBetween(advance, payment), 7);
    case UnitPeriod::TwoWeeks:
        return divided(daysBetween(advance, payment), 14);
    case UnitPeriod::FourWeeks:
        return divided(daysBetween(advance, payment), 28);
    case UnitPeriod::Month: {
        // (b)(5)(ii): whole months counted back from the payment, the days from the advance to
        // the first of them over 30. Those days can reach 30 (the 1st to the 31st); f = 1 is
        // one more whole month, (1 + i)(1 + i)^t.
        const MonthsAndDays md = monthsAndDays(advance, payment, scheduledDay);
        if (md.days >= 30)
            return UnitPeriodTime{md.months + 1, 0};
        return UnitPeriodTime{md.months, md.days / 30.0};
    }
    case UnitPeriod::Semimonth:
    case UnitPeriod::TwoMonths:
    case UnitPeriod::Quarter:
    case UnitPeriod::HalfYear: {
        // (b)(5)(iii): 30 days a whole month counted back from the payment plus the days left,
        // over 15 or 30 a month of the unit-period.
        const MonthsAndDays md = monthsAndDays(advance, payment, scheduledDay);
        const int length = unit == UnitPeriod::Semimonth   ? 15
                           : unit == UnitPeriod::TwoMonths ? 60
                           : unit == UnitPeriod::Quarter   ? 90
                                                           : 180;
        return divided(30 * md.months + md.days, length);
    }
    case UnitPeriod::Year:
        break;
    }
    // (b)(5)(v): whole years of 12 months counted back from the payment; what is left is its
    // whole months over 12, or else its days over 365 (which reach 365 only for one more year).
    const MonthsAndDays md = monthsAndDays(advance, payment, scheduledDay);
    const int years = md.months / 12;
    if (md.days == 0)
        return UnitPeriodTime{years, (md.months % 12) / 12.0};
    const int days =
        daysBetween(advance, monthsBefore(payment, years * 12, monthsOnDay(payment, scheduledDay)));
    if (days >= 365)
        return UnitPeriodTime{years + 1, 0};
    return UnitPeriodTime{years, days / 365.0};
}

namespace {

AprResult solve(double amountFinanced, std::span<const AprPaymentRun> runs, double perYear,
                double guess) {
    if (!(amountFinanced > 0) || !std::isfinite(amountFinanced))
        return none("The amount financed must be above 0.");
    if (runs.empty())
        return none("There are no payments.");
    Ext total = 0, weighted = 0; // the payments, and each times its time: -slope at i = 0
    for (const AprPaymentRun& r : runs) {
        if (!(r.amount >= 0) || !std::isfinite(r.amount) || r.count < 1)
            return none("Every payment must be 0 or more.");
        if (r.first.whole < 0 || !(r.first.fraction >= 0 && r.first.fraction < 1))
            return none("Every payment must fall after the advance.");
        const Ext m = r.count;
        total += r.amount * m;
        weighted += r.amount * (m * (r.first.whole + r.first.fraction) + m * (m - 1) / 2);
    }
    if (total == 0)
        return none("The payments are all 0.");
    const Ext A = amountFinanced;
    // Exactly the amount financed, to the last bits of the sum: no interest.
    if (std::fabs(total - A) <= 1e-15L * A)
        return {0.0, {}, perYear};

    // Payments that never repay the amount financed have no annual percentage rate to disclose:
    // the rate that meets the equation would be below 0.
    if (total < A)
        return none("The payments add up to less than the amount financed.");
    const char* const noRate = "No rate repays the amount financed by these payments.";

    // The right side less A falls as i grows and is convex (each payment's discount is), from
    // total - A > 0 at i = 0. Halley's method (Newton's with the curvature) takes it from a
    // guess near the root in two or three steps, each cutting the error to about its cube; a
    // step that leaves the bracket of what is known bisects instead. Without a guess the
    // first step is Newton's from 0, which lands below the root.
    double lo = 0, hi = std::numeric_limits<double>::infinity();
    double i =
        guess > 0 && std::isfinite(guess) ? guess : static_cast<double>((total - A) / weighted);
    for (int step = 0; step < 400; ++step) {
        if (i > 1e6) // a million percent a unit-period
            return none(noRate);
        const Residual r = residual(static_cast<double>(A), runs, i);
        if (r.value == 0)
            break;
        if (r.value > 0)
            lo = i;
        else
            hi = i;
        const double denominator = 2 * r.slope * r.slope - r.value * r.curvature;
        double next = r.slope < 0 && denominator > 0
                          ? i - 2 * r.value * r.slope / denominator
                          : (r.slope < 0 ? i - r.value / r.slope : lo + (hi - lo) / 2);
        const bool bisected = !(next > lo && next < hi);
        if (bisected)
            next = std::isfinite(hi) ? lo + (hi - lo) / 2 : 2 * i;
        // After a step of 10^-5 of the rate what is left is of the order of its cube, 10^-15
        // (or its square, for Newton's step), not so after a bisection.
        const bool done = (!bisected && std::fabs(next - i) <= 1e-5 * std::fabs(next)) ||
                          hi - lo <= 1e-13 * std::fabs(next);
        i = next;
        if (done)
            break;
    }
    const double apr = i * perYear * 100;
    if (!std::isfinite(apr))
        return none(noRate);
    return {apr, {}, perYear};
}

// Payments one by one as runs: each one that falls a whole unit-period after the one before
// it, with the same amount and fraction, lengthens the run.
std::vector<AprPaymentRun> runsOf(std::span<const AprPayment> payments) {
    std::vector<AprPaymentRun> runs;
    for (const AprPayment& p : payments) {
        if (!runs.empty()) {
            AprPaymentRun& last = runs.back();
            if (last.amount == p.amount && last.first.fraction == p.time.fraction &&
                static_cast<std::int64_t>(last.first.whole) + last.count == p.time.whole) {
                ++last.count;
                continue;
            }
        }
        runs.push_back({p.amount, p.time, 1});
    }
    return runs;
}

// The day of the month a series of dated payments is scheduled for, as UnitPeriodsBetween takes
// it for one of them: 31 when every payment falls on the last day of its month, else the latest
// day of a payment not on a month's last day. A payment on the last day of a month that is not
// that day stands for the last day (a series on the 15th and the last day of each month).
int seriesDay(std::span<const DatedPayment> payments) {
    int latest = 0;
    for (const DatedPayment& p : payments)
        if (p.date.ok() && p.date.day() != lastDay(p.date.year(), p.date.month()))
            latest = std::max(latest, static_cast<int>(static_cast<unsigned>(p.date.day())));
    return latest == 0 ? 31 : latest;
}

int scheduledDayOf(ScheduleDate payment, int series) {
    if (!payment.ok())
        return 0;
    const int own = static_cast<int>(static_cast<unsigned>(payment.day()));
    if (payment.day() != lastDay(payment.year(), payment.month()) || series == own)
        return 0;
    return series > own ? series : 31;
}

} // namespace

AprResult ActuarialApr(double amountFinanced, std::span<const AprPayment> payments,
                       UnitPeriod unit) {
    return solve(amountFinanced, runsOf(payments), UnitPeriodsPerYear(unit), 0);
}

AprResult ActuarialAprOfRuns(double amountFinanced, std::span<const AprPaymentRun> runs,
                             UnitPeriod unit, double guess) {
    return solve(amountFinanced, runs, UnitPeriodsPerYear(unit), guess);
}

AprResult ActuarialApr(double amountFinanced, ScheduleDate advance,
                       std::span<const DatedPayment> payments, UnitPeriod unit) {
    const char* const early = "A payment is dated before the advance, or a date is not valid.";
    if (payments.size() == 1) {
        // One advance, one payment: the unit-period is the term, up to a year (Appendix J
        // (b)(4)(ii)), one unit-period long, and the unit-periods a year 12 over its months
        // when it is whole months, else 365 over its days ((b)(5)(vi), (vii)).
        const ScheduleDate date = payments.front().date;
        if (!advance.ok() || !date.ok() || sys_days(date) < sys_days(advance))
            return none(early);
        const int days = daysBetween(advance, date);
        if (days == 0)
            return none("The payment falls on the day of the advance.");
        const MonthsAndDays md = monthsAndDays(advance, date, 0);
        if (md.months < 12) {
            const AprPaymentRun one{payments.front().amount, {1, 0}, 1};
            const double perYear = md.days == 0 ? 12.0 / md.months : 365.0 / days;
            return solve(amountFinanced, std::span(&one, 1), perYear, 0);
        }
        unit = UnitPeriod::Year;
    }
    const int series = seriesDay(payments);
    std::vector<AprPayment> timed;
    timed.reserve(payments.size());
    for (const DatedPayment& p : payments) {
        const std::optional<UnitPeriodTime> t =
            UnitPeriodsBetween(advance, p.date, unit, scheduledDayOf(p.date, series));
        if (!t)
            return none(early);
        timed.push_back({p.amount, *t});
    }
    return ActuarialApr(amountFinanced, timed, unit);
}

} // namespace tarnwick
