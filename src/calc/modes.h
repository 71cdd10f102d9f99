// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four calculation modes and everything that differs between them, in one table: the
// spread, the sample grid, the grid's hint, the printed chart, the command-line tool and the
// arrangement of the entry fields all read ModeInfoFor() instead of switching on the mode.
//
//   mode     corner         columns (step)       rows (step)          inner cell
//   Payment  " Loan / Rate" rate (rate step)     loan (loan step)     CalcPayment, currency 2 dp
//   Loan     " Pmt / Rate"  rate (rate step)     payment (pay step)   CalcPV, currency 0 dp
//   Rate     " Loan / Pmt"  payment (pay step)   loan (loan step)     CalcIR, percent 3 dp
//   Term     " Loan / Pmt"  payment (pay step)   loan (loan step)     CalcNUM, months 2 dp

#include "calc/number_text.h"

#include <array>
#include <optional>
#include <string_view>

namespace tarnwick {

enum class CalcMode : int {
    Payment = 0, // the monthly payment (principal and interest) for each loan and rate
    Loan = 1,    // the loan amount that each payment repays at each rate
    Rate = 2,    // the annual rate at which each payment repays each loan
    Term = 3,    // the months in which each payment repays each loan
};
inline constexpr std::array<CalcMode, 4> AllModes{CalcMode::Payment, CalcMode::Loan, CalcMode::Rate,
                                                  CalcMode::Term};

// The four loan variables, as the entry fields hold them.
enum class Variable : int { Loan, Rate, Term, Payment };
// The three step choices.
enum class Step : int { Loan, Rate, Payment };

// How a label or a cell is written: prefix + FormatNumberText(style, precision, decimals) +
// suffix.
struct TextFormat {
    std::string_view prefix;
    NumberStyle style;
    int precision;
    int decimals;
    std::string_view suffix;
};

// One axis of a spread: the variable it steps, by which step, and how its labels are written.
struct SpreadAxis {
    Variable variable;
    Step step;
    TextFormat label;
};

struct ModeInfo {
    CalcMode mode;
    std::string_view name;    // on the command line: "payment"
    std::string_view caption; // the item of the mode switch: "PMT (P && I)"
    std::string_view corner;  // cell (0,0): " Loan / Rate"
    SpreadAxis columns;       // row 0, columns 1..7
    SpreadAxis rows;          // column 0, rows 1..11
    TextFormat cell;
    Variable solved;
    std::string_view solvedName; // the grid's hint: " Grid is displaying " + solvedName
    std::string_view chartTitle; // the printed chart's title: "Chart of Monthly Payments"
    // The three values the printed chart's page header names, in this order.
    std::array<Variable, 3> chartHeader;
    bool readsTerm;              // the formula takes the term as whole months
    bool zeroTermBecomesDefault; // a term of 0 months is replaced by the default term
    // The entry fields from the top row down, then the one the mode does not read.
    std::array<Variable, 4> fieldRows;
    // The step groups left and right, then the one the mode does not read.
    std::array<Step, 3> stepGroups;
    // The fields that a math error puts back to their defaults, in this order.
    std::array<Variable, 3> resetOrder;
    // The sample grid: fixed texts of row 0 (columns 1..7) and column 0 (rows 1..11).
    const std::array<std::string_view, 7>* sampleColumns;
    const std::array<std::string_view, 11>* sampleRows;

    bool readsStep(Step s) const { return s == columns.step || s == rows.step; }
    // The entry field the mode starts in and gives the focus to.
    Variable topField() const { return fieldRows[0]; }
};

// The row of mode, or nullptr for a value outside the four modes.
const ModeInfo* ModeInfoFor(CalcMode mode);
// The mode of a command-line name ("payment", "loan", "rate", "term").
std::optional<CalcMode> ModeNamed(std::string_view name);

// The caption of a variable's entry row: "Loan", "Rate", "Months", "PMT".
std::string_view VariableCaption(Variable v);
// The caption over a step group: "Increment Loan Amounts By" (the start-up captions add ':').
std::string_view StepCaption(Step s);

} // namespace tarnwick
