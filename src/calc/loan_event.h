// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happens to a loan during its life, beside its regular payments: a lump sum, an extra on
// every payment for a while, a new payment, a new rate, payments of interest only, a balloon.
// A LoanPlan (calc/loan_plan.h) holds them in order; BuildSchedule applies them.
//
// Each event applies at a payment: by its number (1 is the first payment), or by a date, which
// stands for the first payment on or after it. As text (as tarnwick-spread and the
// loan files write them) an event is its place, its kind and what it needs, separated by ':':
//
//   12:lump:10000             a lump sum of 10,000 with payment 12, all to principal
//   2027-03-15:lump:10000     the same with the first payment on or after 2027-03-15
//   13:extra:200              200 more on every payment from payment 13 on
//   13:extra:200:24           ... to payment 24 included (or a date: the payments up to it)
//   61:payment:900            the regular payment is 900 from payment 61 on
//   61:rate:6.5               the annual rate is 6.5 % from payment 61's interest on, and the
//                             payments are worked out again over the payments left (recast)
//   61:rate:6.5:keep          ... keeping the payment, so that the term changes
//   1:interest-only:12        payments 1 to 12 pay their interest only
//   120:balloon               payment 120 pays the interest and the whole balance
//
// Amounts and rates are plain decimals with a '.', no grouping, whatever the locale (as the
// command line's options are): 10000, 1234.56, 6.5.

#include "calc/schedule_date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwick {

enum class LoanEventKind { Lump, Extra, Payment, Rate, InterestOnly, Balloon };

// The latest payment an event may name, and the most interest-only payments: 52 a year for
// 12000 years, as no term bounds a plan whose payment an event lowers.
inline constexpr std::int32_t MostEventPayments = 624000;

// "lump", "extra", "payment", "rate", "interest-only", "balloon".
std::string_view EventKindName(LoanEventKind kind);
std::optional<LoanEventKind> ParseEventKind(std::string_view name);

// A payment by its number (1 or more), or the first payment on or after a date.
using PaymentPlace = std::variant<std::int32_t, ScheduleDate>;

struct LoanEvent {
    LoanEventKind kind = LoanEventKind::Lump;
    PaymentPlace at = std::int32_t{1};
    double amount = 0;                   // Lump, Extra, Payment: currency units
    double rate = 0;                     // Rate: annual percent
    std::int32_t count = 0;              // InterestOnly: how many payments
    std::optional<PaymentPlace> until{}; // Extra: the last payment with it; none: to the end
    bool keepPayment = false;            // Rate: keep the payment (the term changes)
    bool operator==(const LoanEvent&) const = default;
};

// After a lump sum: keep the payment, so that the loan ends sooner (Shorten), or keep the end,
// so that the payments after it are worked out again for the balance and the payments left
// (Recast).
enum class AfterLump { Shorten, Recast };
// "shorten", "recast".
std::string_view AfterLumpName(AfterLump after);
std::optional<AfterLump> ParseAfterLump(std::string_view name);

// The text of an event, as above; amounts in their shortest form (10000, 1234.5, 6.125).
// Reads back as the same event: ParseEventText(EventText(e)).event == e.
std::string EventText(const LoanEvent& event);

struct EventTextResult {
    std::optional<LoanEvent> event;
    std::string error; // when there is no event: a sentence saying what is wrong
};

// The event of its text; surrounding spaces are ignored. Refused with a reason: an unknown kind,
// a place that is neither a payment number from 1 to 624000 nor a date YYYY-MM-DD, an amount
// that is no plain decimal, a lump sum or payment not above 0, an extra below 0, a rate below 0
// or above 1,000,000, a count of interest-only payments below 1, an "until" before the event's
// own place, a part too many or too few.
//   ParseEventText("12:lump:10000").event == LoanEvent{.kind = Lump, .at = 12, .amount = 10000}
EventTextResult ParseEventText(std::string_view eventText);

// A date written YYYY-MM-DD that exists: 2024-02-29, not 2023-02-29, 2024-2-9 or 0000-01-01.
std::optional<ScheduleDate> ParseIsoDate(std::string_view text);
// The date as YYYY-MM-DD.
std::string IsoDateText(ScheduleDate date);

} // namespace tarnwick
