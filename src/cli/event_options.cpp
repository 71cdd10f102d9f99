// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/event_options.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

namespace tarnwick::cli {

namespace {

std::string ordinal(int n) {
    const int lastTwo = n % 100, last = n % 10;
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return std::to_string(n) + suffix;
}

std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

void addEvent(Options& o, std::string_view eventText, const std::string& place) {
    const EventTextResult r = ParseEventText(eventText);
    if (!r.event)
        throw UsageError{place + ": " + r.error};
    o.plan.events.push_back(*r.event);
    o.eventSources.push_back(place + " (" + std::string(trimmed(eventText)) + ")");
}

void addEvents(Options& o, std::istream& in, const std::string& name) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::string_view eventText = line;
        eventText = trimmed(eventText.substr(0, eventText.find('#')));
        if (!eventText.empty())
            addEvent(o, eventText, name + " line " + std::to_string(number));
    }
}

} // namespace

void AddEventOption(Options& o, std::string_view eventText, int n) {
    addEvent(o, eventText, "the " + ordinal(n) + " --event");
}

void AddEventsFile(Options& o, const char* path) {
    if (std::string_view(path) == "-") {
        addEvents(o, std::cin, "standard input");
        if (std::cin.bad())
            throw UsageError{"--events -: standard input cannot be read"};
        return;
    }
    errno = 0;
    std::ifstream file(path);
    if (!file)
        throw UsageError{std::string("--events ") + path +
                         ": cannot be read: " + std::strerror(errno ? errno : ENOENT)};
    addEvents(o, file, path);
    if (file.bad())
        throw UsageError{std::string("--events ") + path + ": cannot be read"};
}

void SetAfterLump(Options& o, std::string_view name) {
    const std::optional<AfterLump> after = ParseAfterLump(name);
    if (!after)
        throw UsageError{"--after-lump must be shorten or recast (got '" + std::string(name) +
                         "')"};
    o.plan.afterLump = *after;
    o.afterLumpGiven = true;
}

std::string EventFailure(const Options& o, std::size_t event, const std::string& what) {
    return (event < o.eventSources.size() ? o.eventSources[event] : "--event") + ": " + what;
}

} // namespace tarnwick::cli
