// SPDX-License-Identifier: GPL-3.0-or-later
// The loan file reader under a fuzzer: any bytes either give a loan or a LoanFileError, and a
// loan read is written and read back as the same loan. Built for libFuzzer with Clang
// (-DTARNWICK_FUZZ=ON), else with fuzzdriver.cpp, which runs the corpus and mutations of it.

#include "loanfile/loanfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    tarnwick::LoanFile file;
    try {
        file = tarnwick::ParseLoanFile(bytes);
    } catch (const tarnwick::LoanFileError& e) {
        if (e.message().isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = tarnwick::LoanFileBytes(file);
    const tarnwick::LoanFile again = tarnwick::ParseLoanFile(written);
    if (!(again.plan == file.plan) || again.name != file.name || again.notes != file.notes ||
        again.otherKeys != file.otherKeys || tarnwick::LoanFileBytes(again) != written)
        std::abort();
    return 0;
}
