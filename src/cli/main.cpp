// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-spread: prints one loan spread, the payment schedule of one loan, or the APR of a
// stream of payments, for scripts and spreadsheets.

#include "calc/charset.h"
#include "calc/compounding.h"
#include "calc/errors.h"
#include "calc/format.h"
#include "calc/loan_cost.h"
#include "calc/messagetexts.h"
#include "calc/schedule.h"
#include "calc/spread.h"
#include "calc/writers.h"
#include "cli/apr_output.h"
#include "cli/compare_output.h"
#include "cli/event_options.h"
#include "cli/options.h"
#include "cli/schedule_output.h"

#include <signal.h>

#include <cerrno>
#include <iostream>
#include <sstream>
#include <string>

using namespace tarnwick;
using namespace tarnwick::cli;

namespace {

// The option that a schedule's bad field came from. The payment is computed from the loan, the
// rate and the term, so a payment that has no schedule names all three.
std::string scheduleOption(ScheduleError::Field field, const Options& o) {
    switch (field) {
    case ScheduleError::Field::Loan:
        return given("loan", o.inputs.loan);
    case ScheduleError::Field::Rate:
        return given("rate", o.inputs.rate);
    case ScheduleError::Field::Term:
        return given("term", o.inputs.term);
    case ScheduleError::Field::Extra:
        return given("extra", o.plan.extra);
    case ScheduleError::Field::FirstPayment:
        return "--first-payment " + o.firstPaymentText;
    case ScheduleError::Field::Event:
        return "--event";
    case ScheduleError::Field::Points:
        return given("points", o.plan.points);
    case ScheduleError::Field::Fees:
        return given("fees", o.plan.fees);
    case ScheduleError::Field::FinancedFees:
        return given("financed-fees", o.plan.financedFees);
    case ScheduleError::Field::AdvanceDate:
        return "--advance-date " + o.advanceText;
    case ScheduleError::Field::Payment:
        break;
    }
    return given("loan", o.inputs.loan) + ", " + given("rate", o.inputs.rate) + " and " +
           given("term", o.inputs.term);
}

// The payment schedule of the loan; the mode, the steps and the payment are not used.
int printSchedule(const Options& o, const RegionalSettings& rs) {
    Schedule schedule;
    LoanPlan plan = o.plan;
    plan.loan = o.inputs.loan;
    plan.rate = o.inputs.rate;
    plan.term = o.inputs.term;
    plan.advanceDate = o.advance;
    if (o.byYear && !plan.firstPayment)
        plan.firstPayment = FirstOfNextMonth(LocalToday());
    try {
        schedule = BuildSchedule(plan);
    } catch (const ScheduleError& e) {
        if (e.field() == ScheduleError::Field::Event && e.event()) {
            // A value no schedule takes is bad input; a plan the events make impossible has no
            // valid result.
            const std::string message = EventFailure(o, *e.event(), e.what());
            if (!e.eventFault())
                return usageFailure(message);
            std::cerr << "tarnwick-spread: " << escaped(message) << "\n";
            return ExitMath;
        }
        return usageFailure(scheduleOption(e.field(), o) + ": " + e.what());
    } catch (const MathError&) {
        std::cerr << "tarnwick-spread: " << CalculationFailureMessage << " "
                  << CalculationFailureAdvice << "\n";
        return ExitMath;
    }
    errno = 0;
    if (o.compoundingGiven && o.format == "table")
        std::cout << CompoundingSummary(plan.rate, schedule.periodsPerYear, plan.compounding)
                  << "\n\n";
    if (o.costGiven && o.format == "table") {
        const std::string charset = LocaleCharset();
        const std::string line = LoanCostSummary(CostOf(schedule), rs);
        std::cout << (charset == "UTF-8" ? line : FromUtf8(line, charset)) << "\n\n";
    }
    WriteScheduleOutput(std::cout, schedule, o.format, o.byYear, rs, csvConventions(o, rs));
    return finishOutput();
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe is a failed write to report, not a silent death.
    signal(SIGPIPE, SIG_IGN);
    const RegionalSettings rs = RegionalSettingsFromEnvironment();
    Options o;
    try {
        o = parseWithLoanFile(argc, argv);
    } catch (const UsageError& e) {
        return usageFailure(e.message);
    } catch (const LoanFileFailure& e) {
        std::cerr << "tarnwick-spread: " << escaped(e.message) << "\n";
        return ExitUsage;
    }
    if (o.compare)
        return printComparison(o, rs);
    // A run prints one thing: a schedule or an APR, not the one in place of the other.
    if (o.schedule && o.apr)
        return usageFailure("--apr and --schedule cannot be used together");
    if (o.schedule)
        return printSchedule(o, rs);
    if (o.apr) {
        try {
            return printApr(o, rs);
        } catch (const UsageError& e) {
            return usageFailure(e.message);
        }
    }

    std::int32_t term = 0;
    try {
        const SpreadTerm spreadTerm = SpreadTermOf(o.mode, o.inputs.term, rs);
        term = spreadTerm.months;
        if (spreadTerm.zeroReplaced)
            std::cerr << ZeroTermMessage << "\n";
    } catch (const ConversionError&) {
        std::cerr << "tarnwick-spread: --term must be a whole number of months from "
                     "-2147483648 to 2147483647 in this mode (got "
                  << FormatGeneral(o.inputs.term, 15, RegionalSettings::UnitedStates()) << ")\n";
        return ExitUsage;
    }

    const SpreadRequest request{o.mode,        o.inputs,          term, o.loanStep, o.rateStep,
                                o.paymentStep, o.plan.compounding};
    SpreadTable table;
    try {
        table = BuildSpreadTable(request, rs);
    } catch (const MathError& e) {
        std::cerr << "tarnwick-spread: " << CalculationFailureMessage << " "
                  << CalculationFailureAdvice << " (stopped at column " << e.column() << ", row "
                  << e.row() << ")\n";
        return ExitMath;
    }

    errno = 0;
    if (o.format == "json") {
        WriteSpreadJson(std::cout, request, table); // JSON is UTF-8, whatever the locale
    } else {
        // The writers work in UTF-8; a terminal of another character set gets its own.
        std::ostringstream text;
        if (o.format == "csv" && o.values)
            WriteSpreadValuesCsv(text, o.mode, table, csvConventions(o, rs));
        else if (o.format == "csv")
            WriteSpreadCsv(text, table);
        else {
            if (o.compoundingGiven)
                text << (o.mode == CalcMode::Rate // the cells are the rates
                             ? CompoundingCaption(o.plan.compounding, 12)
                             : CompoundingSummary(o.inputs.rate, 12, o.plan.compounding))
                     << "\n\n";
            WriteSpreadTable(text, table);
        }
        std::cout << FromUtf8(text.str(), LocaleCharset());
    }
    return finishOutput();
}
