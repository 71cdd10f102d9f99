// SPDX-License-Identifier: GPL-3.0-or-later
// --file: the loan of a loan file, which the other options given then change.
#include "calc/compounding.h"
#include "cli/loan_file_reader.h"
#include "cli/options.h"

namespace tarnwick::cli {

Options parseWithLoanFile(int argc, char** argv) {
    const Options plain = parse(argc, argv);
    if (plain.file.empty())
        return plain;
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
    return parse(argc, argv, base);
}

} // namespace tarnwick::cli
