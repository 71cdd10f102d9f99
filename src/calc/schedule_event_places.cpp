// SPDX-License-Identifier: GPL-3.0-or-later
// The events of a plan around its loop: their values checked, their places matched to
// payments, what they did at a row as text, and what they change against the plain plan.

#include "calc/json_number.h"
#include "calc/schedule_detail.h"
#include "calc/schedule_writers.h"

#include <algorithm>

namespace tarnwick {

namespace {

// Turns the events of a loan plan into what the schedule can use and show: values are checked, a
// place given as a number or a date becomes a payment number, and results are read back as text or
// as differences. CheckEvents belongs before the rest, which take the values as valid. The loop
// and the row text both go through PeriodUpTo, so they agree on an extra's last payment.
// EventRowText depends on the outcomes the loop has left in schedule.events.
constexpr double MaxAmount = 1e13; // currency units, as the loan's and the extra's limit

bool validPlace(const PaymentPlace& at) {
    if (const auto* number = std::get_if<std::int32_t>(&at))
        return *number >= 1 && *number <= detail::MaxEventPeriods;
    const ScheduleDate& date = std::get<ScheduleDate>(at);
    // ok() rejects days the calendar lacks, such as 30 February, before the date reaches sys_days
    // in PeriodOnOrAfter.
    return date.ok() && date.year() >= std::chrono::year(1) &&
           date.year() <= std::chrono::year(9999);
}

// Why the event's values have no schedule, or nothing.
const char* invalidValue(const LoanEvent& e) {
    if (!validPlace(e.at) || (e.until && !validPlace(*e.until)))
        return "its payment must be a number from 1 to 624000 or a date from 0001-01-01 to "
               "9999-12-31.";
    // The tests of amounts and rates state the range that passes, so a NaN fails them and gets the
    // message.
    switch (e.kind) {
    case LoanEventKind::Lump:
        return e.amount > 0 && e.amount <= MaxAmount
                   ? nullptr
                   : "the lump sum must be above 0 and at most 10,000,000,000,000.";
    case LoanEventKind::Extra:
        return e.amount >= 0 && e.amount <= MaxAmount
                   ? nullptr
                   : "the extra payment must be from 0 to 10,000,000,000,000.";
    case LoanEventKind::Payment:
        return e.amount > 0 && e.amount <= MaxAmount
                   ? nullptr
                   : "the payment must be above 0 and at most 10,000,000,000,000.";
    case LoanEventKind::Rate:
        return e.rate >= 0 && e.rate <= 1e6 ? nullptr
                                            : "the interest rate must be from 0 to 1,000,000 "
                                              "percent.";
    case LoanEventKind::InterestOnly:
        return e.count >= 1 && e.count <= detail::MaxEventPeriods
                   ? nullptr
                   : "the number of interest-only payments must be from 1 to 624000.";
    case LoanEventKind::Balloon:
        return nullptr;
    }
    return nullptr;
}

std::string plainAmount(double amount) {
    return PlainCents(ToCents(amount));
}

std::string rowEventText(const LoanEvent& e, const LoanPlan& plan) {
    switch (e.kind) {
    case LoanEventKind::Lump:
        return "lump " + plainAmount(e.amount);
    case LoanEventKind::Extra: {
        std::string text = "extra " + plainAmount(e.amount);
        if (e.until) {
            // An end given as a date is shown as the payment it comes down to: with monthly
            // payments from 15 January, an extra until 20 February reads "to payment 2".
            // NeverPeriod is taken to mean a date, as std::get would throw for a number.
            const std::int32_t last = detail::PeriodUpTo(*e.until, plan);
            text += last == detail::NeverPeriod
                        ? " to " + IsoDateText(std::get<ScheduleDate>(*e.until))
                        : " to payment " + std::to_string(last);
        }
        return text;
    }
    case LoanEventKind::Payment:
        return "payment " + plainAmount(e.amount);
    case LoanEventKind::Rate:
        return "rate " + JsonNumber(e.rate) + " %" + (e.keepPayment ? ", payment kept" : "");
    case LoanEventKind::InterestOnly:
        return "interest only for " + std::to_string(e.count) +
               (e.count == 1 ? " payment" : " payments");
    case LoanEventKind::Balloon:
        return "balloon";
    }
    return {};
}

} // namespace

void detail::CheckEvents(const std::vector<LoanEvent>& events) {
    // Stops at the first bad event; the error carries its index from 0, the message counts from 1.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (const char* why = invalidValue(events[i]))
            throw ScheduleError(i, "Event " + std::to_string(i + 1) + ": " + why);
}

// The first period paid on the date or later. A number comes back unchanged, so numbered places
// work without a first payment, where a date gives NeverPeriod.
std::int32_t detail::PeriodOnOrAfter(const PaymentPlace& at, const LoanPlan& plan) {
    if (const auto* number = std::get_if<std::int32_t>(&at))
        return *number;
    if (!plan.firstPayment)
        return NeverPeriod;
    using std::chrono::sys_days;
    const sys_days date(std::get<ScheduleDate>(at));
    const ScheduleDate first = *plan.firstPayment;
    if (date <= sys_days(first))
        return 1;
    // The dates grow with the period: halve the periods up to the last that can fall by 9999.
    const int k = PaymentsPerYear(plan.frequency);
    const std::int64_t years = 9999 - static_cast<int>(first.year()) + 1;
    std::int32_t low = 1; // its date is before the date
    auto high = static_cast<std::int32_t>(std::min<std::int64_t>(years * k + 1, MaxEventPeriods));
    // This also makes sure that high falls on or after the date, which the halving needs.
    if (sys_days(PaymentDate(first, plan.frequency, high)) < date)
        return NeverPeriod;
    // low stays before the date and high on or after it, so once they are neighbours high is the
    // answer. From 1 and 9 with the answer 4: middle 5 lowers high, 3 raises low, 4 lowers high,
    // and 4 - 3 ends it.
    while (high - low > 1) {
        const std::int32_t middle = low + (high - low) / 2;
        (sys_days(PaymentDate(first, plan.frequency, middle)) < date ? low : high) = middle;
    }
    return high;
}

// The last period paid on the date or earlier: 0 for a date before the first payment, which the
// loop takes as an extra that does not act.
std::int32_t detail::PeriodUpTo(const PaymentPlace& until, const LoanPlan& plan) {
    if (const auto* number = std::get_if<std::int32_t>(&until))
        return *number;
    const std::int32_t onOrAfter = PeriodOnOrAfter(until, plan);
    if (onOrAfter == NeverPeriod)
        return NeverPeriod;
    const bool onIt =
        PaymentDate(*plan.firstPayment, plan.frequency, onOrAfter) == std::get<ScheduleDate>(until);
    return onIt ? onOrAfter : onOrAfter - 1;
}

std::string EventRowText(const Schedule& schedule, std::size_t rowIndex) {
    std::string text;
    if (rowIndex >= schedule.rows.size())
        return text;
    const std::int32_t period = schedule.rows[rowIndex].period;
    const auto startsHere = [&](std::size_t i) {
        // Outcomes and plan events are matched by index; the bound keeps a shorter plan list from
        // being read past its end.
        return i < schedule.plan.events.size() && schedule.events[i].reached &&
               schedule.events[i].firstPeriod == period;
    };
    std::size_t i = 0;
    while (i < schedule.events.size() && !startsHere(i))
        ++i;
    if (i == schedule.events.size())
        return text; // most rows: no copy of the plan
    // A copy of a dated schedule may have left its plan's first payment out (the monthly CSV
    // does); its rows still say where the payments fell.
    LoanPlan plan = schedule.plan;
    if (!plan.firstPayment)
        plan.firstPayment = schedule.rows.front().date;
    for (; i < schedule.events.size(); ++i) {
        if (!startsHere(i))
            continue;
        if (!text.empty())
            text += "; ";
        text += rowEventText(schedule.plan.events[i], plan);
    }
    return text;
}

PlainComparison CompareWithPlain(const Schedule& plain, const Schedule& withEvents) {
    PlainComparison c;
    // Cast before subtracting, as unsigned sizes would wrap when the events make the schedule
    // longer: 360 plain rows against 372 give -12.
    c.periodsSooner = static_cast<std::int32_t>(plain.rows.size()) -
                      static_cast<std::int32_t>(withEvents.rows.size());
    c.interestSaved = plain.totalInterest - withEvents.totalInterest;
    if (!withEvents.rows.empty())
        c.lastPayment = withEvents.rows.back().date;
    return c;
}

} // namespace tarnwick
