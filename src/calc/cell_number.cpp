// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cell_number.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace tarnwick {
namespace {

const RegionalSettings& plainSettings() {
    static const RegionalSettings plain = [] {
        RegionalSettings rs;
        rs.currencySymbol.clear();
        rs.thousandSeparator.clear();
        rs.decimalSeparator = ".";
        return rs;
    }();
    return plain;
}

// The format's digits without its symbol: Fixed for the currency style, which rounds and
// falls back to scientific form the same way but never groups.
std::string plainText(const TextFormat& f, double value) {
    if (f.style == NumberStyle::General)
        return FormatGeneral(value, f.precision, plainSettings());
    return FormatFixed(value, f.precision, f.decimals, plainSettings());
}

int decimalsOf(std::string_view plain) {
    if (plain.find_first_of("Ee") != std::string_view::npos)
        return -1;
    const size_t point = plain.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(plain.size() - point - 1);
}

NumberKind kindOf(const TextFormat& f, Variable v) {
    if (v == Variable::Rate)
        return NumberKind::Percent;
    if (v == Variable::Term)
        return NumberKind::Number;
    return f.style == NumberStyle::Currency ? NumberKind::Currency : NumberKind::Number;
}

} // namespace

std::optional<CellNumber> SpreadCellNumber(CalcMode mode, const SpreadTable& table, int column,
                                           int row) {
    const ModeInfo* m = ModeInfoFor(mode);
    if (!m || column < 0 || column >= SpreadColumns || row < 0 || row >= SpreadRows ||
        (column == 0 && row == 0))
        return std::nullopt;
    const double value = table.value[column][row];
    if (!std::isfinite(value))
        return std::nullopt;
    const TextFormat* format;
    Variable variable;
    if (row == 0) {
        format = &m->columns.label;
        variable = m->columns.variable;
    } else if (column == 0) {
        format = &m->rows.label;
        variable = m->rows.variable;
    } else {
        format = &m->cell;
        variable = m->solved;
    }
    std::string text = plainText(*format, value);
    const int decimals = decimalsOf(text);
    return CellNumber{std::move(text), kindOf(*format, variable), decimals};
}

CellNumber PercentNumber(double percent, int decimals) {
    return {FormatFixed(percent, 15, decimals, plainSettings()), NumberKind::Percent, decimals};
}

CellNumber CentsNumber(std::int64_t cents) {
    // The magnitude unsigned, so that the most negative amount has one too.
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2)
        fraction.insert(0, 1, '0');
    return {(cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction,
            NumberKind::Currency, 2};
}

CellNumber WholeNumber(std::int64_t n) {
    return {std::to_string(n), NumberKind::Number, 0};
}

CellNumber DateNumber(ScheduleDate date) {
    using namespace std::chrono;
    constexpr sys_days epoch = year(1899) / December / 30;
    return {std::to_string((sys_days(date) - epoch).count()), NumberKind::Date, 0};
}

std::string PercentToFraction(std::string_view plain) {
    std::string sign;
    if (!plain.empty() && (plain[0] == '-' || plain[0] == '+')) {
        if (plain[0] == '-')
            sign = "-";
        plain.remove_prefix(1);
    }
    const size_t e = plain.find_first_of("Ee");
    if (e != std::string_view::npos) {
        int exponent = 0;
        std::from_chars(plain.data() + e + 1 + (plain[e + 1] == '+' ? 1 : 0),
                        plain.data() + plain.size(), exponent);
        return sign + std::string(plain.substr(0, e + 1)) + std::to_string(exponent - 2);
    }
    const size_t point = plain.find('.');
    std::string digits(plain.substr(0, point));
    std::string fraction =
        point == std::string_view::npos ? "" : std::string(plain.substr(point + 1));
    while (digits.size() < 3)
        digits.insert(0, 1, '0');
    fraction.insert(0, digits.substr(digits.size() - 2));
    digits.erase(digits.size() - 2);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    size_t lead = 0;
    while (lead + 1 < digits.size() && digits[lead] == '0')
        ++lead;
    digits.erase(0, lead);
    if (fraction.empty() && digits == "0")
        return "0";
    return sign + digits + (fraction.empty() ? "" : "." + fraction);
}

} // namespace tarnwick
