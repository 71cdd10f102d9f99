// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payment schedule of a loan: how each payment splits into interest and principal, when it
// falls due, and what the loan costs in total and in each calendar year.
//
// A loan of L at the annual rate R (percent) over N months is repaid by k payments a year
// (12 for monthly payments, see PaymentFrequency). The schedule keeps the plan it was built
// from (LoanPlan, calc/loan_plan.h), exactly as given: R, the frequency and the first payment
// are read from there. What it works out is its own: L, N, E and P, k, the rows and the
// totals. L is the planned loan rounded to the cent, as every amount here (0.005 is 0.01), and
// the payment is worked out for that L: it repays the loan the schedule holds. Fees financed
// with the loan are part of L (the planned loan and the financed fees, each rounded to the
// cent, added up): they bear interest like the rest. The points and the fees paid at closing
// leave L alone; they are what calc/loan_cost.h takes off the amount financed. The periodic
// rate j is R / (100 k) when interest is compounded at each payment (the plan's compounding
// Payment, the default, or c = k compoundings a year); compounded c times a year apart from
// the payments it is (1 + R / (100 c))^(c / k) - 1, continuously e^(R / (100 k)) - 1 (see
// calc/compounding.h). The regular payment P is, by frequency:
//   monthly                the given payment, or else the payment for L, j and N
//                          (CalcPayment's formula; L / N at R = 0) rounded to the cent;
//   semi-monthly, biweekly, weekly, quarterly, annually
//                          the payment for L, j and n = N k / 12 periods (rounded up to a
//                          whole number), rounded to the cent; a given payment is not used;
//   accelerated biweekly   the monthly payment / 2, rounded to the cent (26 a year: the same
//                          as 13 monthly payments, so the loan ends sooner);
//   accelerated weekly     the monthly payment / 4, rounded to the cent (52 a year).
// The accelerated kinds' monthly payment is worked out at the monthly periodic rate of the
// same compounding (R / 1200 for Payment); their interest is at their own j.
// An extra payment E (0 or more) is added to every payment. With b the balance before
// period t (b = L before period 1):
//
//     interest  i = b * j, rounded to the cent
//     if t = n (regular kinds only), or b + i <= P + E:
//                                    the period pays b + i and the schedule ends
//     otherwise                      the period pays P + E, principal P + E - i, b falls by that
//
// A regular schedule has at most n periods: its last one absorbs the cents left over by
// rounding P. When P was rounded up (or E > 0), the rule pays the loan off sooner than that
// (1234 at 0 % over 999 months: P = 1.24, 996 months). P may round to 0.00 (0.01 at 5 % over
// 12 months): the periods then pay nothing and the last one pays the balance. An accelerated
// schedule has no last period; its P + E must exceed the first period's interest.
//
// Every amount is held in whole cents, so the totals add up exactly: the principal paid is L
// to the cent, and payments = interest + principal. A period's amounts fit 64 bits; the totals
// and the year sums are 128-bit (CentsTotal), as 52,000 periods of up to 10^16 each would not.
// Rounding is half away from zero throughout. Compounded at each payment, the rate is taken
// as the decimal the user typed, to nine places (8.1 is 8.100000000, not the double nearest to
// it), and the interest b R / (100 k) is worked out in integers, so that it matches a hand
// calculation to the cent, ties included. Compounded apart from the payments, j has no short
// decimal form: it is worked out in long double (to 18 and more significant digits) from the
// rate as typed, and b * j is rounded exactly for that j, in 128-bit integers from its 64-bit
// significand; an exact tie cannot occur there.
//
// Worked example: L = 100000, R = 8.75, N = 360, E = 0, monthly.
//     P = CalcPayment(360, 100000, 8.75 / 1200) = 786.7004... -> 786.70
//     month 1: interest 100000 * 8.75 / 1200 = 729.1666... -> 729.17,
//              principal 786.70 - 729.17 = 57.53, balance 99942.47
//     month 360 pays 787.67 (the balance 781.97 plus 5.70 interest; 0.97 above P);
//     in all 283,212.97 paid, 183,212.97 of it interest.
//     The schedule: plan {100000, 8.75, 360}, loan 10000000, term 360, extra 0, payment 78670,
//     periodsPerYear 12, 360 rows.
// Compounded semi-annually: L = 500000, R = 5, N = 300, monthly.
//     j = 1.025^(1/6) - 1 = 0.00412391546514...
//     P = 500000 j / (1 - (1 + j)^-300) = 2908.0249... -> 2908.02 (2922.95 compounded monthly)
//     month 1: interest 500000 j = 2061.9577... -> 2061.96, principal 846.06

#include "calc/loan_plan.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

inline constexpr std::int32_t MaxScheduleMonths = 12000;

// Sums of many periods' cents: totals, year sums and what one schedule saves against another.
__extension__ typedef __int128 CentsTotal;

// Payments a year k: 12 24 26 52 4 1 26 52 in the order above.
int PaymentsPerYear(PaymentFrequency frequency);
// Whether the payment is a share of the monthly one (and the schedule has no fixed length).
bool IsAccelerated(PaymentFrequency frequency);
// "monthly", "semi-monthly", "biweekly", "weekly", "quarterly", "annually",
// "accelerated-biweekly", "accelerated-weekly".
std::string_view FrequencyName(PaymentFrequency frequency);
// The frequency of one of those names, exactly as written; nothing for any other text.
std::optional<PaymentFrequency> ParseFrequency(std::string_view name);

// The first payment's default: 2024-01-31 -> 2024-02-01, 2024-12-05 -> 2025-01-01.
ScheduleDate FirstOfNextMonth(ScheduleDate today);

// The date of period j (1, 2, ...) for payments starting on first:
//   monthly, quarterly, annually  that day of every 1st, 3rd or 12th month, or the last day
//                                 of a shorter month (2024-01-31 monthly: 2024-02-29, 03-31);
//   semi-monthly                  that day of every month (as monthly) and 15 days after it;
//   biweekly, weekly (and the accelerated kinds)  every 14 or 7 days.
ScheduleDate PaymentDate(ScheduleDate first, PaymentFrequency frequency, std::int32_t period);

// One period. All amounts in cents; balance is what is owed after the payment.
struct ScheduleRow {
    std::int32_t period;
    std::optional<ScheduleDate> date;
    std::int64_t payment;
    std::int64_t interest;
    std::int64_t principal;
    std::int64_t balance;
    bool operator==(const ScheduleRow&) const = default;
};

// Where an event of the plan acted: the periods (1-based) of its payments, one for a lump sum,
// a new payment, a new rate and a balloon, the range for an extra and for interest only (to
// where it ended, was replaced, or the loan was paid off). An event that no payment reaches
// (beyond the last payment, or on a date where the payments have no dates) is not reached:
// 0 and 0.
struct EventOutcome {
    bool reached = false;
    std::int32_t firstPeriod = 0, lastPeriod = 0;
    bool operator==(const EventOutcome&) const = default;
};

// The plan it was built from, exactly as given, and what the schedule works out of it: the
// plan's facts (R, the frequency, the first payment) are read from plan, so that what a plan
// says reaches everything that shows a schedule with it.
struct Schedule {
    LoanPlan plan;            // as given to BuildSchedule
    std::int64_t loan = 0;    // L in cents: the loan that the payments repay, financed fees in
    std::int32_t term = 0;    // N, the plan's term checked to whole months
    std::int64_t extra = 0;   // E in cents
    std::int64_t payment = 0; // P in cents (without E), per period
    int periodsPerYear = 12;  // k, of plan.frequency
    std::vector<ScheduleRow> rows;
    CentsTotal totalPaid = 0;
    CentsTotal totalInterest = 0;
    CentsTotal totalPrincipal = 0;    // equals loan
    std::vector<EventOutcome> events; // one per plan.events, in order; empty without events
};

// Why an event leaves a plan without a schedule: the regular payment (in cents) does not
// exceed the interest of the period where the event sets it (a new payment, or a new rate
// that keeps the payment), or it would never repay the loan (the balance would grow past the
// limit, or the loan would outlast 624,000 payments). event is the index in plan.events.
struct EventFault {
    std::size_t event = 0;
    enum class Reason {
        PaymentNotAboveInterest,
        NeverRepaid
    } reason = Reason::PaymentNotAboveInterest;
    std::int64_t payment = 0, interest = 0; // cents
    bool operator==(const EventFault&) const = default;
};

// An input that has no schedule. field names it, as the user knows it; what() is the sentence.
class ScheduleError : public std::invalid_argument {
public:
    enum class Field {
        Loan,
        Rate,
        Term,
        Extra,
        Payment,
        FirstPayment,
        Points,
        Fees,
        FinancedFees,
        AdvanceDate,
        Event
    };
    ScheduleError(Field field, const std::string& what)
        : std::invalid_argument(what), field_(field) {}
    // An event that makes the plan impossible (Field::Event).
    ScheduleError(const EventFault& fault, const std::string& what)
        : std::invalid_argument(what), field_(Field::Event), fault_(fault) {}
    Field field() const { return field_; }
    // What failed, for an event that makes the plan impossible; none for any other error
    // (an event with a value out of range is Field::Event without a fault).
    std::optional<EventFault> eventFault() const { return fault_; }

private:
    Field field_;
    std::optional<EventFault> fault_;
};

// Amount in currency units to whole cents, half away from zero: 786.7 -> 78670, 0.125 -> 13.
// The value as stored decides, so 1.005 (a little below) gives 100.
std::int64_t ToCents(double amount);

// The schedule of the plan, which it keeps as given; see the top of this file.
//   BuildSchedule({100000, 8.75, 360}).rows[0] = {1, none, 78670, 72917, 5753, 9994247}
//   BuildSchedule(q).plan == q
// The inputs are checked before anything is computed. ScheduleError: loan not above 0 or
// above 10^13, or below half a cent; rate below 0 or above 10^6; term not a whole number from
// 1 to 12000; extra below 0 or above 10^13; a given payment not above 0 or above 10^13; a
// period's payment or interest above 10^16 (a yearly payment at a rate near the limit); a
// balance that grows past 10^13 (a payment far below the interest); for the accelerated kinds,
// P + E not above the first period's interest, or more than 52,000 periods; a first payment
// that is no valid date from year 1 to 9999, or a payment that would fall after 9999-12-31;
// points not from 0 to 100; fees or financed fees below 0 or above 10^13, or a loan with its
// financed fees above 10^13; an advance date without a first payment, not a valid date, or
// not before the first payment.
Schedule BuildSchedule(const LoanPlan& plan);

// The latest first payment from which a plan of termMonths (1 to 12000) ends by 9999-12-31 at
// every frequency that is not accelerated, the longest of which sets it: 1 month gives
// 9999-12-03 (biweekly and weekly: their last payment is 28 days after the first), 360 months
// 9970-01-16 (semi-monthly: 359 months and 15 days). An accelerated schedule ends sooner but
// for payments of a few cents, which BuildSchedule refuses when they would run past that day.
ScheduleDate LatestFirstPayment(std::int32_t termMonths);

// One calendar year of a dated schedule: the sums of the payments falling in it, and the
// balance after its last payment.
struct ScheduleYear {
    int year;
    CentsTotal payment;
    CentsTotal interest;
    CentsTotal principal;
    std::int64_t balance;
    bool operator==(const ScheduleYear&) const = default;
};

// The years with a payment, in order; their sums add up to the schedule's totals. A schedule
// without dates (no first payment requested) has no calendar years: the result is empty.
//   {100000, 8.75, 360, first payment 2025-07-01}: 2025 has 6 payments of 786.70, 4,368.65 of
//   them interest, and ends at 99,648.45; 2055 has the last 6.
std::vector<ScheduleYear> SummarizeByYear(const Schedule& schedule);

// What an extra payment saves against the same loan without it.
struct ScheduleSavings {
    std::int32_t months = 0; // periods sooner
    CentsTotal interest = 0; // cents of interest not paid
};
// withoutExtra is the schedule of withExtra's plan with extra = 0.
//   {100000, 8.75, 360, extra 100} against {100000, 8.75, 360}: 238 months instead of 360, so
//   122 months and 72,330.29 of interest saved.
ScheduleSavings SavingsOfExtraPayment(const Schedule& withoutExtra, const Schedule& withExtra);

// What the events of a plan change against the same plan without them: the periods sooner
// (negative: later), the interest saved (negative: added), and the last payment's date with
// the events (none without dates).
struct PlainComparison {
    std::int32_t periodsSooner = 0;
    CentsTotal interestSaved = 0;
    std::optional<ScheduleDate> lastPayment;
    bool operator==(const PlainComparison&) const = default;
};
// plain is the schedule of withEvents's plan with its events cleared.
//   {100000, 8, 360, payment 733.76} with 1:lump:5000: 300 payments instead of 360, so 60
//   sooner and 35,985.41 of interest saved.
PlainComparison CompareWithPlain(const Schedule& plain, const Schedule& withEvents);

// What happened at row rowIndex of the schedule, in plain English for the CSV and the table:
// the events that start at its payment, "; "-separated, amounts as plain numbers ("lump
// 10000.00", "extra 200.00", "extra 200.00 to payment 24", "payment 900.00", "rate 6.5 %",
// "rate 6.5 %, payment kept", "interest only for 12 payments", "balloon"); empty where none
// starts.
std::string EventRowText(const Schedule& schedule, std::size_t rowIndex);

// A frequency against monthly payments of the same loan, rate, term, extra payment and first
// payment. Without a first payment the payoffs are empty and the months are counted from the
// periods (the last period's elapsed months, n 12 / k rounded up).
struct FrequencyComparison {
    std::optional<ScheduleDate> payoff;        // the other schedule's last payment
    std::optional<ScheduleDate> monthlyPayoff; // the monthly schedule's last payment
    std::int32_t monthsSooner = 0;             // negative: later
    CentsTotal interestSaved = 0;              // negative: added
};
// monthly is the schedule of other's plan with monthly payments.
//   {100000, 8.75, 360, accelerated biweekly, first payment 2025-07-01}: paid off 2047-07-16
//   instead of 2055-06-01, 95 months sooner, 56,671.92 of interest saved.
FrequencyComparison CompareWithMonthly(const Schedule& monthly, const Schedule& other);

} // namespace tarnwick
