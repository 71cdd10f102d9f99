#include "calc/format.h"

#include "calc/errors.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstring>

namespace tarnwick {
namespace {

// A decimal number 0.D x 10^E: up to 18 significant digits, no trailing zeros. An empty D is
// zero.
struct Decimal {
    bool negative = false;
    int exponent = 0;
    int count = 0;
    char digits[20] = {};

    bool isZero() const { return count == 0; }
    char digit(int i) const { return i < count ? digits[i] : '0'; }
};

void trimZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.negative = false;
}

// The value's decimal expansion rounded to 18 significant digits. to_chars rounds the exact
// binary value to nearest; it differs from rounding half away from zero only on an exact tie in
// the 19th digit, and such a tie cannot move a later rounding to 17 digits or fewer, which is
// all the formats ever keep.
Decimal expand(double value) {
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    const char* p = buf;
    const char* end = res.ptr;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits[d.count++] = *p;
    int exp10 = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exp10);
    d.exponent = exp10 + 1;
    trimZeros(d);
    return d;
}

// Keeps `keep` significant digits, rounding half away from zero.
void roundTo(Decimal& d, int keep) {
    if (d.isZero() || keep >= d.count)
        return;
    if (keep < 0) {
        d.count = 0;
        trimZeros(d);
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // 99.6 -> 100: one digit "1", one place higher.
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    trimZeros(d);
}

std::string generalText(const Decimal& d, int precision, const RegionalSettings& rs) {
    if (d.isZero())
        return "0";
    std::string out;
    if (d.negative)
        out += '-';
    const int e = d.exponent;
    if (e > precision || e < -3) {
        out += d.digits[0];
        if (d.count > 1) {
            out += rs.decimalSeparator;
            out.append(d.digits + 1, d.count - 1);
        }
        out += 'E';
        out += std::to_string(e - 1);
        return out;
    }
    if (e <= 0) {
        out += '0';
        out += rs.decimalSeparator;
        out.append(static_cast<size_t>(-e), '0');
        out.append(d.digits, d.count);
        return out;
    }
    for (int i = 0; i < e; ++i)
        out += d.digit(i);
    if (d.count > e) {
        out += rs.decimalSeparator;
        out.append(d.digits + e, d.count - e);
    }
    return out;
}

int clampPrecision(int precision) { return std::clamp(precision, 1, 18); }

// Rounds for the fixed and currency formats: d decimals, or p significant digits where that
// is coarser. Returns false when the rounded integer part has more than p digits.
bool fixedDecimal(double value, int precision, int decimals, Decimal& d) {
    d = expand(value);
    roundTo(d, std::min(precision, d.exponent + decimals));
    return d.isZero() || d.exponent <= precision;
}

// Integer digits, grouped by threes when a separator is given, then the decimals.
std::string numberPart(const Decimal& d, int decimals, const std::string& thousands,
                       const RegionalSettings& rs) {
    std::string out;
    const int e = d.exponent;
    if (d.isZero() || e <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < e; ++i) {
            if (i > 0 && (e - i) % 3 == 0)
                out += thousands;
            out += d.digit(i);
        }
    }
    if (decimals > 0) {
        out += rs.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            const int k = e + i; // digit index of this decimal; negative: a leading zero
            out += (d.isZero() || k < 0) ? '0' : d.digit(k);
        }
    }
    return out;
}

[[noreturn]] void notAFloat(std::string_view text) {
    std::string t(text);
    throw ConversionError("'" + t + "' is not a valid floating point value", t);
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string FormatGeneral(double value, int precision, const RegionalSettings& rs) {
    precision = clampPrecision(precision);
    Decimal d = expand(value);
    roundTo(d, precision);
    return generalText(d, precision, rs);
}

std::string FormatFixed(double value, int precision, int decimals, const RegionalSettings& rs) {
    precision = clampPrecision(precision);
    decimals = std::clamp(decimals, 0, 18);
    Decimal d;
    if (!fixedDecimal(value, precision, decimals, d))
        return FormatGeneral(value, precision, rs);
    std::string number = numberPart(d, decimals, std::string(), rs);
    return d.negative ? "-" + number : number;
}

std::string FormatCurrency(double value, int precision, int decimals,
                           const RegionalSettings& rs) {
    precision = clampPrecision(precision);
    decimals = std::clamp(decimals, 0, 18);
    Decimal d;
    if (!fixedDecimal(value, precision, decimals, d))
        return FormatGeneral(value, precision, rs);
    const std::string n = numberPart(d, decimals, rs.thousandSeparator, rs);
    const std::string& s = rs.currencySymbol;
    if (!d.negative) {
        switch (rs.positiveCurrencyFormat) {
        case 1: return n + s;
        case 2: return s + " " + n;
        case 3: return n + " " + s;
        default: return s + n;
        }
    }
    switch (rs.negativeCurrencyFormat) {
    case 1: return "-" + s + n;
    case 2: return s + "-" + n;
    case 3: return s + n + "-";
    case 4: return "(" + n + s + ")";
    case 5: return "-" + n + s;
    case 6: return n + "-" + s;
    case 7: return n + s + "-";
    case 8: return "-" + n + " " + s;
    case 9: return "-" + s + " " + n;
    case 10: return n + " " + s + "-";
    case 11: return s + " " + n + "-";
    case 12: return s + " -" + n;
    case 13: return n + "- " + s;
    case 14: return "(" + s + " " + n + ")";
    case 15: return "(" + n + " " + s + ")";
    default: return "(" + s + n + ")";
    }
}

double ParseFloat(std::string_view text, const RegionalSettings& rs, bool acceptPoint) {
    std::string_view s = trimBlanks(text);
    // Rebuild the number in the one form from_chars reads: [-]digits[.digits][e[-]digits].
    std::string plain;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            plain += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenPoint = false;
    int leadingExponent = 0; // decimal exponent of the first significant digit, roughly
    bool significant = false;
    while (i < s.size()) {
        if (isDigit(s[i])) {
            plain += s[i];
            ++mantissaDigits;
            if (s[i] != '0')
                significant = true;
            if (!seenPoint && significant)
                ++leadingExponent;
            if (seenPoint && !significant)
                --leadingExponent;
            ++i;
            continue;
        }
        if (seenPoint)
            break;
        const std::string& sep = rs.decimalSeparator;
        if (!sep.empty() && s.substr(i, sep.size()) == sep) {
            i += sep.size();
        } else if (acceptPoint && s[i] == '.') {
            ++i;
        } else {
            break;
        }
        plain += '.';
        seenPoint = true;
    }
    if (mantissaDigits == 0)
        notAFloat(text);
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            if (negative)
                plain += '-';
            ++i;
        }
        const size_t start = i;
        while (i < s.size() && isDigit(s[i])) {
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
            plain += s[i++];
        }
        if (i == start)
            notAFloat(text);
        if (negative)
            exponent = -exponent;
    }
    if (i != s.size())
        notAFloat(text);

    double value = 0;
    auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is no number at all.
        if (!significant || leadingExponent + exponent < 0)
            return plain[0] == '-' ? -0.0 : 0.0;
        notAFloat(text);
    }
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size())
        notAFloat(text);
    return value;
}

int ParseInt32(std::string_view text) {
    std::string_view s = trimBlanks(text);
    auto fail = [&]() {
        std::string t(text);
        throw ConversionError("'" + t + "' is not a valid integer value", t);
    };
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || (s.front() == '-' && s.size() == 1))
        fail();
    int value = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        fail();
    return value;
}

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

std::string text(const char* s) { return s ? std::string(s) : std::string(); }

} // namespace

RegionalSettings RegionalSettingsFromLconv(const lconv& conv) {
    const std::string symbol = text(conv.currency_symbol);
    if (symbol.empty())
        return RegionalSettings::UnitedStates();
    RegionalSettings rs;
    rs.currencySymbol = symbol;
    rs.positiveCurrencyFormat = positivePlacement(conv.p_cs_precedes, conv.p_sep_by_space);
    rs.negativeCurrencyFormat =
        negativePlacement(conv.n_cs_precedes, conv.n_sep_by_space, conv.n_sign_posn);
    rs.decimalSeparator = text(conv.decimal_point);
    if (rs.decimalSeparator.empty())
        rs.decimalSeparator = text(conv.mon_decimal_point);
    if (rs.decimalSeparator.empty())
        rs.decimalSeparator.assign(1, '.');
    rs.thousandSeparator = text(conv.thousands_sep);
    if (rs.thousandSeparator.empty())
        rs.thousandSeparator = text(conv.mon_thousands_sep);
    if (rs.thousandSeparator == rs.decimalSeparator)
        rs.thousandSeparator.clear();
    return rs;
}

RegionalSettings RegionalSettingsFromEnvironment() {
    std::setlocale(LC_ALL, "");
    return RegionalSettingsFromLconv(*std::localeconv());
}

} // namespace tarnwick
