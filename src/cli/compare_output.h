// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick-spread --compare: loans of loan files side by side (calc/loan_comparison.h).

#include "calc/format.h"
#include "calc/schedule.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// One loan of the comparison: the file it was read from as given, its name ("": none) and its
// schedule.
struct ComparedFile {
    std::string file;
    std::string name;
    Schedule schedule;
};

// The comparison of the loans, the first the one compared against, in the format:
//   table  a row a figure, a column a loan, the texts in the locale's currency conventions, the
//          best value of each row marked "(best)";
//   csv    the same rows as plain numbers (a '.', no grouping; dates YYYY-MM-DD), every field
//          quoted, lines ending in CR LF, the files in the header line;
//   json   {"loans": [{"file", "name", "payment", "apr", "effective_rate", "total_paid",
//          "total_interest", "last_payment", "interest_after_years": {"1", "5", "10"},
//          "balance_after_years": {...}, "break_even_with_first"}, ...]}: amounts with two
//          decimals, the APR with eight (null where there is none), the effective rate in
//          percent to the last digit of a double, the last payment as "YYYY-MM-DD" (null
//          without dates), the break-even the first loan's payment number (null for the first
//          loan and where it is never reached).
// Table and CSV are written in the locale's character set, JSON in UTF-8.
void WriteComparisonOutput(std::ostream& out, const std::vector<ComparedFile>& loans,
                           std::string_view format, const RegionalSettings& rs);

namespace cli {
struct Options;
// Reads o.compareFiles (2 to 4) and prints their comparison in o.format; gives the exit
// status. A file that cannot be read, or whose loan has no schedule, exits ExitUsage with the
// file and what is wrong (the line and column, or the field).
int printComparison(const Options& o, const RegionalSettings& rs);
} // namespace cli

} // namespace tarnwick
