// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick-spread's options: what a run was asked for, read from its arguments, and the exit
// statuses and messages every mode of the program shares.

#include "calc/csv.h"
#include "calc/format.h"
#include "calc/loan_plan.h"
#include "calc/modes.h"
#include "calc/schedule.h"
#include "calc/spread.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::cli {

inline constexpr int ExitWrite = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitMath = 3;

// The most payments --apr takes: the longest schedule's months.
inline constexpr int MaxAprPayments = 12000;

// A bad or missing option: the message names it.
struct UsageError {
    std::string message;
};

struct Options {
    CalcMode mode = CalcMode::Payment;
    SpreadInputs inputs = DefaultInputs;
    double loanStep = DefaultStepValue(Step::Loan), rateStep = DefaultStepValue(Step::Rate),
           paymentStep = DefaultStepValue(Step::Payment);
    std::string format = "table";
    bool schedule = false;
    bool values = false;       // the CSV of numbers
    bool localeValues = false; // ... in the locale's conventions (--values=locale)
    LoanPlan plan;             // --schedule: the loan, rate and term are those of inputs
    std::string firstPaymentText;
    bool byYear = false;
    bool compoundingGiven = false; // --compounding: the table names the rates it gives
    // --event, --events: where each of plan.events came from, for a message that names it
    // ("the 2nd --event (61:rate:6.5)", "events.txt line 3 (61:rate:6.5)"), and --after-lump.
    std::vector<std::string> eventSources;
    bool afterLumpGiven = false;
    bool costGiven = false; // --points, --fees, --financed-fees or --advance-date: the table
                            // names the APR, the amount financed and the finance charge
    // --apr: the APR of payments for an amount financed.
    bool apr = false;
    std::optional<double> amount, payment, firstAmount, lastAmount;
    std::optional<int> payments;
    std::optional<ScheduleDate> advance;
    std::string advanceText;
    // --compare: the loan files to compare, the first the one compared against.
    bool compare = false;
    std::vector<std::string> compareFiles;
    std::string file; // --file: the loan file whose loan the other options change
    // Whether --events files are read: not on the pass that only looks for --file, so that a
    // file (or standard input) is read once, on the pass that makes the plan.
    bool readEventsFiles = true;
};

// The options of argc, argv over base (each option given replaces base's value); UsageError
// for any that is bad. --help and --version print and end the program here.
Options parse(int argc, char** argv, const Options& base = {});

// A loan file that --file names but that cannot be read: the file and what is wrong where.
struct LoanFileFailure {
    std::string message;
};

// The options of argc, argv; with --file, over the loan of that file, so that every other
// option given changes the file's value. Throws UsageError (also when the reader module is not
// found), and LoanFileFailure for a file that cannot be read (cli/loan_file_option.cpp).
Options parseWithLoanFile(int argc, char** argv);

// The CSV conventions asked for: the program's own, or the locale's with --values=locale.
CsvConventions csvConventions(const Options& o, const RegionalSettings& rs);

// The text with every control character and every byte that is no character of the locale
// shown as an escape (\n, \t, \r, \x1b), so that a message quoting an argument stays one line
// and cannot send the terminal a command.
std::string escaped(std::string_view text);

// The message, escaped, on standard error with the pointer to --help; gives ExitUsage.
int usageFailure(const std::string& message);

// Flushes standard output. A failed write (a full disk, a closed pipe) is reported with the
// reason, and gives the exit status for it; errno still holds the reason of the write that
// failed, as nothing else runs in between.
int finishOutput();

// "--loan 100000", as a message names an option and its value.
std::string given(const char* option, double value);

} // namespace tarnwick::cli
