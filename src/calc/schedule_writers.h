#pragma once
// The payment schedule as text: CSV and JSON for programs, an aligned table for people.

#include "calc/format.h"
#include "calc/schedule.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace tarnwick {

// Cents as a plain number with two decimals and a '.', no grouping, whatever the locale:
// 78670 -> "786.70", 5 -> "0.05", -150 -> "-1.50".
std::string PlainCents(std::int64_t cents);

// Header line "Month,Payment,Interest,Principal,Balance", then one line a month in plain
// numbers ("1,786.70,729.17,57.53,99942.47"); every line ends in CR LF.
void WriteScheduleCsv(std::ostream& out, const Schedule& schedule);

// One object: loan, rate, term, extra, payment (P), months, total_paid, total_interest, and
// rows, each [month, payment, interest, principal, balance], all as numbers.
void WriteScheduleJson(std::ostream& out, const Schedule& schedule);

// Right-aligned columns in the regional currency format, then a totals line of the payments,
// the interest and the principal. Lines end in '\n'.
void WriteScheduleTable(std::ostream& out, const Schedule& schedule, const RegionalSettings& rs);

// A schedule amount in the regional currency format: FormatCurrency to the cent.
std::string ScheduleCurrency(std::int64_t cents, const RegionalSettings& rs);

} // namespace tarnwick
