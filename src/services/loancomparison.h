// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loans side by side as texts: the rows of the comparison (calc/loan_comparison.h) with their
// captions, each loan's value as shown and the number behind it, and the loans whose value is
// the best of its row. The Compare Loans window shows it, copies it and prints it
// (LoanComparisonPrintout), all from this one table.

#include "calc/cell_number.h"
#include "calc/format.h"
#include "calc/loan_comparison.h"
#include "calc/schedule.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace tarnwick {

struct ComparisonCell {
    QString text;                     // "$786.70"
    std::optional<CellNumber> number; // for a spreadsheet; none for a text
    bool best = false;                // the best of its row
};

struct ComparisonTableRow {
    ComparisonRow row;
    QString caption;                   // "Total interest"
    std::vector<ComparisonCell> cells; // one a loan
};

// A cell's text with its mark when it is the best of its row: "$786.70 (best)".
QString MarkedText(const ComparisonCell& cell);

// The rows of the loans (names[i] the name of loans[i]), every row of AllComparisonRows, in
// the regional currency format: amounts of the schedules' cents, the rates as typed and the APR
// and effective rate to three decimals, the payoff as "June 2055" (the number of payments
// where a loan has no dates), the break-even as "payment 20 (September 2028)" or "never", and
// the first loan's break-even as "compared against".
std::vector<ComparisonTableRow> ComparisonTable(std::span<const QString> names,
                                                std::span<const Schedule> loans,
                                                const RegionalSettings& rs);

} // namespace tarnwick
