// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarnwick-spread's payment schedule: the option values that only it reads, and its output.

#include "calc/csv.h"
#include "calc/format.h"
#include "calc/loan_event.h" // ParseIsoDate
#include "calc/schedule.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// Today in the local time zone.
ScheduleDate LocalToday();

// "monthly, semi-monthly, ... or accelerated-weekly", for a usage message.
std::string FrequencyChoices();

// The schedule in the format ("table", "csv" or "json"), its periods or, with byYear, its
// calendar years, in the locale's character set (JSON in UTF-8 always); CSV in csv's
// conventions.
void WriteScheduleOutput(std::ostream& out, const Schedule& schedule, std::string_view format,
                         bool byYear, const RegionalSettings& rs, const CsvConventions& csv = {});

} // namespace tarnwick
