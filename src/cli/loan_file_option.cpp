// SPDX-License-Identifier: GPL-3.0-or-later
// --file: the loan of a loan file, which the other options given then change.
#include "calc/loan_event.h"
#include "cli/options.h"
#include "loanfile/loanfile.h"

#include <QFile>

namespace tarnwick::cli {

Options parseWithLoanFile(int argc, char** argv) {
    const Options plain = parse(argc, argv);
    if (plain.file.empty())
        return plain;
    if (!plain.schedule)
        throw UsageError{"--file needs --schedule"};
    LoanFile file;
    try {
        file = ReadLoanFile(QFile::decodeName(plain.file.c_str()));
    } catch (const LoanFileError& e) {
        throw LoanFileFailure{plain.file + ": " + e.message().toStdString()};
    }
    // The file's loan as if its values were the defaults; the options are read again over it.
    Options base;
    base.inputs.loan = file.plan.loan;
    base.inputs.rate = file.plan.rate;
    base.inputs.term = file.plan.term;
    base.plan = file.plan;
    base.compoundingGiven = file.plan.compounding != Compounding::Payment;
    if (file.plan.firstPayment)
        base.firstPaymentText = IsoDateText(*file.plan.firstPayment);
    return parse(argc, argv, base);
}

} // namespace tarnwick::cli
