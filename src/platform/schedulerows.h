// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A payment schedule's rows and calendar years as the program shows them: the texts of one
// row or one year, the same in the window's tables, on the clipboard and on paper, and the
// library's year sums with the number of payments in each year.

#include "calc/format.h"
#include "calc/schedule.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace tarnwick {

// A calendar year of a dated schedule: the library's sums (SummarizeByYear) and how many
// payments fell in it.
struct CalendarYear {
    ScheduleYear sums;
    int payments = 0;
};
// The years in order; empty for a schedule without dates.
std::vector<CalendarYear> CalendarYears(const Schedule& schedule);

// The texts of a row: its number, the date of its payment (the month of a monthly one, "Jan
// 2027", the day of the others, "16 Feb 2027"; none without a date), the payment, interest,
// principal and balance in the currency format. {1, Jan 2027, 786.70, 729.17, 57.53,
// 99942.47} -> "1", "Jan 2027", "$786.70", "$729.17", "$57.53", "$99,942.47".
QStringList ScheduleRowTexts(const ScheduleRow& row, QDate date, PaymentFrequency frequency,
                             const RegionalSettings& rs);
// The same texts of row rowIndex of the schedule, and with events a seventh, what happened at
// that payment (EventRowText: "lump 10000.00"; empty where nothing did). A plan without events
// gives the six texts above.
QStringList ScheduleRowTexts(const Schedule& schedule, std::size_t rowIndex,
                             const RegionalSettings& rs);
// The texts of a year: the year, what was paid in it, its interest and principal and the
// balance at its end.
QStringList ScheduleRowTexts(const ScheduleYear& year, const RegionalSettings& rs);

} // namespace tarnwick
