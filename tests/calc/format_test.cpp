// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/errors.h"
#include "calc/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace tarnwick;

namespace {

// Checks the way from numbers to text, from typed text to numbers, and from the C library's locale
// conventions to the RegionalSettings that the formats read. Most tests are tables run against
// United States settings; others change a single setting to show its effect alone. The lconv tests
// fill the structure by hand, convert it, and compare either the resulting fields or the amounts
// formatted with them. Two tests call setlocale, which changes the whole process, and both leave
// it in the "C" locale.
const RegionalSettings US = RegionalSettings::UnitedStates();

struct GeneralCase {
    double value;
    // Significant digits, not decimals: 100.125 at 5 gives 100.13.
    int precision;
    const char* text;
};

// Scientific form starts when the whole part needs more digits than the precision, or below
// 0.0001. Rounding comes before that choice: 99999.7 at 5 digits becomes 100000, six digits, hence
// 1E5, while 12345 still fits. Trailing zeros are dropped, and negative zero prints without its
// sign.
TEST(FormatGeneral, Table) {
    const GeneralCase cases[] = {
        {8.75, 5, "8.75"},
        {8.5, 5, "8.5"},
        {10, 5, "10"},
        {8.125, 5, "8.125"},
        {12.625, 5, "12.625"},
        {100.125, 5, "100.13"},
        {123456, 5, "1.2346E5"},
        {-123456, 5, "-1.2346E5"},
        {99999.7, 5, "1E5"},
        {12345, 5, "12345"},
        {0.00001, 5, "1E-5"},
        {0.0001, 5, "0.0001"},
        {0.05, 5, "0.05"},
        {1.5e-7, 5, "1.5E-7"},
        {0, 5, "0"},
        {-0.0, 5, "0"},
        {-1.5, 5, "-1.5"},
        {1e-320, 5, "9.9999E-321"},
        {100000, 15, "100000"},
        {8.75, 15, "8.75"},
        {786.7, 15, "786.7"},
        {360, 15, "360"},
        {1e15, 15, "1E15"},
        {999999999999999, 15, "999999999999999"},
        {0.1 + 0.2, 15, "0.3"},
        {359.99999999999994, 15, "360"},
        {2.5e-5, 15, "2.5E-5"},
    };
    for (const GeneralCase& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.precision, US), c.text) << c.value;
}

// Serves both the FormatFixed and the FormatCurrency table; precision comes before decimals, as in
// the calls.
struct FixedCase {
    double value;
    int precision;
    int decimals;
    const char* text;
};

// The value is first rounded to the significant digits and then written with the decimals, padded
// with zeros. So 1692.406 at 5 digits is 1692.4 and gives 1692.40, not 1692.41. A whole part
// longer than the precision falls back to scientific form, and a negative value that rounds to
// zero loses its sign.
TEST(FormatFixed, Table) {
    const FixedCase cases[] = {
        {8.750218, 5, 3, "8.750"},
        {123.456, 5, 3, "123.460"},
        {1234.56, 5, 3, "1234.600"},
        {120000, 5, 3, "1.2E5"},
        {360.0009, 5, 2, "360.00"},
        {257.676, 5, 2, "257.68"},
        {1692.406, 5, 2, "1692.40"},
        {12345.678, 5, 2, "12346.00"},
        {100000, 5, 2, "1E5"},
        {99999.7, 5, 0, "1E5"},
        {-0.0001, 5, 3, "0.000"},
        {-320.148, 5, 2, "-320.15"},
        {-337.02, 5, 3, "-337.020"},
        // Half away from zero on the 18-digit expansion.
        {0.125, 15, 2, "0.13"},
        {-0.125, 15, 2, "-0.13"},
        {1.005, 15, 2, "1.00"}, // stored as 1.00499999999999989...
        {0.005, 15, 2, "0.01"},
        {0.0049, 15, 2, "0.00"},
        {99.996, 15, 2, "100.00"},
        {0.0005, 5, 3, "0.001"},
        {0.00049, 5, 3, "0.000"},
        {7.5, 5, 0, "8"},
        {0, 5, 2, "0.00"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals, US), c.text) << c.value;
}

// An amount too long for its precision turns scientific and loses symbol and grouping: 15e9 has 11
// digits against 10 and gives 1.5E10. 99999.948 at 10 digits and no decimals may still grow to
// $100,000. The sign is settled after rounding, so -0.001 gives $0.00 without parentheses.
TEST(FormatCurrency, Table) {
    const FixedCase cases[] = {
        {1234.567, 5, 2, "$1,234.60"},
        {786.7004, 10, 2, "$786.70"},
        {99999.948, 10, 0, "$100,000"},
        {-2000, 10, 0, "($2,000)"},
        {15e9, 10, 0, "1.5E10"},
        {9999999999.4, 10, 0, "$9,999,999,999"},
        {12345.67, 5, 2, "$12,346.00"},
        {99999.99, 5, 2, "1E5"},
        {1011.7, 5, 2, "$1,011.70"},
        {0, 10, 0, "$0"},
        {-0.001, 10, 2, "$0.00"},
        {-75, 10, 2, "($75.00)"},
        {1234567.891, 10, 2, "$1,234,567.89"},
        {999.995, 10, 2, "$1,000.00"},
        {0.5, 10, 0, "$1"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatCurrency(c.value, c.precision, c.decimals, US), c.text) << c.value;
}

TEST(FormatCurrency, EveryPlacement) {
    RegionalSettings rs;
    rs.currencySymbol = "$";
    // The place in each array is the format code itself, so the order of the entries is what is
    // tested and must not change.
    const char* positive[] = {"$1,234.50", "1,234.50$", "$ 1,234.50", "1,234.50 $"};
    for (int i = 0; i < 4; ++i) {
        rs.positiveCurrencyFormat = i;
        EXPECT_EQ(FormatCurrency(1234.5, 10, 2, rs), positive[i]) << i;
    }
    // Codes 0 to 15 in order. The German settings elsewhere use 8, the minus in front and the
    // symbol last after a space; 0 is the form in parentheses that the United States table
    // expects.
    const char* negative[] = {"($1,234.50)", "-$1,234.50",  "$-1,234.50",   "$1,234.50-",
                              "(1,234.50$)", "-1,234.50$",  "1,234.50-$",   "1,234.50$-",
                              "-1,234.50 $", "-$ 1,234.50", "1,234.50 $-",  "$ 1,234.50-",
                              "$ -1,234.50", "1,234.50- $", "($ 1,234.50)", "(1,234.50 $)"};
    for (int i = 0; i < 16; ++i) {
        rs.negativeCurrencyFormat = i;
        EXPECT_EQ(FormatCurrency(-1234.5, 10, 2, rs), negative[i]) << i;
    }
}

// Grouping appears in amounts alone: FormatGeneral and FormatFixed take the decimal separator from
// the settings but put nothing between thousands.
TEST(FormatCurrency, SeparatorsOfTheSettings) {
    RegionalSettings de{"€", 3, 8, ".", ",", "\3", {}, {}};
    EXPECT_EQ(FormatCurrency(1234567.891, 10, 2, de), "1.234.567,89 €");
    EXPECT_EQ(FormatCurrency(-75, 10, 2, de), "-75,00 €");
    EXPECT_EQ(FormatGeneral(8.75, 5, de), "8,75");
    EXPECT_EQ(FormatGeneral(123456, 5, de), "1,2346E5");
    EXPECT_EQ(FormatFixed(8.75, 5, 3, de), "8,750");
    // An empty thousands separator turns grouping off even though the group size is still three.
    RegionalSettings noGrouping{"kr", 3, 8, "", ",", "\3", {}, {}};
    EXPECT_EQ(FormatCurrency(1234567, 10, 0, noGrouping), "1234567 kr");
}

// No text is cut, however long the symbol: 60 three-byte characters and a long amount.
TEST(FormatCurrency, LongSymbolKeepsEveryByte) {
    // The symbol comes to 180 bytes, so a whole amount is near 200. Any fixed buffer shorter than
    // that would cut it.
    std::string symbol;
    for (int i = 0; i < 60; ++i)
        symbol += "\u20BD"; // the rouble sign, three bytes in UTF-8
    RegionalSettings rs;
    rs.currencySymbol = symbol;
    EXPECT_EQ(FormatCurrency(-99999999, 10, 2, rs), "(" + symbol + "99,999,999.00)");
    // Codes 3 and 15 put the symbol last, where a cut at the end would damage it; the default form
    // above has it in front of the digits.
    rs.positiveCurrencyFormat = 3;
    rs.negativeCurrencyFormat = 15;
    EXPECT_EQ(FormatCurrency(-12345678.9, 10, 2, rs), "(12,345,678.90 " + symbol + ")");
    EXPECT_EQ(FormatCurrency(99999999, 10, 2, rs), "99,999,999.00 " + symbol);
}

// Group sizes as lconv's grouping strings hold them: one group a char from the right, the last
// repeated; CHAR_MAX stops the grouping.
struct GroupingCase {
    const char* name;
    // The characters hold sizes as numbers, not digits: "\3\2" means a group of three and then
    // groups of two.
    std::string grouping;
    double value;
    const char* text;
};

// With "\3\2", 1234567890 is cut from the right into 890, 67, 45, 23 and 1. With CHAR_MAX after
// the 3, just 890 is split off and 1234567 stays whole. A number that exactly fills its group,
// such as 999, gets no leading separator, and an empty string groups nothing.
TEST(FormatCurrency, GroupingOfTheSettings) {
    const GroupingCase cases[] = {
        {"threes", "\3", 115322, "$115,322"},
        {"threesLong", "\3", 1234567890, "$1,234,567,890"},
        {"indian", "\3\2", 115322, "$1,15,322"},
        {"indianLong", "\3\2", 1234567890, "$1,23,45,67,890"},
        {"indianShort", "\3\2", 999, "$999"},
        {"indianThousand", "\3\2", 1000, "$1,000"},
        {"indianWithDecimals", "\3\2", 12345.5, "$12,345.50"},
        {"thenNoMore", std::string("\3") + char(CHAR_MAX), 1234567890, "$1234567,890"},
        {"fours", "\4", 1234567890, "$12,3456,7890"},
        {"none", "", 1234567890, "$1234567890"},
    };
    for (const GroupingCase& c : cases) {
        RegionalSettings rs;
        rs.grouping = c.grouping;
        // Comparing doubles with == is sound here, as both sides come from the same literal. Just
        // that row has a fraction to show.
        const int decimals = c.value == 12345.5 ? 2 : 0;
        EXPECT_EQ(FormatCurrency(c.value, 10, decimals, rs), c.text) << c.name;
    }
}

struct ParseCase {
    const char* text;
    double value;
};

// Blanks and tabs around the number are allowed, and digits may be missing on one side of the
// point. A value too small for a double becomes zero and is no error, while the largest finite
// double must still come through. The comparison is exact, so 786.7 has to yield the nearest
// double.
TEST(ParseFloat, AcceptsTheStandardForms) {
    const ParseCase cases[] = {
        {"100000", 100000}, {" 8.75 ", 8.75}, {"-1.5e3", -1500},
        {"+2", 2},          {"1E-2", 0.01},   {".5", 0.5},
        {"5.", 5},          {"0", 0},         {"786.7", 786.7},
        {"1e-400", 0},      {"\t12\t", 12},   {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseFloat(c.text, US), c.value) << c.text;
}

TEST(ParseFloat, RejectsWithTheTextInTheMessage) {
    // Includes forms that strtod would take, namely inf, nan and 0x10, and numbers that merely
    // start well, such as 12 34 and 8.75%. The comma in 1,5 is the United States thousands
    // separator and is not skipped. 1e400 is well formed but overflows.
    const char* bad[] = {"",    " ",   "abc",   "1,5",   "1.2.3", "inf", "nan", "0x10", "1e",
                         "1e+", "--1", "1e400", "12 34", "-",     ".",   "e5",  "1$",   "8.75%"};
    for (const char* text : bad) {
        try {
            ParseFloat(text, US);
            // Reached just when the call returns without throwing; without it an accepted text
            // would pass unnoticed.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), text);
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

// A text with control characters is quoted with them escaped; text() keeps it as it was.
TEST(ParseFloat, MessageEscapesControlCharacters) {
    using namespace std::string_literals;
    struct Case {
        // A std::string with s literals, because a const char* would end at the zero byte in the
        // first two cases.
        std::string text;
        const char* quoted;
    };
    // Line feed and tab get their short escapes, other bytes \x and two lowercase hex digits. NEL
    // is valid UTF-8 but a control character, so both its bytes are escaped one by one; the euro
    // sign's three bytes are printable text and stay.
    const Case cases[] = {
        {"8.5\0z"s, "8.5\\x00z"},
        {"\0"s, "\\x00"},
        {"8.5\n1"s, "8.5\\n1"},
        {"\x1b[2J8"s, "\\x1b[2J8"},
        {"8\x7f"s, "8\\x7f"},
        {"8\xc2\x85"s, "8\\xc2\\x85"},             // NEL
        {"8\xff"s, "8\\xff"},                      // not UTF-8
        {"8,5 \xe2\x82\xac"s, "8,5 \xe2\x82\xac"}, // a euro sign stays as it is
    };
    for (const Case& c : cases) {
        try {
            ParseFloat(c.text, US);
            ADD_FAILURE() << "accepted " << c.quoted;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), c.text);
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + c.quoted + "' is not a valid floating point value");
        }
    }
    try {
        // ParseInt32 quotes its text in the same way, with its own wording after it. The tab must
        // stand between digits, since blanks at the ends are accepted.
        ParseInt32("3\t60");
        ADD_FAILURE() << "accepted a tab inside";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'3\\t60' is not a valid integer value");
    }
}

// Thousands of digits before the exponent: overflow or underflow is decided on the value's true
// decimal exponent, not on a capped one.
TEST(ParseFloat, LongMantissaWithLargeExponent) {
    // Far more zeros than a double has decimal places, so neither the digits nor the exponent
    // alone tells whether the value fits; the two have to be added up.
    const std::string zeros(120000, '0');
    // 0.(120000 zeros)1 x 10^1000000 = 10^879999: far beyond a double.
    EXPECT_THROW(ParseFloat("0." + zeros + "1e1000000", US), ConversionError);
    EXPECT_THROW(ParseFloat("-0." + zeros + "1e+1000000", US), ConversionError);
    // 1(120000 zeros) x 10^-200000 = 10^-80000: below the smallest double, so zero.
    EXPECT_EQ(ParseFloat("1" + zeros + "e-200000", US), 0.0);
    // Underflow keeps the minus sign. Since -0.0 == 0.0, EXPECT_EQ could not see the difference
    // and signbit is needed.
    EXPECT_TRUE(std::signbit(ParseFloat("-1" + zeros + "e-200000", US)));
    // The same digits with exponents that bring the value back into range.
    EXPECT_EQ(ParseFloat("0." + zeros + "1e120002", US), 10.0);
    EXPECT_EQ(ParseFloat("1" + zeros + "e-120000", US), 1.0);
    // An exponent with more digits than any counter holds.
    EXPECT_THROW(ParseFloat("1e" + std::string(40, '9'), US), ConversionError);
    // The same huge exponent as above with a minus: one direction is an overflow and throws, the
    // other an underflow and gives zero.
    EXPECT_EQ(ParseFloat("1e-" + std::string(40, '9'), US), 0.0);
}

// With a decimal comma a point is refused, not skipped as a thousands separator, so 8.75 can't
// turn into 875. The third argument lets the point through as a decimal sign, and the comma keeps
// working beside it.
TEST(ParseFloat, RegionalSeparatorAndThePoint) {
    const RegionalSettings comma{"€", 3, 8, ".", ",", "\3", {}, {}};
    EXPECT_EQ(ParseFloat("8,75", comma), 8.75);
    EXPECT_THROW(ParseFloat("8.75", comma), ConversionError);
    EXPECT_EQ(ParseFloat("8.75", comma, true), 8.75);
    EXPECT_EQ(ParseFloat("786,7", comma, true), 786.7);
}

TEST(ParseInt32, Table) {
    EXPECT_EQ(ParseInt32("360"), 360);
    EXPECT_EQ(ParseInt32("-12"), -12);
    EXPECT_EQ(ParseInt32(" 7 "), 7);
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // in front would have a wider type.
    EXPECT_EQ(ParseInt32("-2147483648"), -2147483647 - 1);
    // The first text is one above the largest int and must throw rather than wrap. At most one
    // sign is taken, and it needs a digit after it; a fraction or an exponent is refused, even
    // where the value would be whole.
    for (const char* bad :
         {"2147483648", "360.5", "", "-", "1E15", "12a", "0x10", "+-5", "-+5", "++5", "+"}) {
        try {
            ParseInt32(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + bad + "' is not a valid integer value");
        }
    }
}

// The C library's conventions, as localeconv() reports them, against the placements.
struct LconvCase {
    const char* name;
    const char* symbol;
    char pPrecedes, pSpace, nPrecedes, nSpace, nSign;
    // The format codes expected, which are the places in the two arrays of the EveryPlacement
    // test.
    int positive, negative;
};

// The symbol's side, the space and the sign's position together pick one code. For nl_NL the
// symbol leads, a space follows and the sign comes after the symbol: "$ -1,234.50", code 12.
// Different inputs can share a code: with a leading symbol and no space, sign positions 1 and 3
// both give 1. A space value of 2 counts like 1, and an unspecified sign position like 1.
TEST(RegionalSettingsFromLconv, Placements) {
    const LconvCase cases[] = {
        {"en_US", "$", 1, 0, 1, 0, 1, 0, 1},
        {"de_DE", "€", 0, 1, 0, 1, 1, 3, 8},
        {"nl_NL", "€", 1, 1, 1, 1, 4, 2, 12},
        {"parens", "$", 1, 0, 1, 0, 0, 0, 0},
        {"parensAfter", "kr", 0, 0, 0, 0, 0, 1, 4},
        {"parensSpace", "$", 1, 1, 1, 1, 0, 2, 14},
        {"parensAfterSpace", "kr", 0, 1, 0, 1, 0, 3, 15},
        {"signAfterAll", "$", 1, 0, 1, 0, 2, 0, 3},
        {"signAfterAllSpace", "$", 1, 1, 1, 1, 2, 2, 11},
        {"signAfterAllFollows", "kr", 0, 0, 0, 0, 2, 1, 7},
        {"signAfterAllFollowsSpace", "kr", 0, 1, 0, 1, 2, 3, 10},
        {"signBeforeSymbol", "$", 1, 0, 1, 0, 3, 0, 1},
        {"signBeforeSymbolSpace", "$", 1, 1, 1, 1, 3, 2, 9},
        {"signBeforeFollowing", "kr", 0, 0, 0, 0, 3, 1, 6},
        {"signBeforeFollowingSpace", "kr", 0, 1, 0, 1, 3, 3, 13},
        {"signAfterSymbol", "$", 1, 0, 1, 0, 4, 0, 2},
        {"signAfterFollowing", "kr", 0, 0, 0, 0, 4, 1, 7},
        {"signFirstFollowing", "kr", 0, 0, 0, 0, 1, 1, 5},
        {"signFirstSpace", "$", 1, 1, 1, 1, 1, 2, 9},
        {"spaceKind2", "$", 1, 2, 1, 2, 1, 2, 9},
        {"unspecifiedSign", "$", 1, 0, 1, 0, CHAR_MAX, 0, 1},
    };
    for (const LconvCase& c : cases) {
        // Zeroed, so the members not set below are null pointers, and the conversion has to cope
        // with them. The casts are needed as lconv declares plain char*; the literals behind them
        // must not be written to.
        lconv conv{};
        conv.currency_symbol = const_cast<char*>(c.symbol);
        conv.decimal_point = const_cast<char*>(".");
        conv.thousands_sep = const_cast<char*>(",");
        conv.p_cs_precedes = c.pPrecedes;
        conv.p_sep_by_space = c.pSpace;
        conv.n_cs_precedes = c.nPrecedes;
        conv.n_sep_by_space = c.nSpace;
        conv.n_sign_posn = c.nSign;
        const RegionalSettings rs = RegionalSettingsFromLconv(conv);
        EXPECT_EQ(rs.currencySymbol, c.symbol) << c.name;
        EXPECT_EQ(rs.positiveCurrencyFormat, c.positive) << c.name;
        EXPECT_EQ(rs.negativeCurrencyFormat, c.negative) << c.name;
    }
}

TEST(RegionalSettingsFromLconv, SeparatorsAndFallbacks) {
    lconv conv{};
    conv.currency_symbol = const_cast<char*>("€");
    conv.decimal_point = const_cast<char*>(",");
    conv.thousands_sep = const_cast<char*>("");
    conv.mon_thousands_sep = const_cast<char*>(".");
    RegionalSettings rs = RegionalSettingsFromLconv(conv);
    EXPECT_EQ(rs.decimalSeparator, ",");
    EXPECT_EQ(rs.thousandSeparator, "."); // numeric has none: the monetary one
    // Now the monetary separator equals the decimal comma. Using it would make 1234.5 read as
    // 1,234,50, so the result is no separator at all.
    conv.mon_thousands_sep = const_cast<char*>(",");
    EXPECT_EQ(RegionalSettingsFromLconv(conv).thousandSeparator, ""); // never the decimal one
}

// Amounts follow the monetary grouping; a locale that gives none keeps groups of three.
TEST(RegionalSettingsFromLconv, Grouping) {
    lconv conv{};
    conv.currency_symbol = const_cast<char*>("\u20B9");
    // In the zeroed structure the symbol would follow the amount; the text expected further down
    // has it in front.
    conv.p_cs_precedes = 1;
    conv.decimal_point = const_cast<char*>(".");
    conv.thousands_sep = const_cast<char*>(",");
    EXPECT_EQ(RegionalSettingsFromLconv(conv).grouping, "\3");
    conv.grouping = const_cast<char*>("\3");
    // Differs from the numeric grouping set just before, which shows that the monetary one wins.
    // 115322 is then cut into 322, 15 and 1.
    conv.mon_grouping = const_cast<char*>("\3\2"); // hi_IN, en_IN
    const RegionalSettings indian = RegionalSettingsFromLconv(conv);
    EXPECT_EQ(indian.grouping, "\3\2");
    EXPECT_EQ(FormatCurrency(115322, 10, 0, indian), "\u20B91,15,322");
    conv.mon_grouping = const_cast<char*>("");
    EXPECT_EQ(RegionalSettingsFromLconv(conv).grouping, "\3");
}

TEST(RegionalSettingsFromLconv, NoCurrencySymbolMeansUnitedStates) {
    // The C locale's own conventions, whatever locale the test runs in.
    std::setlocale(LC_ALL, "C");
    // The "C" locale has an empty currency symbol, and that alone makes the conversion return the
    // United States settings whole instead of a mixture.
    EXPECT_EQ(RegionalSettingsFromLconv(*std::localeconv()), RegionalSettings::UnitedStates());
}

// Amounts take LC_MONETARY's separators and numbers LC_NUMERIC's, when a user sets the two
// categories apart (LANG=C.UTF-8 LC_MONETARY=de_DE.UTF-8, or the other way round). The lconv
// values are those glibc's de_DE and en_US give.
struct MixedLocaleCase {
    const char* name;
    const char* decimalPoint;
    const char* thousands;
    const char* monetaryDecimalPoint;
    const char* monetaryThousands;
    const char* symbol;
    // Also decides the space in the test: 1 puts the symbol in front without one, 0 puts it after
    // the amount with one.
    char symbolPrecedes;
    const char* loan;    // FormatCurrency(95000, 10, 0)
    const char* payment; // FormatCurrency(648.07, 10, 2)
    const char* rate;    // FormatFixed(8.75, 5, 3)
    const char* general; // FormatGeneral(8.75, 5)
};

class MixedLocale : public testing::TestWithParam<MixedLocaleCase> {};

// Two amounts and two plain numbers are formatted with the same settings. With German money and C
// numbers, 95000 gives 95.000 € while 8.75 stays 8.750, so a mix-up of the two pairs of separators
// shows in at least one text.
TEST_P(MixedLocale, AmountsAndNumbersTakeTheirOwnSeparators) {
    const MixedLocaleCase& c = GetParam();
    lconv conv{};
    conv.decimal_point = const_cast<char*>(c.decimalPoint);
    conv.thousands_sep = const_cast<char*>(c.thousands);
    conv.mon_decimal_point = const_cast<char*>(c.monetaryDecimalPoint);
    conv.mon_thousands_sep = const_cast<char*>(c.monetaryThousands);
    conv.currency_symbol = const_cast<char*>(c.symbol);
    // Two groups of three mean the same as one, because the last size repeats.
    conv.mon_grouping = const_cast<char*>("\3\3");
    conv.p_cs_precedes = conv.n_cs_precedes = c.symbolPrecedes;
    conv.p_sep_by_space = conv.n_sep_by_space = c.symbolPrecedes ? 0 : 1;
    conv.n_sign_posn = 1;
    const RegionalSettings rs = RegionalSettingsFromLconv(conv);
    EXPECT_EQ(FormatCurrency(95000, 10, 0, rs), c.loan);
    EXPECT_EQ(FormatCurrency(648.07, 10, 2, rs), c.payment);
    EXPECT_EQ(FormatFixed(8.75, 5, 3, rs), c.rate);
    EXPECT_EQ(FormatGeneral(8.75, 5, rs), c.general);
}

// The names go into the test names, so they must be unique and hold just letters, digits or
// underscores. The first two cases set money and numbers against each other in both directions;
// the last two cover monetary separators that are empty or clash.
INSTANTIATE_TEST_SUITE_P(
    Separators, MixedLocale,
    testing::Values(MixedLocaleCase{"GermanMoneyCNumbers", ".", "", ",", ".", "\u20ac", 0,
                                    "95.000 \u20ac", "648,07 \u20ac", "8.750", "8.75"},
                    MixedLocaleCase{"AmericanMoneyGermanNumbers", ",", ".", ".", ",", "$", 1,
                                    "$95,000", "$648.07", "8,750", "8,75"},
                    MixedLocaleCase{"GermanBoth", ",", ".", ",", ".", "\u20ac", 0, "95.000 \u20ac",
                                    "648,07 \u20ac", "8,750", "8,75"},
                    // A locale that leaves the monetary separators empty: the numeric ones serve.
                    MixedLocaleCase{"NoMonetarySeparators", ",", ".", "", "", "\u20ac", 0,
                                    "95.000 \u20ac", "648,07 \u20ac", "8,750", "8,75"},
                    // A monetary thousands separator equal to the decimal point groups nothing.
                    MixedLocaleCase{"MonetaryThousandsIsTheDecimalPoint", ".", ",", ",", ",",
                                    "\u20ac", 0, "95000 \u20ac", "648,07 \u20ac", "8.750", "8.75"}),
    [](const testing::TestParamInfo<MixedLocaleCase>& info) { return info.param.name; });

// Settings made by hand with one pair of separators apply it to amounts too.
TEST(FormatCurrency, OnePairOfSeparatorsServesBoth) {
    RegionalSettings euro;
    euro.currencySymbol = "\u20ac";
    euro.positiveCurrencyFormat = 3;
    euro.thousandSeparator = ".";
    euro.decimalSeparator = ",";
    EXPECT_EQ(FormatCurrency(1234.5, 10, 2, euro), "1.234,50 \u20ac");
    // From here the amounts have a pair of their own, and 1234.5 changes from 1.234,50 to
    // 1'234.50. FormatFixed still writes the general comma.
    euro.currencyDecimalSeparator = ".";
    euro.currencyThousandSeparator = "'";
    EXPECT_EQ(FormatCurrency(1234.5, 10, 2, euro), "1'234.50 \u20ac");
    EXPECT_EQ(FormatFixed(1234.5, 10, 2, euro), "1234,50");
}

// Only the categories the formats read are taken from the environment; the rest stay "C".
TEST(RegionalSettingsFromEnvironment, LoadsTheCategoriesTheFormatsRead) {
    const char* const saved = std::getenv("LC_ALL");
    // Copied at once, because the setenv below may overwrite or free the string that getenv points
    // to. Afterwards the pointer serves just to tell an unset variable from an empty one.
    const std::string savedValue = saved ? saved : "";
    // Gives each category a known start, so that one the call leaves alone still reads "C" below.
    // LC_ALL outranks LANG and the single LC_ variables, so the tester's own environment does not
    // matter.
    std::setlocale(LC_ALL, "C");
    ::setenv("LC_ALL", "C.UTF-8", 1);
    const RegionalSettings rs = RegionalSettingsFromEnvironment();
    // A null locale only asks for the current name and changes nothing. The test needs C.UTF-8 to
    // be installed, since a failed setlocale would leave "C" here.
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_MONETARY, nullptr), "C.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_COLLATE, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
    EXPECT_EQ(rs, RegionalSettings::UnitedStates()); // C.UTF-8 has no currency symbol
    // An unset variable has to be removed again, not set to an empty string, so that later tests
    // find the environment as it was.
    if (saved)
        ::setenv("LC_ALL", savedValue.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
}

} // namespace
