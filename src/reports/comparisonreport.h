// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed comparison of loans: one landscape page, the loans as columns (the first the one the
// others are compared against) under their names, a row a figure with its caption on the left, the
// best value of each row marked by its text, as the Compare Loans window shows them
// (services/loancomparison.h); a page footer with the application title, the page number, the
// maker's web address and the notice of the payment chart.
//
// Widths are in 1/96 inch; the table is TableWidth wide, centred between the margins.
//
//   ComparisonReport report;
//   report.setData(printout);
//   report.report().prepare(paper, printable); // or previewReport(printer)

#include "reports/printablereport.h"
#include "services/loancomparison.h"
#include "services/loancomparisonprintout.h"

#include <array>
#include <optional>
#include <vector>

namespace tarnwick {

class ComparisonReport : public PrintableReport {
public:
    // Narrow enough for A4 and Letter across, with margins of 20 mm: four columns that hold
    // "payment 20 (September 2028)" and its German and French.
    static constexpr qreal TableWidth = 900;
    static constexpr std::size_t MaxLoans = 4;

    ComparisonReport();

    // What the next runs print; without it they print nothing. Loans beyond MaxLoans are not
    // printed.
    void setData(const LoanComparisonPrintout& printout) { data_ = printout; }

private:
    void buildTitle();
    void buildPageFooter();

    std::optional<LoanComparisonPrintout> data_;
    static constexpr std::size_t Rows = AllComparisonRows.size();
    std::array<report::Label*, Rows> captions_{};
    std::array<std::array<report::Label*, MaxLoans>, Rows> cells_{};
    report::Label* applicationTitle_ = nullptr;
    report::Label* webAddress_ = nullptr;
};

} // namespace tarnwick
