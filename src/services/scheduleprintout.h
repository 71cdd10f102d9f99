// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printed payment schedule shows, taken as a value when a schedule window's Print
// command starts: the schedule with its payment dates, the loan's terms as the window shows
// them, a note under the totals, the regional settings of its amounts and the maker's web
// address for the footer.

#include "calc/format.h"
#include "calc/schedule.h"

#include <QString>

#include <utility>
#include <vector>

namespace tarnwick {

struct SchedulePrintout {
    Schedule schedule; // every row dated
    // Caption and value for the title band ("Loan amount:", "$100,000.00").
    std::vector<std::pair<QString, QString>> terms;
    // Said under the totals, such as what an extra payment saves; empty: nothing.
    QString summaryNote;
    RegionalSettings regional;
    QString webAddress; // empty: the footer names none
};

} // namespace tarnwick
