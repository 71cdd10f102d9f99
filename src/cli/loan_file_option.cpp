// SPDX-License-Identifier: GPL-3.0-or-later
// --file: the loan of a loan file, which the other options given then change.
#include "calc/compounding.h"
#include "calc/loan_event.h"
#include "cli/loan_file_reader.h"
#include "cli/options.h"

namespace tarnwick::cli {

Options parseWithLoanFile(int argc, char** argv) {
    Options looking;
    looking.readEventsFiles = false;
    const Options plain = parse(argc, argv, looking);
    if (plain.file.empty())
        return parse(argc, argv);
    if (!plain.schedule)
        throw UsageError{"--file needs --schedule"};
    const LoanPlan plan = LoadLoanFile(plain.file).plan;
    // The file's loan as if its values were the defaults; the options are read again over it.
    Options base;
    base.inputs.loan = plan.loan;
    base.inputs.rate = plan.rate;
    base.inputs.term = plan.term;
    base.plan = plan;
    base.compoundingGiven = plan.compounding != Compounding::Payment;
    if (plan.firstPayment)
        base.firstPaymentText = IsoDateText(*plan.firstPayment);
    // The schedule takes its advance date from the options, the file's unless one is given.
    base.advance = plan.advanceDate;
    if (plan.advanceDate)
        base.advanceText = IsoDateText(*plan.advanceDate);
    // A file's costs are named in the table's header as the options' would be.
    base.costGiven = plan.points != 0 || plan.fees != 0 || plan.financedFees != 0 ||
                     plan.advanceDate.has_value();
    // The file's events come first, each named by its place in the file; --event and --events
    // add theirs after them.
    for (std::size_t i = 0; i < plan.events.size(); ++i)
        base.eventSources.push_back(plain.file + " event " + std::to_string(i + 1) + " (" +
                                    EventText(plan.events[i]) + ")");
    return parse(argc, argv, base);
}

} // namespace tarnwick::cli
