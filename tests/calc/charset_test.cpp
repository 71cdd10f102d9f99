// SPDX-License-Identifier: GPL-3.0-or-later
// The locale's character set at the edges: texts read from the C library into UTF-8, texts
// written for a terminal back into the locale's set, and the columns a text takes on screen.

#include "calc/charset.h"
#include "calc/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace tarnwick;

namespace {

struct ConversionCase {
    const char* name;
    std::string charset;
    std::string local; // in the charset
    std::string utf8;
};

// Byte values from the charsets' published tables.
const ConversionCase kConversions[] = {
    {"koi8rRouble", "KOI8-R", "\xd2\xd5\xc2.", "\u0440\u0443\u0431."},
    {"koi8rNoBreakSpace", "KOI8-R", "\x9a", "\u00a0"},
    {"latin9Euro", "ISO-8859-15", "\xa4", "\u20ac"},
    {"cp1251Hryvnia", "CP1251", "\xe3\xf0\xed.", "\u0433\u0440\u043d."},
    {"eucJpYen", "EUC-JP", "\xb1\xdf", "\u5186"},
    {"ascii", "ANSI_X3.4-1968", "$1,234.56", "$1,234.56"},
    {"utf8", "UTF-8", "\u20ac 1", "\u20ac 1"},
    {"utf8Lowercase", "utf8", "\u20b9", "\u20b9"},
};

class CharsetConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(CharsetConversion, BothWays) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(ToUtf8(c.local, c.charset), c.utf8);
    EXPECT_EQ(FromUtf8(c.utf8, c.charset), c.local);
}

INSTANTIATE_TEST_SUITE_P(Charsets, CharsetConversion, testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToUtf8, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(ToUtf8("a\xff"
                     "b",
                     "UTF-8"),
              "a\ufffd"
              "b");
    EXPECT_EQ(ToUtf8("\xe2\x82", "UTF-8"), "\ufffd\ufffd"); // cut sequence
    EXPECT_EQ(ToUtf8("a\x80", "ANSI_X3.4-1968"), "a\ufffd");
    EXPECT_EQ(ToUtf8("\xa4", "NO-SUCH-CHARSET"), "\ufffd"); // unknown: only ASCII trusted
}

TEST(FromUtf8, WhatTheCharsetLacksIsNeverDropped) {
    // Transliterated where the C library knows a form, a question mark otherwise.
    EXPECT_EQ(FromUtf8("\u20ac 5", "KOI8-R"), "EUR 5");
    EXPECT_EQ(FromUtf8("\u5186 5", "KOI8-R"), "? 5");
    EXPECT_EQ(FromUtf8("\u20ac", "NO-SUCH-CHARSET"), "\u20ac");
}

struct WidthCase {
    const char* name;
    std::string text;
    std::size_t width;
};

TEST(DisplayWidth, Table) {
    const WidthCase cases[] = {
        {"empty", "", 0},
        {"ascii", " $1,234.56", 10},
        {"cyrillic", "\u0440\u0443\u0431.", 4},
        {"noBreakSpace", "1\u00a0234", 5},
        {"euro", "\u20ac", 1},
        {"combiningAccent", "e\u0301", 1},
        {"zeroWidthSpace", "a\u200bb", 2},
        {"wideHan", "\u5186", 2},
        {"wideHangul", "\uc6d0", 2},
        {"fullwidthYen", "\uffe5", 2},
        {"invalidByte", "a\xff", 2},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(DisplayWidth(c.text), c.width) << c.name;
}

// A KOI8-R locale's conventions, as its localeconv() gives them, arrive in UTF-8.
TEST(RegionalSettingsFromLconv, ConvertsFromTheLocaleCharset) {
    lconv conv{};
    conv.currency_symbol = const_cast<char*>("\xd2\xd5\xc2.");
    conv.decimal_point = const_cast<char*>(",");
    conv.thousands_sep = const_cast<char*>("\x9a");
    conv.p_cs_precedes = 0;
    conv.p_sep_by_space = 1;
    conv.n_cs_precedes = 0;
    conv.n_sep_by_space = 1;
    conv.n_sign_posn = 1;
    const RegionalSettings rs = RegionalSettingsFromLconv(conv, "KOI8-R");
    EXPECT_EQ(rs.currencySymbol, "\u0440\u0443\u0431.");
    EXPECT_EQ(rs.thousandSeparator, "\u00a0");
    EXPECT_EQ(rs.decimalSeparator, ",");
    EXPECT_EQ(FormatCurrency(-1234.5, 10, 2, rs), "-1\u00a0234,50 \u0440\u0443\u0431.");
}

TEST(LocaleCharset, OfTheCLocale) {
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(LocaleCharset(), "ANSI_X3.4-1968");
    std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(LocaleCharset(), "UTF-8");
    std::setlocale(LC_ALL, "C");
}

} // namespace
