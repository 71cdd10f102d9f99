#pragma once
// The four calculation modes: which loan variable the spread solves for.

namespace tarnwick {

enum class CalcMode : int {
    Payment = 0, // the monthly payment (principal and interest) for each loan and rate
    Loan = 1,    // the loan amount that each payment repays at each rate
    Rate = 2,    // the annual rate at which each payment repays each loan
    Term = 3,    // the months in which each payment repays each loan
};

} // namespace tarnwick
