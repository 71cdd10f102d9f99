// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loans side by side: the figures of each loan's schedule that a borrower weighs offers by,
// and the break-even of each loan against the first, the one compared against.
//
// Each loan is a built schedule (calc/schedule.h); its figures are the schedule's own (the
// payment, the totals, the last payment), its APR and costs (calc/loan_cost.h), its effective
// annual rate (calc/compounding.h), and what it has paid in interest and still owes after 1, 5
// and 10 years. A year is k payments of a loan paid k times a year, so "after 5 years" is
// after payment 5 k (60 monthly, 130 biweekly payments); a loan that has ended by then has
// paid all its interest and owes nothing.
//
// The cumulative cost of a loan after t years is what it has cost the borrower so far:
//
//     cost(t) = points + fees at closing + financed fees
//             + the payments made by t - (L - the balance at t)
//
// with L the loan the payments repay (financed fees included). What the balance has come down
// is the borrower's own money again, so the cost is the costs at closing plus the interest
// paid so far. A loan that has ended keeps its cost from then on.
//
// The break-even of a loan B against the first loan A is the first payment number n of A
// (1, 2, ...) after which A's cumulative cost exceeds B's: the costs are compared at the time
// of A's payment n, n / k_A years after the loans start, with every payment of B made by then
// (B's payment m falls at m / k_B years), until A's last payment. It is "never" when there is
// no such payment: B saves nothing over A's whole life. It is 1 where A costs more already
// after its first payment, as a loan with fees does against the same loan without them.
//
// Worked example: A is 100,000 at 8.75 % over 360 months with no costs at closing, B the same
// at 7.5 % with 2 points (2,000.00). A pays 786.70 a month, 729.17 of the first interest; B
// 699.21, 625.00 of it. B's points are earned back by its lower interest after payment 20,
// the break-even: A has paid 14,500.03 of interest by then, B 12,408.49 + 2,000.00 =
// 14,408.49.

#include "calc/loan_cost.h"
#include "calc/schedule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tarnwick {

// The years after which the comparison shows the interest paid and the balance.
inline constexpr std::array<int, 3> ComparisonYears{1, 5, 10};

struct BreakEven {
    std::int32_t payment = 0;         // the first loan's payment number, 1-based
    std::optional<ScheduleDate> date; // its date, where the first loan is dated
    bool operator==(const BreakEven&) const = default;
};

// One loan's column of the comparison. Amounts in cents, rates in percent.
struct ComparedLoan {
    LoanCost cost;                  // points, fees, financed fees, APR
    long double effectiveRate = 0;  // the effective annual rate of the plan's rate and compounding
    std::int64_t costAtClosing = 0; // points + fees + financed fees
    std::optional<ScheduleDate> lastPayment;
    std::int32_t periods = 0; // the number of payments
    std::array<CentsTotal, ComparisonYears.size()> interestAfterYears{};
    std::array<std::int64_t, ComparisonYears.size()> balanceAfterYears{};
    // Against the first loan: none for the first loan itself, and for a loan that never breaks
    // even.
    std::optional<BreakEven> breakEven;
};

// The cumulative cost of the schedule, in cents, after its first `payments` payments (0: the
// costs at closing only); past its last payment, the cost it ended with. See the top.
CentsTotal CumulativeCost(const Schedule& schedule, const LoanCost& cost, std::int32_t payments);

// Where the first loan's cumulative cost first exceeds the other's; none: never.
std::optional<BreakEven> BreakEvenWith(const Schedule& first, const Schedule& other);
// The same with each loan's costs at closing (points, fees and financed fees, in cents) known.
std::optional<BreakEven> BreakEvenWith(const Schedule& first, CentsTotal firstAtClosing,
                                       const Schedule& other, CentsTotal otherAtClosing);

// The columns of the loans, in their order; the first is the one compared against.
std::vector<ComparedLoan> CompareLoans(std::span<const Schedule> loans);

// What a row of the comparison shows, in the order a comparison lists them. Name is the
// loan's own (a file's or a window's), not the library's; the rest are figures of the loans.
enum class ComparisonRow {
    Name,
    Loan,
    Rate,
    Compounding,
    Term,
    Payment,
    Apr,
    EffectiveRate,
    PointsAndFees,
    TotalPaid,
    TotalInterest,
    LastPayment,
    InterestAfter1Year,
    InterestAfter5Years,
    InterestAfter10Years,
    BalanceAfter1Year,
    BalanceAfter5Years,
    BalanceAfter10Years,
    BreakEven
};

inline constexpr std::array<ComparisonRow, 19> AllComparisonRows{
    ComparisonRow::Name,
    ComparisonRow::Loan,
    ComparisonRow::Rate,
    ComparisonRow::Compounding,
    ComparisonRow::Term,
    ComparisonRow::Payment,
    ComparisonRow::Apr,
    ComparisonRow::EffectiveRate,
    ComparisonRow::PointsAndFees,
    ComparisonRow::TotalPaid,
    ComparisonRow::TotalInterest,
    ComparisonRow::LastPayment,
    ComparisonRow::InterestAfter1Year,
    ComparisonRow::InterestAfter5Years,
    ComparisonRow::InterestAfter10Years,
    ComparisonRow::BalanceAfter1Year,
    ComparisonRow::BalanceAfter5Years,
    ComparisonRow::BalanceAfter10Years,
    ComparisonRow::BreakEven};

// The rows' captions in English, in the order of AllComparisonRows (the windows show them
// translated, keyed by these texts).
inline constexpr std::array<std::string_view, AllComparisonRows.size()> ComparisonRowCaptions{
    "Name",
    "Loan amount",
    "Annual rate",
    "Compounding",
    "Term",
    "Payment",
    "APR",
    "Effective rate",
    "Points and fees",
    "Total paid",
    "Total interest",
    "Paid off",
    "Interest after 1 year",
    "Interest after 5 years",
    "Interest after 10 years",
    "Balance after 1 year",
    "Balance after 5 years",
    "Balance after 10 years",
    "Break-even with the first"};

inline constexpr std::string_view ComparisonRowCaption(ComparisonRow row) {
    return ComparisonRowCaptions[static_cast<std::size_t>(row)];
}

// Which loans have the best value of a row: the lowest rate, payment, APR, effective rate,
// costs, totals, interest and balance, the earliest last payment (by date where every loan is
// dated, else by the years its payments take). Ties are all best. Nothing is best where every
// loan has the same value, where the row is no figure to weigh (name, loan, compounding, term,
// break-even), for the payment where the loans are paid at different frequencies (a biweekly
// payment is no cheaper than a monthly one for being smaller), or for the APR where a loan has
// none.
std::vector<bool> BestOfRow(ComparisonRow row, std::span<const Schedule> loans,
                            std::span<const ComparedLoan> compared);

} // namespace tarnwick
