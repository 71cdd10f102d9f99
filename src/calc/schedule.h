#pragma once
// The payment schedule of a loan: how each monthly payment splits into interest and principal,
// and what the loan costs in total.
//
// A loan of L at the annual rate R (percent) over N months is repaid by the payment P, either
// given or else the monthly payment for L, R and N (CalcPayment; L / N at R = 0) rounded to the
// cent. An extra payment E (0 or more) is added to every payment. With b the balance before
// month k (b = L before month 1):
//
//     interest  i = b * R / 1200, rounded to the cent
//     if k = N, or b + i <= P + E:   the month pays b + i and the schedule ends
//     otherwise                      the month pays P + E, principal P + E - i, b falls by that
//
// With E = 0 there are exactly N months and only the last payment may differ from P: it
// absorbs the cents left over by rounding P. With E > 0 the loan ends sooner.
//
// Every amount is held in whole cents (64-bit integers), so the totals add up exactly: the
// principal paid is L to the cent, and payments = interest + principal. Rounding is half away
// from zero throughout. The rate is taken as the decimal the user typed, to nine places
// (8.1 is 8.100000000, not the double nearest to it), so that interest matches a hand
// calculation to the cent, ties included.
//
// Worked example: L = 100000, R = 8.75, N = 360, E = 0.
//     P = CalcPayment(360, 100000, 8.75 / 1200) = 786.7004... -> 786.70
//     month 1: interest 100000 * 8.75 / 1200 = 729.1666... -> 729.17,
//              principal 786.70 - 729.17 = 57.53, balance 99942.47
//     month 360 pays 787.67 (the balance 781.97 plus 5.70 interest; 0.97 above P);
//     in all 283,212.97 paid, 183,212.97 of it interest.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnwick {

inline constexpr std::int32_t MaxScheduleMonths = 12000;

// What a schedule is built from. Amounts in currency units, rate in annual percent.
struct ScheduleRequest {
    double loan = 0;
    double rate = 0;
    double term = 0;                 // months; must be a whole number
    double extra = 0;                // added to every payment
    std::optional<double> payment{}; // P; none: computed from loan, rate and term
    bool operator==(const ScheduleRequest&) const = default;
};

// One month. All amounts in cents; balance is what is owed after the payment.
struct ScheduleRow {
    std::int32_t month;
    std::int64_t payment;
    std::int64_t interest;
    std::int64_t principal;
    std::int64_t balance;
    bool operator==(const ScheduleRow&) const = default;
};

struct Schedule {
    std::int64_t loan = 0;    // L in cents
    double rate = 0;          // R as requested
    std::int32_t term = 0;    // N
    std::int64_t extra = 0;   // E in cents
    std::int64_t payment = 0; // P in cents (without E)
    std::vector<ScheduleRow> rows;
    std::int64_t totalPaid = 0;
    std::int64_t totalInterest = 0;
    std::int64_t totalPrincipal = 0; // equals loan
};

// An input that has no schedule. field names it, as the user knows it; what() is the sentence.
class ScheduleError : public std::invalid_argument {
public:
    enum class Field { Loan, Rate, Term, Extra, Payment };
    ScheduleError(Field field, const std::string& what)
        : std::invalid_argument(what), field_(field) {}
    Field field() const { return field_; }

private:
    Field field_;
};

// Amount in currency units to whole cents, half away from zero: 786.7 -> 78670, 0.125 -> 13.
// The value as stored decides, so 1.005 (a little below) gives 100.
std::int64_t ToCents(double amount);

// The schedule of the request; see the top of this file.
//   BuildSchedule({100000, 8.75, 360}).rows[0] = {1, 78670, 72917, 5753, 9994247}
// ScheduleError: loan not above 0 or above 10^13; rate below 0 or above 10^6; term not a whole
// number from 1 to 12000; extra below 0 or above 10^13; a given payment not above 0 or above
// 10^13; no payment P + E above 0 (a zero rate with a loan below half a cent a month); a
// balance that grows past 10^13 (a payment far below the interest). Also MathError from
// CalcPayment.
Schedule BuildSchedule(const ScheduleRequest& request);

// What an extra payment saves against the same loan without it.
struct ScheduleSavings {
    std::int32_t months = 0;   // months sooner
    std::int64_t interest = 0; // cents of interest not paid
};
// withExtra's own inputs with extra = 0 give the schedule it is compared with.
//   {100000, 8.75, 360, extra 100}: 238 months instead of 360, so 122 months and
//   72,330.29 of interest saved.
ScheduleSavings SavingsOfExtraPayment(const ScheduleRequest& withExtra);
// The same, from both schedules already built.
ScheduleSavings SavingsOfExtraPayment(const Schedule& withoutExtra, const Schedule& withExtra);

} // namespace tarnwick
