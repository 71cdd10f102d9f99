// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/format.h"

#include "calc/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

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

constexpr std::uint64_t Pow10[19] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull};

// The 18-digit expansion as an integer: |value| = 0.q x 10^exponent with 10^17 <= q < 10^18,
// or q = 0 for zero.
struct Expansion {
    bool negative = false;
    std::uint64_t q = 0;
    int exponent = 0;
};

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t Pow5[28] = {1ull,
                                    5ull,
                                    25ull,
                                    125ull,
                                    625ull,
                                    3125ull,
                                    15625ull,
                                    78125ull,
                                    390625ull,
                                    1953125ull,
                                    9765625ull,
                                    48828125ull,
                                    244140625ull,
                                    1220703125ull,
                                    6103515625ull,
                                    30517578125ull,
                                    152587890625ull,
                                    762939453125ull,
                                    3814697265625ull,
                                    19073486328125ull,
                                    95367431640625ull,
                                    476837158203125ull,
                                    2384185791015625ull,
                                    11920928955078125ull,
                                    59604644775390625ull,
                                    298023223876953125ull,
                                    1490116119384765625ull,
                                    7450580596923828125ull};

// round(|v| * 10^j) half away from zero, exactly, where |v| = mantissa * 2^e2 and 0 <= j <= 27.
// Returns false when the shift does not fit.
bool scaledRound(std::uint64_t mantissa, int e2, int j, std::uint64_t& q) {
    const Wide n = static_cast<Wide>(mantissa) * Pow5[j]; // |v| 10^j = n * 2^(e2 + j)
    const int shift = e2 + j;
    if (shift >= 0) {
        if (shift > 10)
            return false;
        q = static_cast<std::uint64_t>(n << shift);
        return true;
    }
    if (-shift >= 120)
        return false;
    const int down = -shift;
    const Wide whole = n >> down;
    const Wide rest = n - (whole << down);
    q = static_cast<std::uint64_t>(whole) + (rest >= (static_cast<Wide>(1) << (down - 1)));
    return true;
}

// The value's decimal expansion rounded half away from zero to 18 significant digits. Values
// from 1e-10 to 1e18 are scaled exactly in 128-bit integers. Outside that range to_chars rounds
// the exact value to nearest even instead; the two differ only on an exact tie in the 19th
// digit, and such a tie cannot change a later rounding to 17 digits or fewer, which is all the
// formats ever keep.
Expansion expand(double value) {
    Expansion x;
    if (value == 0 || !std::isfinite(value))
        return x;
    x.negative = value < 0;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t mantissa = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    const int e2 = biased - 1075 + 53; // |v| = mantissa 2^(e2 - 53), 2^(e2-1) <= |v| < 2^e2
    // floor(log10 |v|) is k or k + 1 (78913 / 2^18 is log10 2 to seven digits). Denormals
    // take the slow path below.
    const int k = biased == 0 ? -400 : ((e2 - 1) * 78913) >> 18;
    for (int j = 17 - k; j >= 17 - k - 1; --j) {
        std::uint64_t q = 0;
        if (j < 0 || j > 27 || !scaledRound(mantissa, e2 - 53, j, q))
            break;
        if (q == Pow10[18]) { // 999...9.5 rounded up: one place higher
            x.q = Pow10[17];
            x.exponent = 19 - j;
            return x;
        }
        if (q >= Pow10[17] && q < Pow10[18]) {
            x.q = q;
            x.exponent = 18 - j;
            return x;
        }
    }
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    const char* p = buf + x.negative;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            x.q = x.q * 10 + static_cast<std::uint64_t>(*p - '0');
    int exp10 = 0;
    std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exp10);
    x.exponent = exp10 + 1;
    return x;
}

// Keeps `keep` significant digits of the expansion, rounding half away from zero, and writes
// out only those digits.
Decimal roundTo(const Expansion& x, int keep) {
    Decimal d;
    if (x.q == 0 || keep < 0)
        return d;
    keep = std::min(keep, 18);
    const std::uint64_t unit = Pow10[18 - keep];
    std::uint64_t q = x.q / unit + (x.q % unit >= unit / 2 && keep < 18);
    int exponent = x.exponent;
    if (q == Pow10[keep]) { // 99.6 -> 100: one digit "1", one place higher
        q = 1;
        keep = 1;
        ++exponent;
    }
    if (q == 0)
        return d; // below half a unit of the first kept place
    // Trailing zeros are no digits.
    while (q % 10 == 0) {
        q /= 10;
        --keep;
    }
    for (int i = keep - 1; i >= 0; --i) {
        d.digits[i] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    d.count = keep;
    d.exponent = exponent;
    d.negative = x.negative;
    return d;
}

// A text under construction: in a buffer on the stack for every everyday cell, spilling into a
// growing string for anything longer (a long currency symbol), so that no text is ever cut.
class Text {
public:
    void put(char c) {
        if (size_ < sizeof buf_)
            buf_[size_++] = c;
        else
            spill(std::string_view(&c, 1));
    }
    void put(std::string_view s) {
        // An empty view may hold a null data(), which memcpy must not be given even for 0 bytes.
        if (s.empty())
            return;
        if (s.size() <= sizeof buf_ - size_) {
            std::memcpy(buf_ + size_, s.data(), s.size());
            size_ += s.size();
        } else {
            spill(s);
        }
    }
    void putDigits(const char* digits, int count) { put(std::string_view(digits, count)); }
    void putZeros(int count) {
        for (int i = 0; i < count; ++i)
            put('0');
    }
    std::string str() && {
        if (!long_.empty())
            return std::move(long_);
        return std::string(buf_, size_);
    }

private:
    void spill(std::string_view s) {
        if (long_.empty())
            long_.assign(buf_, size_);
        long_ += s;
        size_ = sizeof buf_; // the buffer is full: everything goes to long_ from now on
    }

    char buf_[96];
    size_t size_ = 0;
    std::string long_;
};

void putGeneral(Text& out, const Decimal& d, int precision, const RegionalSettings& rs) {
    if (d.isZero()) {
        out.put('0');
        return;
    }
    if (d.negative)
        out.put('-');
    const int e = d.exponent;
    if (e > precision || e < -3) {
        out.put(d.digits[0]);
        if (d.count > 1) {
            out.put(rs.decimalSeparator);
            out.putDigits(d.digits + 1, d.count - 1);
        }
        out.put('E');
        char buf[8];
        auto res = std::to_chars(buf, buf + sizeof buf, e - 1);
        out.put(std::string_view(buf, res.ptr - buf));
        return;
    }
    if (e <= 0) {
        out.put('0');
        out.put(rs.decimalSeparator);
        out.putZeros(-e);
        out.putDigits(d.digits, d.count);
        return;
    }
    for (int i = 0; i < e; ++i)
        out.put(d.digit(i));
    if (d.count > e) {
        out.put(rs.decimalSeparator);
        out.putDigits(d.digits + e, d.count - e);
    }
}

int clampPrecision(int precision) {
    return std::clamp(precision, 1, 18);
}

// Rounds for the fixed and currency formats: d decimals, or p significant digits where that
// is coarser. Returns false when the rounded integer part has more than p digits.
bool fixedDecimal(double value, int precision, int decimals, Decimal& d) {
    const Expansion x = expand(value);
    d = roundTo(x, std::min(precision, x.exponent + decimals));
    return d.isZero() || d.exponent <= precision;
}

// Integer digits, grouped when a separator is given, then the decimals.
void putNumber(Text& out, const Decimal& d, int decimals, std::string_view thousands,
               std::string_view decimalSeparator, const RegionalSettings& rs) {
    const int e = d.isZero() ? 0 : d.exponent;
    if (e <= 0) {
        out.put('0');
    } else {
        for (int i = 0; i < e; ++i) {
            if (i > 0 && !thousands.empty() && GroupBoundary(rs.grouping, e - i))
                out.put(thousands);
            out.put(d.digit(i));
        }
    }
    if (decimals > 0) {
        out.put(decimalSeparator);
        for (int i = 0; i < decimals; ++i) {
            const int k = e + i; // digit index of this decimal; negative: a leading zero
            out.put(k < 0 ? '0' : d.digit(k));
        }
    }
}

} // namespace

namespace {

void putGeneralOf(Text& out, double value, int precision, const RegionalSettings& rs) {
    putGeneral(out, roundTo(expand(value), precision), precision, rs);
}

void putFixed(Text& out, double value, int precision, int decimals, const RegionalSettings& rs) {
    Decimal d;
    if (!fixedDecimal(value, precision, decimals, d))
        return putGeneralOf(out, value, precision, rs);
    if (d.negative)
        out.put('-');
    putNumber(out, d, decimals, {}, rs.decimalSeparator, rs);
}

void putCurrency(Text& out, double value, int precision, int decimals, const RegionalSettings& rs) {
    Decimal d;
    if (!fixedDecimal(value, precision, decimals, d))
        return putGeneralOf(out, value, precision, rs);
    for (char c : CurrencyPattern(rs, d.negative)) {
        if (c == '$')
            out.put(rs.currencySymbol);
        else if (c == 'n')
            putNumber(out, d, decimals, rs.amountThousandSeparator(), rs.amountDecimalSeparator(),
                      rs);
        else
            out.put(c);
    }
}

} // namespace

std::string_view CurrencyPattern(const RegionalSettings& rs, bool negative) {
    static constexpr std::string_view Positive[4] = {"$n", "n$", "$ n", "n $"};
    static constexpr std::string_view Negative[16] = {
        "($n)", "-$n",  "$-n",  "$n-",  "(n$)", "-n$",  "n-$",   "n$-",
        "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};
    return negative ? Negative[std::clamp(rs.negativeCurrencyFormat, 0, 15)]
                    : Positive[std::clamp(rs.positiveCurrencyFormat, 0, 3)];
}

bool GroupBoundary(std::string_view grouping, int right) {
    if (grouping == "\3") // thousands, by far the most common
        return right % 3 == 0;
    int boundary = 0;
    int size = 0;
    for (size_t i = 0; boundary < right; ++i) {
        if (i < grouping.size()) {
            size = static_cast<unsigned char>(grouping[i]);
            if (grouping[i] <= 0 || size == CHAR_MAX)
                return false;
        } else if (size == 0) {
            return false;
        }
        boundary += size;
    }
    return boundary == right;
}

std::string FormatNumberText(std::string_view prefix, NumberStyle style, double value,
                             int precision, int decimals, const RegionalSettings& rs,
                             std::string_view suffix) {
    precision = clampPrecision(precision);
    decimals = std::clamp(decimals, 0, 18);
    Text out;
    out.put(prefix);
    switch (style) {
    case NumberStyle::General:
        putGeneralOf(out, value, precision, rs);
        break;
    case NumberStyle::Fixed:
        putFixed(out, value, precision, decimals, rs);
        break;
    case NumberStyle::Currency:
        putCurrency(out, value, precision, decimals, rs);
        break;
    }
    out.put(suffix);
    return std::move(out).str();
}

std::string FormatGeneral(double value, int precision, const RegionalSettings& rs) {
    return FormatNumberText({}, NumberStyle::General, value, precision, 0, rs, {});
}

std::string FormatFixed(double value, int precision, int decimals, const RegionalSettings& rs) {
    return FormatNumberText({}, NumberStyle::Fixed, value, precision, decimals, rs, {});
}

std::string FormatCurrency(double value, int precision, int decimals, const RegionalSettings& rs) {
    return FormatNumberText({}, NumberStyle::Currency, value, precision, decimals, rs, {});
}

} // namespace tarnwick
