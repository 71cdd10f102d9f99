// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printed payment schedule shows, taken as a value when a schedule window's Print
// command starts: the schedule with its payment dates and the loan it was built from, what an
// extra payment saves, the regional settings of its amounts and the maker's web address for the
// footer. The printed terms are made from the schedule (services/loanterms.h), as the window's
// are.

#include "calc/format.h"
#include "calc/schedule.h"

#include <QString>

#include <optional>

namespace tarnwick {

struct SchedulePrintout {
    Schedule schedule; // every row dated; schedule.plan is the loan it prints
    // What the extra payment saves against schedule.plan without it, said under the totals;
    // none: the plan has no extra payment.
    std::optional<ScheduleSavings> extraSavings;
    RegionalSettings regional;
    QString webAddress; // empty: the footer names none
    // What the events change against schedule.plan without them, said under the totals; none:
    // the plan has no events.
    std::optional<PlainComparison> eventsChange;
};

} // namespace tarnwick
