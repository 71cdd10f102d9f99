// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's two options of its own, answered before the application object
// exists, so that they work without a display, the check for a display, and the loan files to
// open at start. Every other option is left to Qt and otherwise ignored.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// "--version" prints "Tarnwick 1.6.08", "--help" a short usage, to out; either gives the exit
// status (0, or 1 with a line on standard error when out cannot be written). Without them:
// nothing, and the program starts.
std::optional<int> AnswerInformationOptions(int argc, const char* const* argv,
                                            std::FILE* out = stdout);

// Whether Qt would find no display to open: no platform is named (QT_QPA_PLATFORM, -platform),
// no X display (DISPLAY, -display) and no Wayland one (WAYLAND_DISPLAY, WAYLAND_SOCKET, or a
// Wayland session's default socket). Qt itself would print its plugin error and abort.
bool NoDisplayToOpen(int argc, const char* const* argv);

// The loan files named on the command line, once Qt has taken its own options out: every
// argument that is not an option, and every one after "--".
//   tarnwick house.tarnwick -style fusion -- -odd.tarnwick  ->  house.tarnwick, -odd.tarnwick
std::vector<std::string> LoanFileArguments(int argc, const char* const* argv);

// The line that says so, for standard error.
extern const char* const NoDisplayMessage;

} // namespace tarnwick
