// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/loanfilemodule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace tarnwick {

namespace {

// The folder of the running program.
std::string ProgramFolder() {
    char buf[PATH_MAX];
    // One byte less than the buffer is offered, and the length is taken from n, as readlink adds
    // no NUL.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    const std::string path(buf, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    // For a program in the root folder this is the empty string, and adding "/" and the module's
    // name still gives a path from the root.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

} // namespace

ReadLoanFileFunction LoanFileReader(std::string& why) {
    static ReadLoanFileFunction reader = nullptr;
    static std::string failure;
    static bool tried = false;
    // The search runs once, whatever comes of it: later calls give the same reader or the same
    // failure.
    if (!tried) {
        tried = true;
        const std::string folder = ProgramFolder();
        // Beside the program in a build; in the modules' folder once installed.
        for (const std::string& dir :
             {folder, folder + "/" + std::string(TARNWICK_SPREAD_BIN_TO_MODULES)}) {
            const std::string path = dir + "/" + LoanFileModuleName;
            // A folder without the file is passed over. A file that is there ends the search even
            // when it does not load, so why tells what is wrong with it instead of calling it not
            // installed.
            if (access(path.c_str(), F_OK) != 0)
                continue;
            void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                failure = dlerror();
                break;
            }
            reader = reinterpret_cast<ReadLoanFileFunction>(dlsym(module, ReadLoanFileSymbol));
            if (!reader)
                failure = path + " has no " + ReadLoanFileSymbol;
            break;
        }
        if (!reader && failure.empty())
            failure = std::string("reading loan files needs ") + LoanFileModuleName +
                      ", which is not installed";
    }
    // Set on success too, where it is empty, so a caller's old text does not remain.
    why = failure;
    return reader;
}

} // namespace tarnwick
