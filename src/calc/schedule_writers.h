// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payment schedule as text: CSV and JSON for programs, an aligned table for people.

#include "calc/csv.h"
#include "calc/format.h"
#include "calc/schedule.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace tarnwick {

// Cents as a plain number with two decimals and a '.', no grouping, whatever the locale:
// 78670 -> "786.70", 5 -> "0.05", -150 -> "-1.50".
std::string PlainCents(CentsTotal cents);

// A date of the years 1 to 9999 (a schedule's) as YYYY-MM-DD, appended: 2024-02-29.
void AppendDate(std::string& out, ScheduleDate date);

// A monthly schedule without dates: the header line "Month,Payment,Interest,Principal,Balance",
// then one line a month in plain numbers ("1,786.70,729.17,57.53,99942.47"). Any other
// schedule: "Period,Date,Payment,Interest,Principal,Balance" ("Date" only with dates, as
// "1,2025-07-01,786.70,..."). Every line ends in CR LF. In other conventions
// (LocaleCsvConventions) the amounts take their decimal separator and the fields their
// separator: "1;786,70;729,17;57,53;99942,47" for German settings. A plan with events adds a
// last field "Event", the row's EventRowText ("12,1285.33,...,lump 10000.00"), in quotes
// where it holds the separator; a plan without them writes exactly the columns above.
void WriteScheduleCsv(std::ostream& out, const Schedule& schedule, const CsvConventions& csv = {});

// "Year,Payment,Interest,Principal,Balance", then one line a calendar year; CR LF.
void WriteScheduleYearsCsv(std::ostream& out, const std::vector<ScheduleYear>& years,
                           const CsvConventions& csv = {});

// One object: loan, rate, term, extra, payment (P), frequency, periods_per_year, periods,
// first_payment and last_payment (with dates), months (monthly only: the number of payments),
// total_paid, total_interest, and rows, each [period, payment, interest, principal, balance]
// with the date after the period when there is one; all amounts as numbers. With years, the
// calendar years [year, payment, interest, principal, balance] in place of the rows.
// A plan with events adds, before the rows, "events": one object an event, in order, {"kind",
// "payment" (the number where it acted, or as given; null for a date never reached), "date"
// (of the payment where it acted, or null), "amount", "rate", "count" (each null where the
// kind has none), "until" (the last payment's number, or null), "keep_payment", "reached"},
// and "compared_with_plain": {"periods_sooner", "interest_saved", "last_payment"} against the
// plan without its events (null where that plan has no schedule); and each row ends with its
// EventRowText ("" where none starts).
void WriteScheduleJson(std::ostream& out, const Schedule& schedule,
                       const std::vector<ScheduleYear>* years = nullptr);

// Right-aligned columns in the regional currency format, aligned by the columns a terminal
// shows (DisplayWidth), then a totals line of the payments, the interest and the principal.
// "Month" heads the first column of a monthly schedule without dates, "Period" any other; a
// "Date" column follows when there are dates, and with events a last column "Event" of each
// row's EventRowText. Lines end in '\n'; the text is written at once.
void WriteScheduleTable(std::ostream& out, const Schedule& schedule, const RegionalSettings& rs);

// The same for the calendar years: Year, Payment, Interest, Principal, Balance, and the totals.
void WriteScheduleYearsTable(std::ostream& out, const Schedule& schedule,
                             const std::vector<ScheduleYear>& years, const RegionalSettings& rs);

// A schedule amount in the regional currency format, exact to the cent at any size:
// 28321214602077.32 is "$28,321,214,602,077.32" in the United States format.
std::string ScheduleCurrency(CentsTotal cents, const RegionalSettings& rs);

} // namespace tarnwick
