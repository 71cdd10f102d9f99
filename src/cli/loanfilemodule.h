// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick-spread reads loan files through a module of its own, libtarnwick-loanfiles.so,
// loaded only by the modes that read one: the loan file reader is Qt Core's JSON, and linking
// Qt Core (with ICU) into the program made every run load it, three times the time of a whole
// spread. The module is the reader of src/loanfile behind one C function; the program finds it
// beside itself (a build) or in the modules' folder (an installed program).

#include "calc/loan_plan.h"

#include <string>

namespace tarnwick {

// The function the module exports, ReadLoanFileSymbol: reads the loan file at path (a path of
// the file system's encoding) into plan and name (the file's name, empty for none), or returns
// false with error, the reader's sentence (with the line and column, or the field). It throws
// nothing.
using ReadLoanFileFunction = bool (*)(const char* path, LoanPlan* plan, std::string* name,
                                      std::string* error);
inline constexpr const char* ReadLoanFileSymbol = "tarnwick_read_loan_file";
inline constexpr const char* LoanFileModuleName = "libtarnwick-loanfiles.so";

// The module's reader, loaded on the first call; nullptr with why (in why) where the module is
// not there or does not load.
ReadLoanFileFunction LoanFileReader(std::string& why);

} // namespace tarnwick
