// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick-spread's events: --event EVENT, --events FILE (or - for standard input) and
// --after-lump, read into the plan in the order given, each remembered with where it came
// from, so that a message can name it.

#include "cli/options.h"

#include <string_view>

namespace tarnwick::cli {

// --event EVENT, the n-th (1, 2, ...) of the command line. UsageError naming it: "the 2nd
// --event: The event "12:lump:x" has no amount such as 1234.56 after "lump:"."
void AddEventOption(Options& o, std::string_view eventText, int n);

// --events FILE: the event texts one a line, '#' to the end of a line a comment, blank lines
// skipped; "-" reads standard input. UsageError naming the file and the line of a bad event
// ("events.txt line 3: ..."), or a file that cannot be read.
void AddEventsFile(Options& o, const char* path);

// --after-lump shorten|recast.
void SetAfterLump(Options& o, std::string_view name);

// A schedule error of event `event` with the place it came from: "the 2nd --event
// (61:rate:12:keep): Event 2: the payment of ...".
std::string EventFailure(const Options& o, std::size_t event, const std::string& what);

} // namespace tarnwick::cli
