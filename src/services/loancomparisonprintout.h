// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printed comparison of loans shows, taken as a value when the Compare Loans window's
// Print starts: the loans compared, in their order (the first is the one compared against),
// with their names, the regional settings of the amounts and the maker's web address for the
// footer. The printed table is made from them (services/loancomparison.h), as the window's is.

#include "calc/format.h"
#include "calc/schedule.h"

#include <QString>

#include <vector>

namespace tarnwick {

struct LoanComparisonPrintout {
    std::vector<QString> names;
    std::vector<Schedule> loans; // one for each name
    RegionalSettings regional;
    QString webAddress; // empty: the footer names none
};

} // namespace tarnwick
