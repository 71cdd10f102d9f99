// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "calc/version.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace tarnwick {
namespace {

constexpr std::string_view Usage =
    "Usage: tarnwick [--help | --version] [FILE...]\n"
    "\n"
    "Tarnwick, a loan spread calculator: enter three of the loan amount, the term, the\n"
    "annual rate and the monthly payment, and see the fourth for the loans, rates and\n"
    "payments around them.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the program's name and version\n"
    "  FILE       a loan file (.tarnwick) to open in a payment schedule window\n"
    "\n"
    "Other options are ignored. The same spreads on the command line: tarnwick-spread.\n";

int written(std::FILE* out, const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0)
        return 0;
    std::fprintf(stderr, "tarnwick: cannot write the output: %s\n",
                 std::strerror(errno ? errno : EIO));
    return 1;
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// What libwayland connects to when WAYLAND_DISPLAY is unset; Qt picks Wayland in a session
// that says it is one.
bool waylandSessionSocket() {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!session || std::string_view(session) != "wayland" || !runtime || !*runtime)
        return false;
    struct stat info {};
    return stat((std::string(runtime) + "/wayland-0").c_str(), &info) == 0 &&
           S_ISSOCK(info.st_mode);
}

} // namespace

const char* const NoDisplayMessage =
    "tarnwick: no display found (DISPLAY and WAYLAND_DISPLAY are not set); tarnwick-spread "
    "prints the same spreads without one\n";

bool NoDisplayToOpen(int argc, const char* const* argv) {
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") ||
        isSet("WAYLAND_SOCKET"))
        return false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        for (const std::string_view option : {"-platform", "-display"})
            if (arg.starts_with(option) &&
                (arg.size() == option.size() || arg[option.size()] == '='))
                return false;
    }
    return !waylandSessionSocket();
}

std::vector<std::string> LoanFileArguments(int argc, const char* const* argv) {
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (optionsEnded || (!arg.empty() && arg.front() != '-'))
            files.emplace_back(arg);
    }
    return files;
}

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
