// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number behind a spread cell in the plain form that spreadsheets and scripts read: a "."
// for the decimal point, no grouping, no currency or percent sign, and as many decimals as the
// cell shows, rounded the way the cell's text is. What kind of number it is (an amount, a
// rate in percent, a count of months) and its decimals let a clipboard table give a
// spreadsheet the cell's number format too.

#include "calc/schedule.h"
#include "calc/spread.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

enum class NumberKind {
    Currency, // an amount: 786.70
    Percent,  // an annual rate in percent: 8.75 for 8.75 %
    Number,   // a plain count, such as months: 360.25
    Date,     // a day as spreadsheets count them: 46419 for 1 February 2027
};

struct CellNumber {
    std::string value; // "786.70", "8.75", "1.2346E5"
    NumberKind kind;
    int decimals; // digits after the point in value; -1 when value is in scientific form
};

// The number of a cell of the table that request.mode built (the corner and any cell whose
// value is not finite have none): for the default payment spread, column 4 row 6 is
// {"786.70", Currency, 2}, column 4 row 0 {"8.75", Percent, 2}, row 6 column 0
// {"100000", Currency, 0}. The rounding is that of the cell's own text: rate labels keep up
// to 5 significant digits, rate cells 3 decimals, term cells 2.
std::optional<CellNumber> SpreadCellNumber(CalcMode mode, const SpreadTable& table, int column,
                                           int row);

// An amount in cents as a currency number with two decimals: 78670 -> {"786.70", Currency, 2},
// -5 -> {"-0.05", Currency, 2}.
CellNumber CentsNumber(std::int64_t cents);

// A rate in percent to `decimals` places, rounded as its text (FormatFixed) is, half away from
// zero: (8.0625, 3) -> {"8.063", Percent, 3}, where printf's "%.3f" would give 8.062.
CellNumber PercentNumber(double percent, int decimals);

// A whole number: 360 -> {"360", Number, 0}.
CellNumber WholeNumber(std::int64_t n);

// A day as the serial number spreadsheets keep dates as, the days since 30 December 1899:
// 1 March 1900 -> {"61", Date, 0}, 1 January 2000 -> {"36526", Date, 0}.
CellNumber DateNumber(ScheduleDate date);

// A number in plain form divided by 100, by moving its point: "8.75" -> "0.0875",
// "-1250" -> "-12.5", "1.2346E5" -> "1.2346E3". Exact, unlike a division in binary.
std::string PercentToFraction(std::string_view plain);

} // namespace tarnwick
