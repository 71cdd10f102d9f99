// SPDX-License-Identifier: GPL-3.0-or-later
// Regional settings from the C library's locale conventions.

#include "calc/charset.h"
#include "calc/format.h"

#include <clocale>
#include <string>

namespace tarnwick {

namespace {

// cs_precedes, sep_by_space and sign_posn of lconv -> the placements above. A separating
// space of either kind (1 or 2) puts one blank between the symbol and the number.
int positivePlacement(char precedes, char space) {
    const bool sp = space == 1 || space == 2;
    if (precedes == 0)
        return sp ? 3 : 1;
    return sp ? 2 : 0;
}

int negativePlacement(char precedes, char space, char signPosition) {
    const bool pre = precedes != 0;
    const bool sp = space == 1 || space == 2;
    switch (signPosition) {
    case 0: // parentheses around number and symbol
        return pre ? (sp ? 14 : 0) : (sp ? 15 : 4);
    case 2: // sign after number and symbol
        return pre ? (sp ? 11 : 3) : (sp ? 10 : 7);
    case 3: // sign just before the symbol
        return pre ? (sp ? 9 : 1) : (sp ? 13 : 6);
    case 4: // sign just after the symbol
        return pre ? (sp ? 12 : 2) : (sp ? 10 : 7);
    default: // 1, or unspecified: sign before number and symbol
        return pre ? (sp ? 9 : 1) : (sp ? 8 : 5);
    }
}

std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

} // namespace

RegionalSettings RegionalSettingsFromLconv(const lconv& conv, std::string_view charset) {
    const auto utf8 = [charset](const char* s) { return ToUtf8(text(s), charset); };
    const std::string symbol = utf8(conv.currency_symbol);
    if (symbol.empty())
        return RegionalSettings::UnitedStates();
    RegionalSettings rs;
    rs.currencySymbol = symbol;
    rs.positiveCurrencyFormat = positivePlacement(conv.p_cs_precedes, conv.p_sep_by_space);
    rs.negativeCurrencyFormat =
        negativePlacement(conv.n_cs_precedes, conv.n_sep_by_space, conv.n_sign_posn);
    const std::string numericDecimal = utf8(conv.decimal_point);
    const std::string numericThousands = utf8(conv.thousands_sep);
    const std::string monetaryDecimal = utf8(conv.mon_decimal_point);
    const std::string monetaryThousands = utf8(conv.mon_thousands_sep);
    const auto either = [](const std::string& first, const std::string& second) {
        return first.empty() ? second : first;
    };
    rs.decimalSeparator = either(either(numericDecimal, monetaryDecimal), ".");
    rs.thousandSeparator = either(numericThousands, monetaryThousands);
    if (rs.thousandSeparator == rs.decimalSeparator)
        rs.thousandSeparator.clear();
    rs.currencyDecimalSeparator = either(monetaryDecimal, rs.decimalSeparator);
    rs.currencyThousandSeparator = either(monetaryThousands, numericThousands);
    if (rs.currencyThousandSeparator == rs.currencyDecimalSeparator)
        rs.currencyThousandSeparator->clear();
    rs.grouping = text(conv.mon_grouping);
    if (rs.grouping.empty())
        rs.grouping = text(conv.grouping);
    if (rs.grouping.empty())
        rs.grouping = RegionalSettings().grouping;
    return rs;
}

RegionalSettings RegionalSettingsFromEnvironment() {
    // Only what the formats read: loading every category (LC_ALL) costs the command-line tool
    // more than its whole spread.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_NUMERIC, "");
    std::setlocale(LC_MONETARY, "");
    return RegionalSettingsFromLconv(*std::localeconv(), LocaleCharset());
}

} // namespace tarnwick
