// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LoanPlan: one loan, completely. A spread's cell makes one, the schedule window edits it, the
// command line parses into it, and BuildSchedule (calc/schedule.h) works it out. The schedule
// carries it (Schedule::plan), so the windows, the printed schedule and the writers print from
// the schedule alone, and a member added here reaches them with it.
//
// Units as in calc/loan.h: amounts in currency units, the rate in annual percent, the term in
// whole months. Every member has a default, and a default means the plain loan: monthly
// payments worked out from the loan, no extra payment, no dates, interest compounded at each
// payment. A member added later keeps that rule, so that every plan written before it means
// what it meant.
//
//   LoanPlan{100000, 8.75, 360}            100,000 at 8.75 % over 360 months, paid monthly
//   LoanPlan{100000, 8.75, 360, 100}       the same with 100 on top of every payment
//   LoanPlan{.loan = 500000, .rate = 5, .term = 300, .compounding = Compounding::SemiAnnually}
//                                          monthly payments, interest compounded twice a year

#include "calc/loan_event.h"
#include "calc/schedule_date.h"

#include <array>
#include <optional>
#include <vector>

namespace tarnwick {

enum class PaymentFrequency {
    Monthly,
    SemiMonthly,
    Biweekly,
    Weekly,
    Quarterly,
    Annually,
    AcceleratedBiweekly,
    AcceleratedWeekly
};

inline constexpr std::array<PaymentFrequency, 8> AllPaymentFrequencies{
    PaymentFrequency::Monthly,
    PaymentFrequency::SemiMonthly,
    PaymentFrequency::Biweekly,
    PaymentFrequency::Weekly,
    PaymentFrequency::Quarterly,
    PaymentFrequency::Annually,
    PaymentFrequency::AcceleratedBiweekly,
    PaymentFrequency::AcceleratedWeekly};

// How often interest is compounded: at every payment (the payment frequency's own rate, the
// plain loan), or a number of times a year apart from the payments, or continuously. See
// calc/compounding.h for the periodic rate each gives.
enum class Compounding { Payment, Monthly, SemiAnnually, Quarterly, Annually, Daily, Continuous };

inline constexpr std::array<Compounding, 7> AllCompoundings{
    Compounding::Payment,  Compounding::Monthly, Compounding::SemiAnnually, Compounding::Quarterly,
    Compounding::Annually, Compounding::Daily,   Compounding::Continuous};

struct LoanPlan {
    double loan = 0;
    double rate = 0;                 // annual percent
    double term = 0;                 // months; must be a whole number
    double extra = 0;                // added to every payment
    std::optional<double> payment{}; // the monthly payment; none: worked out from the loan
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    std::optional<ScheduleDate> firstPayment{};     // none: the payments have no dates
    Compounding compounding = Compounding::Payment; // Payment: at the payment frequency
    // What the loan costs beside its interest (calc/loan_cost.h): points, percent of the loan,
    // and fees, both paid at closing out of the loan; fees financed, added to the loan that
    // the payments repay; the day the loan is paid out (none: one period before the first
    // payment).
    double points = 0;
    double fees = 0;
    double financedFees = 0;
    std::optional<ScheduleDate> advanceDate{};
    // What happens during the loan's life, in the order given (calc/loan_event.h), and what a
    // lump sum does to the payments after it.
    std::vector<LoanEvent> events{};
    AfterLump afterLump = AfterLump::Shorten;
    bool operator==(const LoanPlan&) const = default;
};

} // namespace tarnwick
