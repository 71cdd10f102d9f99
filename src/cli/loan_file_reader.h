// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick-spread reads loan files through a module of its own, libtarnwick-loanfile.so
// (loanfile/loanfile_module.cpp), loaded only by the modes that read one (--file and --compare):
// the reader is Qt Core's JSON, and linking Qt Core into the program made every run load it,
// three times the time of a whole spread. The module hands the loan back as lines of text in a
// C string, which this side reads with the program's own parsers, so that no C++ object crosses
// between the program's copy of the C++ runtime and the module's.

#include "calc/loan_plan.h"

#include <string>

namespace tarnwick::cli {

struct LoanFileLoan {
    LoanPlan plan;
    std::string name; // the file's name for its loan; empty for none
};

// The loan of the file at path. UsageError where the module is not found (with the folders
// looked in); LoanFileFailure ("path: what is wrong, with the line and column or the field")
// for a file that cannot be read.
LoanFileLoan LoadLoanFile(const std::string& path);

} // namespace tarnwick::cli
