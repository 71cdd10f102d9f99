// SPDX-License-Identifier: GPL-3.0-or-later
// libtarnwick-loanfiles.so: the loan file reader (src/loanfile) for tarnwick-spread, behind the
// one function of cli/loanfilemodule.h.

#include "cli/loanfilemodule.h"
#include "loanfile/loanfile.h"

#include <QFile>
#include <QString>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool
tarnwick_read_loan_file(const char* path, tarnwick::LoanPlan* plan, std::string* name,
                        std::string* error) {
    try {
        const tarnwick::LoanFile file = tarnwick::ReadLoanFile(QFile::decodeName(path));
        *plan = file.plan;
        *name = file.name.toStdString();
        return true;
    } catch (const tarnwick::LoanFileError& e) {
        *error = e.what();
    } catch (const std::exception& e) {
        *error = e.what();
    }
    return false;
}

// The function has the type the program calls it by.
static_assert(std::is_same_v<decltype(&tarnwick_read_loan_file), tarnwick::ReadLoanFileFunction>);
