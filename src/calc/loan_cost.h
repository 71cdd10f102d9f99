// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a loan costs: the points and fees a lender charges, the amount financed, the finance
// charge and the annual percentage rate (APR) of a schedule, as the US Truth in Lending rules
// disclose them.
//
//   points          percent of the loan as entered (the financed fees not counted), paid at
//                   closing: loan x points / 100, rounded to the cent half away from zero
//   fees            paid at closing, out of the loan (prepaid finance charges)
//   financed fees   lent with the loan: the schedule's loan L already holds them, and they
//                   bear interest like the rest
//   amount financed A = loan - points - fees      (the loan as entered, without financed fees)
//   finance charge  the total of the payments - A (interest, points, fees and financed fees)
//
// The APR is that of calc/apr.h for A and the schedule's own rows, so that a last payment that
// differs counts as it is paid: the unit-period is the payment period (a month, a half month,
// 14 or 7 days for biweekly and weekly payments and their accelerated kinds, a quarter, a
// year). A dated schedule counts each payment's time from the advance date (by default one
// payment period before the first payment: no odd days); one without dates puts payment k at
// k whole unit-periods.
//
// Worked example: 100,000 at 8 % over 360 months with 2 points and 5,000 of fees:
//     payment 733.76, points 2,000.00, amount financed 100,000 - 2,000 - 5,000 = 93,000.00,
//     payments 264,160.47 (the last 740.63), finance charge 171,160.47, APR 8.78 %.
// Without points or fees and with no odd days the APR is the schedule's nominal rate, but for
// the rounding of the payment; compounded apart from the payments, it is k j, the periodic
// rate j times the k payments a year.

#include "calc/apr.h"
#include "calc/format.h"
#include "calc/schedule.h"

#include <cstdint>
#include <string>

namespace tarnwick {

struct LoanCost {
    std::int64_t points = 0, fees = 0, financedFees = 0; // cents
    CentsTotal amountFinanced = 0, financeCharge = 0;    // cents
    AprResult apr;
    bool aprDiffersFromRate = false; // costs, odd days, or an APR that reads otherwise
};

// The day a loan is paid out when no advance date is given: one payment period before the
// first payment, so that its first period is a whole unit-period. A month, three months or a
// year earlier on the same day (or the last day of a shorter month: 2024-03-31 monthly gives
// 2024-02-29), 15 days earlier for semi-monthly payments, 14 or 7 for biweekly and weekly ones.
ScheduleDate DefaultAdvanceDate(ScheduleDate firstPayment, PaymentFrequency frequency);

// The unit-period of the APR for payments at a frequency: Month, Semimonth, TwoWeeks, Week,
// Quarter, Year (the accelerated kinds as biweekly and weekly).
UnitPeriod UnitPeriodOf(PaymentFrequency frequency);

// The points, fees, amount financed, finance charge and APR of the schedule's plan; see the top
// of this file. The APR is empty with a reason where nothing is financed (points and fees of
// the whole loan or more).
LoanCost CostOf(const Schedule& schedule);

// The APR in percent for a JSON number, with eight decimals: "8.78209053"; "null" for none.
std::string AprJsonNumber(const AprResult& apr);

// One line naming the APR (two decimals), the amount financed and the finance charge, for the
// head of a table, in the regional number and currency formats:
//   "APR 8.78 %, amount financed $93,000.00, finance charge $171,160.47"
//   "No APR (the points and fees take the whole loan, so nothing is financed), amount financed
//    $0.00, finance charge $10,327.97"
std::string LoanCostSummary(const LoanCost& cost, const RegionalSettings& rs);

} // namespace tarnwick
