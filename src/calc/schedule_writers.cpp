#include "calc/schedule_writers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>
#include <string_view>
#include <vector>

namespace tarnwick {

std::string PlainCents(std::int64_t cents) {
    const std::uint64_t size =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = std::to_string(size / 100);
    const auto fraction = static_cast<int>(size % 100);
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return cents < 0 ? "-" + text : text;
}

std::string ScheduleCurrency(std::int64_t cents, const RegionalSettings& rs) {
    // Up to 10^13 units and two decimals: 15 digits hold every amount exactly.
    return FormatCurrency(static_cast<double>(cents) / 100, 15, 2, rs);
}

void WriteScheduleCsv(std::ostream& out, const Schedule& s) {
    std::string text = "Month,Payment,Interest,Principal,Balance\r\n";
    for (const ScheduleRow& r : s.rows) {
        text += std::to_string(r.month);
        for (std::int64_t cents : {r.payment, r.interest, r.principal, r.balance}) {
            text += ',';
            text += PlainCents(cents);
        }
        text += "\r\n";
    }
    out << text;
}

namespace {

// Shortest text that reads back as the same double, in plain digits.
std::string jsonNumber(double v) {
    std::array<char, 400> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
    return std::string(buf.data(), res.ptr);
}

// Display width of a UTF-8 text: one column per code point.
std::size_t width(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

void WriteScheduleJson(std::ostream& out, const Schedule& s) {
    std::string j = "{\n";
    j += "  \"loan\": " + PlainCents(s.loan) + ",\n";
    j += "  \"rate\": " + jsonNumber(s.rate) + ",\n";
    j += "  \"term\": " + std::to_string(s.term) + ",\n";
    j += "  \"extra\": " + PlainCents(s.extra) + ",\n";
    j += "  \"payment\": " + PlainCents(s.payment) + ",\n";
    j += "  \"months\": " + std::to_string(s.rows.size()) + ",\n";
    j += "  \"total_paid\": " + PlainCents(s.totalPaid) + ",\n";
    j += "  \"total_interest\": " + PlainCents(s.totalInterest) + ",\n";
    j += "  \"rows\": [\n";
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const ScheduleRow& r = s.rows[i];
        j += "    [" + std::to_string(r.month) + ", " + PlainCents(r.payment) + ", " +
             PlainCents(r.interest) + ", " + PlainCents(r.principal) + ", " +
             PlainCents(r.balance) + "]" + (i + 1 < s.rows.size() ? ",\n" : "\n");
    }
    j += "  ]\n}\n";
    out << j;
}

void WriteScheduleTable(std::ostream& out, const Schedule& s, const RegionalSettings& rs) {
    using Line = std::array<std::string, 5>;
    std::vector<Line> lines;
    lines.reserve(s.rows.size() + 2);
    lines.push_back({"Month", "Payment", "Interest", "Principal", "Balance"});
    for (const ScheduleRow& r : s.rows)
        lines.push_back({std::to_string(r.month), ScheduleCurrency(r.payment, rs),
                         ScheduleCurrency(r.interest, rs), ScheduleCurrency(r.principal, rs),
                         ScheduleCurrency(r.balance, rs)});
    lines.push_back({"Total", ScheduleCurrency(s.totalPaid, rs),
                     ScheduleCurrency(s.totalInterest, rs), ScheduleCurrency(s.totalPrincipal, rs),
                     ""});
    std::array<std::size_t, 5> w{};
    for (const Line& line : lines)
        for (std::size_t c = 0; c < w.size(); ++c)
            w[c] = std::max(w[c], width(line[c]));
    std::string text;
    for (const Line& line : lines) {
        std::string row;
        for (std::size_t c = 0; c < w.size(); ++c)
            row += (c ? "  " : "") + std::string(w[c] - width(line[c]), ' ') + line[c];
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + '\n';
    }
    out << text;
}

} // namespace tarnwick
