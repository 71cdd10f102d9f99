// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of a plan with events: the rule of calc/schedule.h, period by period, with the
// regular payment, the rate, the recurring extra and the last period changing at the payments
// where the plan's events act. A plan without events never comes here: its loop, tuned for the
// one payment and rate of a plain loan, stays as it is in calc/schedule.cpp.
//
// At a period t where something changes, in this order: a recurring extra that ended at t - 1
// stops; a run of interest-only payments that ended at t - 1 stops, and the payment is worked
// out again for the balance over the n - t + 1 payments left; a lump sum at t - 1 to be recast
// does the same; then the events at t apply in the order given. Payment and interest of t
// follow the rule with the payment so changed:
//     due  = (interest only ? i : P) + E + recurring extra + lump sums of t
//     t is the last period where t = n and the end is fixed, at a balloon, or b + i <= due.
// "Worked out again" is PaymentCents over the payments left (at least 1) at the periodic rate
// in force: the payment rule of the plain loan, for every frequency. It fixes the end at n
// again; a new payment, or a new rate that keeps the payment, leaves the end open (the term
// follows the payment).

#include "calc/compounding.h"
#include "calc/schedule_dates.h"
#include "calc/schedule_detail.h"
#include "calc/schedule_writers.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace detail {

namespace {

using Field = ScheduleError::Field;

constexpr std::size_t NoEvent = static_cast<std::size_t>(-1);

// The interest of a period at a rate that the events change: the plain loop's arithmetic, the
// rate a value instead of a constant.
template <std::int64_t Divisor> struct AtPaymentInterest {
    std::int64_t scaledRate;
    CentsTotal operator()(std::int64_t balance) const {
        return periodInterest<Divisor>(balance, scaledRate);
    }
    void setRate(std::int64_t scaled, long double) { scaledRate = scaled; }
};

struct CompoundedInterest {
    CompoundedRate rate;
    CentsTotal operator()(std::int64_t balance) const { return rate(balance); }
    void setRate(std::int64_t, long double j) { rate = CompoundedRate(j); }
};

[[noreturn, gnu::noinline]] void failEvent(std::size_t event, EventFault::Reason reason,
                                           std::int64_t payment, std::int64_t interest) {
    std::string what = "Event " + std::to_string(event + 1) + ": the payment of " +
                       PlainCents(payment) +
                       (reason == EventFault::Reason::PaymentNotAboveInterest
                            ? " does not cover the interest of " + PlainCents(interest) + "."
                            : " would never repay the loan.");
    throw ScheduleError(EventFault{event, reason, payment, interest}, what);
}

struct Planned {
    std::int32_t period;
    std::size_t event;
};

template <class Interest> class EventLoop {
public:
    EventLoop(Schedule& s, Interest interest, long double j, std::int32_t periods)
        : s_(s), plan_(s.plan), interest_(interest), j_(j), periods_(periods),
          accelerated_(IsAccelerated(s.plan.frequency)), fixedEnd_(!accelerated_),
          payment_(s.payment) {
        s_.events.assign(plan_.events.size(), EventOutcome{});
        for (std::size_t i = 0; i < plan_.events.size(); ++i) {
            const LoanEvent& e = plan_.events[i];
            const bool datedUntil = e.until && std::holds_alternative<ScheduleDate>(*e.until);
            if (datedUntil && !plan_.firstPayment)
                continue; // no payment can be matched to its last date: not reached
            const std::int32_t period = PeriodOnOrAfter(e.at, plan_);
            if (period <= MaxEventPeriods)
                planned_.push_back({period, i});
        }
        std::stable_sort(planned_.begin(), planned_.end(),
                         [](const Planned& a, const Planned& b) { return a.period < b.period; });
    }

    void run();

private:
    std::int32_t change(std::int32_t period, std::int64_t balance);
    void apply(std::size_t event, std::int32_t period, std::int64_t balance, std::size_t& check);
    void recast(std::int64_t balance, std::int32_t period) {
        payment_ = PaymentCents(balance, std::max(1, periods_ - period + 1), j_);
        fixedEnd_ = !accelerated_;
        openEvent_ = NoEvent;
    }
    void close(std::size_t event, std::int32_t last) {
        EventOutcome& o = s_.events[event];
        o.lastPeriod = std::max(o.firstPeriod, last);
    }
    [[noreturn]] void neverRepaid(std::int64_t interest, const char* message) const {
        if (openEvent_ != NoEvent)
            failEvent(openEvent_, EventFault::Reason::NeverRepaid, payment_, interest);
        fail(Field::Payment, message);
    }

    Schedule& s_;
    const LoanPlan& plan_;
    Interest interest_;
    long double j_;
    const std::int32_t periods_;
    const bool accelerated_;
    std::vector<Planned> planned_;
    std::size_t next_ = 0; // the first of planned_ not applied yet

    // What the period's payment is made of, and where the schedule must end.
    bool fixedEnd_;
    std::int64_t payment_;
    std::int64_t recurring_ = 0, lump_ = 0;
    bool interestOnly_ = false, recastPending_ = false;
    std::int32_t recurringLast_ = 0, interestOnlyLast_ = 0, balloonAt_ = NeverPeriod;
    std::size_t recurringEvent_ = NoEvent, interestOnlyEvent_ = NoEvent;
    std::size_t openEvent_ = NoEvent; // the event that left the end open, if any
    std::int64_t due_ = 0;            // without the interest of an interest-only period
    std::int32_t endAt_ = 0, limit_ = 0;
};

template <class Interest> void EventLoop<Interest>::run() {
    std::vector<ScheduleRow> rows(static_cast<std::size_t>(std::max(periods_, 1)));
    ScheduleRow* row = rows.data();
    ScheduleRow* end = row + rows.size();
    CentsTotal totalInterest = 0;
    std::int64_t balance = s_.loan;
    std::int32_t nextChange = 1, period = 1;
    // The loop's values in locals, refreshed where something changes: as members they were
    // read again after every row written (the rows might have been them, for the compiler).
    Interest interestOf = interest_;
    std::int64_t fixedDue = 0;
    bool interestOnly = false;
    std::int32_t endAt = 0, limit = 0;
    for (;; ++period, ++row) {
        if (period == nextChange) [[unlikely]] {
            nextChange = change(period, balance);
            interestOf = interest_;
            fixedDue = due_;
            interestOnly = interestOnly_;
            endAt = endAt_;
            limit = limit_;
        }
        const CentsTotal wideInterest = interestOf(balance);
        check(wideInterest <= MaxPeriodAmount, Field::Payment,
              "The interest of one period would be above 10,000,000,000,000,000.");
        const auto interest = static_cast<std::int64_t>(wideInterest);
        totalInterest += interest;
        const std::int64_t due = fixedDue + (interestOnly ? interest : 0);
        if (row == end) [[unlikely]] {
            const std::size_t at = rows.size();
            rows.resize(2 * at);
            row = rows.data() + at;
            end = rows.data() + rows.size();
        }
        row->period = period;
        row->interest = interest;
        if (period >= endAt || balance + interest <= due) {
            row->payment = balance + interest;
            row->principal = balance;
            row->balance = 0;
            rows.resize(static_cast<std::size_t>(row - rows.data()) + 1);
            break;
        }
        if (period >= limit) [[unlikely]]
            neverRepaid(interest, "The payment would not repay the loan in 1000 years.");
        balance -= due - interest;
        if (balance > MaxBalance) [[unlikely]]
            neverRepaid(interest, "The monthly payment is so far below the interest that the "
                                  "balance grows beyond 10,000,000,000,000.");
        row->payment = due;
        row->principal = due - interest;
        row->balance = balance;
    }
    if (recurringEvent_ != NoEvent)
        close(recurringEvent_, std::min(recurringLast_, period));
    if (interestOnly_)
        close(interestOnlyEvent_, std::min(interestOnlyLast_, period));
    if (plan_.firstPayment) {
        AssignPaymentDates(rows, *plan_.firstPayment, plan_.frequency);
        if (rows.back().date->year() > std::chrono::year(9999))
            fail(Field::FirstPayment,
                 "The payments would run past 9999-12-31; the first payment must be earlier.");
    }
    s_.rows = std::move(rows);
    s_.totalInterest = totalInterest;
    s_.totalPrincipal = s_.loan;
    s_.totalPaid = totalInterest + s_.loan;
}

// Applies what changes at period, before its interest is worked out; returns the next period
// where something changes.
template <class Interest>
[[gnu::noinline]] std::int32_t EventLoop<Interest>::change(std::int32_t period,
                                                           std::int64_t balance) {
    lump_ = 0;
    if (recurringEvent_ != NoEvent && period > recurringLast_) {
        close(recurringEvent_, recurringLast_);
        recurring_ = 0;
        recurringEvent_ = NoEvent;
    }
    if (interestOnly_ && period > interestOnlyLast_) {
        close(interestOnlyEvent_, interestOnlyLast_);
        interestOnly_ = false;
        recast(balance, period);
    }
    if (recastPending_) {
        recastPending_ = false;
        recast(balance, period);
    }
    std::size_t checked = NoEvent; // the last event here that set the payment as given
    for (; next_ < planned_.size() && planned_[next_].period == period; ++next_)
        apply(planned_[next_].event, period, balance, checked);

    endAt_ = fixedEnd_ ? std::min(periods_, balloonAt_) : balloonAt_;
    due_ = (interestOnly_ ? 0 : payment_) + s_.extra + recurring_ + lump_;
    // An accelerated schedule (or one whose end an event left open) ends only when it is paid
    // off: as long as the plain loop allows, or as long as a plan may be.
    limit_ = openEvent_ == NoEvent && accelerated_ ? MaxPeriods : MaxEventPeriods;
    if (checked != NoEvent && !interestOnly_) {
        const auto interest = static_cast<std::int64_t>(
            std::min<CentsTotal>(interest_(balance), MaxPeriodAmount + 1));
        if (!(payment_ > interest) && !(balance + interest <= due_))
            failEvent(checked, EventFault::Reason::PaymentNotAboveInterest, payment_, interest);
    }
    if (period == 1 && accelerated_ && !interestOnly_) {
        const std::int64_t due = due_ - lump_;
        const CentsTotal firstInterest = interest_(balance);
        if (!(due > firstInterest))
            throw ScheduleError(Field::Payment,
                                "The payment of " + PlainCents(due) +
                                    " does not exceed the first period's interest of " +
                                    PlainCents(firstInterest) +
                                    "; the loan would never be repaid.");
    }

    std::int32_t next = next_ < planned_.size() ? planned_[next_].period : NeverPeriod;
    if (recurringEvent_ != NoEvent)
        next = std::min(next, recurringLast_ + 1);
    if (interestOnly_)
        next = std::min(next, interestOnlyLast_ + 1);
    if (lump_ != 0 || recastPending_)
        next = std::min(next, period + 1);
    return next;
}

template <class Interest>
void EventLoop<Interest>::apply(std::size_t event, std::int32_t period, std::int64_t balance,
                                std::size_t& checked) {
    const LoanEvent& e = plan_.events[event];
    s_.events[event] = {true, period, period};
    switch (e.kind) {
    case LoanEventKind::Lump:
        lump_ += ToCents(e.amount);
        if (plan_.afterLump == AfterLump::Recast)
            recastPending_ = true;
        break;
    case LoanEventKind::Extra: {
        if (recurringEvent_ != NoEvent)
            close(recurringEvent_, period - 1);
        const std::int32_t last = e.until ? PeriodUpTo(*e.until, plan_) : NeverPeriod;
        // An extra of 0 (or one that ends before it starts) only ends the one before it.
        const bool acts = last >= period && ToCents(e.amount) > 0;
        recurring_ = acts ? ToCents(e.amount) : 0;
        recurringEvent_ = acts ? event : NoEvent;
        recurringLast_ = last;
        break;
    }
    case LoanEventKind::Payment:
        payment_ = ToCents(e.amount);
        fixedEnd_ = false;
        openEvent_ = checked = event;
        break;
    case LoanEventKind::Rate: {
        const auto scaled =
            static_cast<std::int64_t>(std::roundl(static_cast<long double>(e.rate) * RateScale));
        const int k = s_.periodsPerYear;
        j_ = CompoundsAtPayment(plan_.compounding, k)
                 ? PeriodicRate(e.rate, k, plan_.compounding)
                 : PeriodicRate(static_cast<long double>(scaled) / RateScale, k, plan_.compounding);
        interest_.setRate(scaled, j_);
        if (e.keepPayment) {
            fixedEnd_ = false;
            openEvent_ = checked = event;
        } else {
            recast(balance, period);
        }
        break;
    }
    case LoanEventKind::InterestOnly:
        if (interestOnly_)
            close(interestOnlyEvent_, period - 1);
        interestOnly_ = true;
        interestOnlyEvent_ = event;
        interestOnlyLast_ = static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t{period} + e.count - 1, NeverPeriod));
        break;
    case LoanEventKind::Balloon:
        balloonAt_ = std::min(balloonAt_, period);
        break;
    }
}

template <class Interest>
void run(Schedule& s, Interest interest, long double j, std::int32_t periods) {
    EventLoop<Interest>(s, interest, j, periods).run();
}

} // namespace

void AddEventPeriods(Schedule& s, std::int64_t scaledRate, long double j, std::int32_t periods) {
    if (!CompoundsAtPayment(s.plan.compounding, s.periodsPerYear))
        return run(s, CompoundedInterest{CompoundedRate(j)}, j, periods);
    switch (s.periodsPerYear) {
    case 1:
        return run(s, AtPaymentInterest<100 * RateScale>{scaledRate}, j, periods);
    case 4:
        return run(s, AtPaymentInterest<400 * RateScale>{scaledRate}, j, periods);
    case 12:
        return run(s, AtPaymentInterest<1200 * RateScale>{scaledRate}, j, periods);
    case 24:
        return run(s, AtPaymentInterest<2400 * RateScale>{scaledRate}, j, periods);
    case 26:
        return run(s, AtPaymentInterest<2600 * RateScale>{scaledRate}, j, periods);
    default:
        return run(s, AtPaymentInterest<5200 * RateScale>{scaledRate}, j, periods);
    }
}

} // namespace detail

} // namespace tarnwick
