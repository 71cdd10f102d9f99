// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-loanfile: the loan file reader as a module of tarnwick-spread, which loads it only
// for --file and --compare, so that no other run loads Qt Core. Its one entry reads a file and
// gives its loan as lines of text that the program reads without Qt (cli/loan_file_reader.h):
//
//   ok                      or   error
//   loan=100000                  <what is wrong, where>
//   rate=8.75
//   ...
//   event=12:lump:10000     (one line an event, in order)
//   name=My mortgage        (where the file names its loan; "\n" a line break, "\\" a "\")
//
// Numbers are the shortest decimals that read back as the same double; names, dates and events
// as tarnwick-spread's options spell them.

#include "calc/compounding.h"
#include "calc/schedule.h"
#include "loanfile/loanfile.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string decimal(double value) {
    return tarnwick::LoanDecimalText(value).toStdString();
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out;
}

std::string linesOf(const tarnwick::LoanFile& file) {
    using namespace tarnwick;
    const LoanPlan& p = file.plan;
    std::string text = "ok\n";
    const auto line = [&text](const char* key, const std::string& value) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    };
    line("loan", decimal(p.loan));
    line("rate", decimal(p.rate));
    line("term", decimal(p.term));
    line("extra", decimal(p.extra));
    if (p.payment)
        line("payment", decimal(*p.payment));
    line("frequency", std::string(FrequencyName(p.frequency)));
    line("compounding", std::string(CompoundingName(p.compounding)));
    if (p.firstPayment)
        line("first_payment", IsoDateText(*p.firstPayment));
    line("points", decimal(p.points));
    line("fees", decimal(p.fees));
    line("financed_fees", decimal(p.financedFees));
    if (p.advanceDate)
        line("advance_date", IsoDateText(*p.advanceDate));
    line("after_lump", std::string(AfterLumpName(p.afterLump)));
    for (const LoanEvent& e : p.events)
        line("event", EventText(e));
    if (!file.name.isEmpty())
        line("name", escaped(file.name.toStdString()));
    return text;
}

char* copied(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out)
        std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

} // namespace

// The loan of the file at path as above, in memory the caller frees with free(); null only
// when there is no memory for it.
extern "C" __attribute__((visibility("default"))) char* tarnwick_read_loan_file(const char* path) {
    try {
        return copied(linesOf(tarnwick::ReadLoanFile(QFile::decodeName(path))));
    } catch (const tarnwick::LoanFileError& e) {
        return copied("error\n" + e.message().toStdString());
    } catch (const std::exception& e) {
        return copied(std::string("error\n") + e.what());
    }
}
