// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/schedule_output.h"

#include "calc/charset.h"
#include "calc/schedule_writers.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <ostream>
#include <sstream>
#include <vector>

namespace tarnwick {

ScheduleDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ScheduleDate{std::chrono::year(local.tm_year + 1900),
                        std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                        std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::string FrequencyChoices() {
    std::string names;
    for (PaymentFrequency f : AllPaymentFrequencies) {
        if (!names.empty())
            names += f == AllPaymentFrequencies.back() ? " or " : ", ";
        names += FrequencyName(f);
    }
    return names;
}

void WriteScheduleOutput(std::ostream& out, const Schedule& schedule, std::string_view format,
                         bool byYear, const RegionalSettings& rs, const CsvConventions& csv) {
    const std::vector<ScheduleYear> years =
        byYear ? SummarizeByYear(schedule) : std::vector<ScheduleYear>{};
    const auto write = [&](std::ostream& to) {
        if (format == "json")
            WriteScheduleJson(to, schedule, byYear ? &years : nullptr);
        else if (format == "csv" && byYear)
            WriteScheduleYearsCsv(to, years, csv);
        else if (format == "csv")
            WriteScheduleCsv(to, schedule, csv);
        else if (byYear)
            WriteScheduleYearsTable(to, schedule, years, rs);
        else
            WriteScheduleTable(to, schedule, rs);
    };
    // The writers work in UTF-8: JSON and a UTF-8 terminal take the text as written, straight
    // to the stream; a terminal of another character set gets its own.
    const std::string charset = LocaleCharset();
    if (format == "json" || charset == "UTF-8") {
        write(out);
        return;
    }
    std::ostringstream text;
    write(text);
    out << FromUtf8(text.str(), charset);
}

} // namespace tarnwick
