// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/loan_file_reader.h"
#include "calc/compounding.h"
#include "calc/loan_event.h"
#include "calc/schedule.h"
#include "cli/options.h"

#include <dlfcn.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

namespace tarnwick::cli {

namespace {

// Where the module is looked for: beside the program, then the installed modules' folder
// relative to it, then the folders of TARNWICK_PLUGIN_PATH.
std::vector<std::string> moduleFolders() {
    // The order here is the search order: reader() takes the first folder whose module loads and
    // has the function, so a module beside the program wins over one from the environment.
    std::vector<std::string> folders;
    std::string self(4096, '\0');
    // readlink writes no closing NUL and gives only the length, so the string is cut to n. If the
    // link cannot be read, the two folders relative to the program are left out and only the
    // environment's remain.
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size());
    if (n > 0) {
        self.resize(static_cast<std::size_t>(n));
        // For /opt/t/bin/prog this keeps /opt/t/bin, without the slash; the joins below and in
        // reader() add their own.
        const std::string bin = self.substr(0, self.rfind('/'));
        folders.push_back(bin);
        folders.push_back(bin + "/" TARNWICK_BIN_TO_PLUGINS);
    }
    // The list is split at colons and empty entries are dropped, so "/a::/b" gives /a and /b. An
    // empty entry would otherwise make reader() look in the root folder.
    if (const char* extra = std::getenv("TARNWICK_PLUGIN_PATH")) {
        std::istringstream list(extra);
        for (std::string folder; std::getline(list, folder, ':');)
            if (!folder.empty())
                folders.push_back(folder);
    }
    return folders;
}

using ReadLoanFile = char* (*)(const char*);

// Gives the module's entry function, searching on the first call only. The module is never closed
// once its function is found, as the pointer kept here points into it.
ReadLoanFile reader() {
    // A static whose initializer throws stays uninitialized, so after a failed search the next
    // call searches again; only a success is remembered.
    static const ReadLoanFile read = [] {
        std::string looked;
        for (const std::string& folder : moduleFolders()) {
            const std::string path = folder + "/libtarnwick-loanfile.so";
            // RTLD_NOW makes a module with unresolved symbols fail here, where the next folder can
            // still be tried, and not in the middle of a read. RTLD_LOCAL keeps its symbols out of
            // the lookups of libraries loaded later.
            if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
                if (void* entry = dlsym(module, "tarnwick_read_loan_file"))
                    return reinterpret_cast<ReadLoanFile>(entry);
            looked += (looked.empty() ? "" : ", ") + folder;
        }
        throw UsageError{"reading loan files needs the loan file reader libtarnwick-loanfile.so, "
                         "which was not found in " +
                         looked};
    }();
    return read;
}

// Reads a number of the module's text. from_chars ignores the locale, so the decimal mark is a
// point whatever the user's settings.
double decimal(const std::string& text) {
    double value = 0;
    // The end must be the end of the text: "6.5" passes, while "6.5%", " 6.5" and an empty value
    // are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw LoanFileFailure{"the loan file reader gave '" + text + "'"};
    return value;
}

// Unwraps what one of the program's parsers gave, or fails quoting text. planOf passes the whole
// line, so the message shows the key too; decimal() has only the value to quote.
template <typename T> T required(std::optional<T> value, const std::string& text) {
    if (!value)
        throw LoanFileFailure{"the loan file reader gave '" + text + "'"};
    return *value;
}

// The plan of the module's lines.
LoanPlan planOf(const std::string& lines) {
    // Starts from LoanPlan's defaults, so a key the module does not send leaves its field as it
    // was. A repeated key replaces the earlier value, except event, which adds one more each time
    // in the order of the lines.
    LoanPlan plan;
    std::istringstream in(lines);
    std::string line;
    std::getline(in, line); // "ok"
    while (std::getline(in, line)) {
        // The split is at the first '=', so a value may hold more of them. Without any '=', eq is
        // npos and eq + 1 wraps to 0, which makes the whole line both key and value. Keys not
        // listed below, name among them, are passed over.
        const std::size_t eq = line.find('=');
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "loan")
            plan.loan = decimal(value);
        else if (key == "rate")
            plan.rate = decimal(value);
        else if (key == "term")
            plan.term = decimal(value);
        else if (key == "extra")
            plan.extra = decimal(value);
        else if (key == "payment")
            plan.payment = decimal(value);
        else if (key == "frequency")
            plan.frequency = required(ParseFrequency(value), line);
        else if (key == "compounding")
            plan.compounding = required(ParseCompounding(value), line);
        else if (key == "first_payment")
            plan.firstPayment = required(ParseIsoDate(value), line);
        else if (key == "points")
            plan.points = decimal(value);
        else if (key == "fees")
            plan.fees = decimal(value);
        else if (key == "financed_fees")
            plan.financedFees = decimal(value);
        else if (key == "advance_date")
            plan.advanceDate = required(ParseIsoDate(value), line);
        else if (key == "after_lump")
            plan.afterLump = required(ParseAfterLump(value), line);
        else if (key == "event")
            plan.events.push_back(required(ParseEventText(value).event, line));
    }
    return plan;
}

// The name line's text: "\n" stands for a line break, "\\" for a backslash.
std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A pair is consumed whole, so an escaped backslash followed by n stays a backslash and an
        // n; replacing "\n" over the whole text first would turn it into a line break. A single
        // backslash at the very end has no partner and is kept.
        if (text[i] == '\\' && i + 1 < text.size()) {
            out += text[i + 1] == 'n' ? '\n' : text[i + 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

LoanFileLoan LoadLoanFile(const std::string& path) {
    // The string belongs to this side and is released with free, so the module must allocate it
    // with malloc or its kin.
    const std::unique_ptr<char, decltype(&std::free)> read(reader()(path.c_str()), &std::free);
    if (!read)
        throw LoanFileFailure{path + ": out of memory"};
    const std::string lines = read.get();
    // This tests that the text begins with "ok" and a line break. Otherwise what follows the first
    // line is the reason; with no line break at all, npos + 1 is 0 and the whole text is shown.
    if (lines.rfind("ok\n", 0) != 0)
        throw LoanFileFailure{path + ": " + lines.substr(lines.find('\n') + 1)};
    LoanFileLoan loan{planOf(lines), {}};
    // The leading line break makes this match only at the start of a line, not inside another
    // value. The "ok" line comes first, so a name on the very next line is found as well.
    const std::size_t name = lines.find("\nname=");
    if (name != std::string::npos) {
        // 6 is the length of the text searched for, line break included. If the name is the last
        // line and has no line break, end is npos and substr stops at the end of the text.
        const std::size_t start = name + 6, end = lines.find('\n', start);
        loan.name = unescaped(lines.substr(start, end - start));
    }
    return loan;
}

} // namespace tarnwick::cli
