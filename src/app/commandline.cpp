// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "calc/version.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace tarnwick {
namespace {

constexpr std::string_view Usage =
    "Usage: tarnwick [--help | --version]\n"
    "\n"
    "Tarnwick, a loan spread calculator: enter three of the loan amount, the term, the\n"
    "annual rate and the monthly payment, and see the fourth for the loans, rates and\n"
    "payments around them.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the program's name and version\n"
    "\n"
    "Other arguments are ignored. The same spreads on the command line: tarnwick-spread.\n";

int written(std::FILE* out, const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0)
        return 0;
    std::fprintf(stderr, "tarnwick: cannot write the output: %s\n",
                 std::strerror(errno ? errno : EIO));
    return 1;
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, const char* const* argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version")
            return written(out, "Tarnwick " + std::string(ProgramVersion) + "\n");
        if (arg == "--help")
            return written(out, std::string(Usage));
    }
    return std::nullopt;
}

} // namespace tarnwick
