// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers behind the spread's cells, in the plain form spreadsheets read, and the CSV of
// them: rounded as the cells' texts are, whatever the locale the texts were made in.

#include "calc/cell_number.h"
#include "calc/writers.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace tarnwick;

namespace {

struct CellCase {
    const char* name;
    CalcMode mode;
    int column, row;
    double value;
    const char* plain; // nullptr: no number
    NumberKind kind;
    int decimals;
};

class SpreadCellNumberTest : public testing::TestWithParam<CellCase> {};

TEST_P(SpreadCellNumberTest, IsTheCellsNumberRoundedAsItsText) {
    const CellCase& c = GetParam();
    SpreadTable table;
    if (c.column >= 0 && c.column < SpreadColumns && c.row >= 0 && c.row < SpreadRows)
        table.value[c.column][c.row] = c.value;
    const std::optional<CellNumber> n = SpreadCellNumber(c.mode, table, c.column, c.row);
    if (!c.plain) {
        EXPECT_FALSE(n.has_value());
        return;
    }
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->value, c.plain);
    EXPECT_EQ(n->kind, c.kind);
    EXPECT_EQ(n->decimals, c.decimals);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using K = NumberKind;
using M = CalcMode;

const CellCase CellCases[] = {
    {"PaymentCellTwoDecimals", M::Payment, 4, 6, 786.7003, "786.70", K::Currency, 2},
    {"PaymentHalfCentRoundsAway", M::Payment, 2, 3, 1.125, "1.13", K::Currency, 2},
    {"NegativePayment", M::Payment, 2, 3, -786.7, "-786.70", K::Currency, 2},
    {"HugePaymentScientific", M::Payment, 1, 1, 1e12, "1E12", K::Currency, -1},
    {"RateLabelAsPercentNumber", M::Payment, 4, 0, 8.75, "8.75", K::Percent, 2},
    {"RateLabelEighth", M::Payment, 1, 0, 7.125, "7.125", K::Percent, 3},
    {"RateLabelWhole", M::Payment, 7, 0, 10, "10", K::Percent, 0},
    {"LoanLabelWholeUnits", M::Payment, 0, 6, 100000, "100000", K::Currency, 0},
    {"LoanCellHalfUnitRoundsAway", M::Loan, 3, 3, 95012.5, "95013", K::Currency, 0},
    {"PaymentLabelOfLoanMode", M::Loan, 0, 2, 711.7, "711.70", K::Currency, 2},
    {"RateCellThreeDecimals", M::Rate, 3, 3, 0.0625, "0.063", K::Percent, 3},
    {"PaymentLabelOfRateMode", M::Rate, 1, 0, 561.7, "561.70", K::Currency, 2},
    {"TermCellMonths", M::Term, 2, 2, 12.125, "12.13", K::Number, 2},
    {"Corner", M::Payment, 0, 0, 1, nullptr, K::Number, 0},
    {"NoFiniteValue", M::Term, 2, 2, NaN, nullptr, K::Number, 0},
    {"Infinity", M::Payment, 2, 2, std::numeric_limits<double>::infinity(), nullptr, K::Number, 0},
    {"OutsideTheTable", M::Payment, 8, 2, 1, nullptr, K::Number, 0},
    {"NoSuchMode", static_cast<M>(7), 2, 2, 1, nullptr, K::Number, 0},
};

INSTANTIATE_TEST_SUITE_P(Cells, SpreadCellNumberTest, testing::ValuesIn(CellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PercentToFraction, MovesThePointTwoPlacesLeft) {
    const std::pair<const char*, const char*> cases[] = {
        {"8.75", "0.0875"},   {"7", "0.07"},          {"100", "1"},
        {"1250", "12.5"},     {"-1250", "-12.5"},     {"0", "0"},
        {"0.125", "0.00125"}, {"10.250", "0.1025"},   {"1.2346E5", "1.2346E3"},
        {"1E-5", "1E-7"},     {"-0.063", "-0.00063"}, {"12345.678", "123.45678"},
    };
    for (const auto& [plain, fraction] : cases)
        EXPECT_EQ(PercentToFraction(plain), fraction) << plain;
}

// Spreadsheets count days from 30 December 1899 (so that 1 March 1900 is 61, as in a sheet
// that counts the 29 February 1900 that never was); 46419 is how LibreOffice Calc read the
// first of February 2027.
// A rate's number rounds as its text does: 8.0625 and 0.0625 are exact in binary, so a tie,
// which printf would round to even (8.062, 0.062).
TEST(PercentNumber, RoundsTiesAwayFromZeroAsTheText) {
    EXPECT_EQ(PercentNumber(8.0625, 3).value, "8.063");
    EXPECT_EQ(PercentNumber(0.0625, 3).value, "0.063");
    EXPECT_EQ(PercentNumber(9.6852, 2).value, "9.69");
    EXPECT_EQ(PercentNumber(8.0625, 3).kind, NumberKind::Percent);
    EXPECT_EQ(PercentNumber(8.0625, 3).decimals, 3);
}

TEST(DateNumber, IsTheSpreadsheetsDayNumber) {
    using namespace std::chrono;
    const std::pair<ScheduleDate, const char*> cases[] = {
        {year(1899) / December / 31, "1"},     {year(1900) / March / 1, "61"},
        {year(2000) / January / 1, "36526"},   {year(2027) / February / 1, "46419"},
        {year(2024) / February / 29, "45351"},
    };
    for (const auto& [date, serial] : cases) {
        const CellNumber n = DateNumber(date);
        EXPECT_EQ(n.value, serial) << serial;
        EXPECT_EQ(n.kind, NumberKind::Date);
        EXPECT_EQ(n.decimals, 0);
    }
}

std::vector<std::string> csvLines(const std::string& s) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t next; (next = s.find("\r\n", at)) != std::string::npos; at = next + 2)
        lines.push_back(s.substr(at, next - at));
    EXPECT_EQ(at, s.size());
    return lines;
}

std::string cents(reference::Quad v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(roundq(v * 100) / 100));
    return buf;
}

// The spread the program starts with: the payments around 100000 at 8.75 % over 360 months.
SpreadRequest defaultPaymentSpread() {
    SpreadRequest request;
    request.mode = CalcMode::Payment;
    request.inputs = DefaultInputs;
    request.termMonths = 360;
    request.loanStep = 1000;
    request.rateStep = 0.5;
    return request;
}

// The default payment spread, its texts made in German conventions: the numbers stay plain.
TEST(SpreadValuesCsv, DefaultPaymentSpreadInAnyLocale) {
    RegionalSettings german;
    german.currencySymbol = "\u20ac";
    german.positiveCurrencyFormat = 3;
    german.negativeCurrencyFormat = 8;
    german.thousandSeparator = ".";
    german.decimalSeparator = ",";
    const SpreadRequest request = defaultPaymentSpread();
    for (const RegionalSettings& rs : {RegionalSettings::UnitedStates(), german}) {
        std::ostringstream out;
        WriteSpreadValuesCsv(out, CalcMode::Payment, BuildSpreadTable(request, rs));
        const std::vector<std::string> rows = csvLines(out.str());
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows[0], "\" Loan / Rate\",7.25,7.75,8.25,8.75,9.25,9.75,10.25");
        std::string row6 = "100000";
        for (int k = -3; k <= 3; ++k)
            row6 += "," + cents(reference::payment(360, 100000,
                                                   (reference::Quad(875) + k * 50) / 120000));
        EXPECT_EQ(rows[6], row6);
        EXPECT_NE(rows[6].find(",786.70,"), std::string::npos);
        EXPECT_EQ(rows[1].substr(0, 6), "95000,");
        EXPECT_EQ(rows[11].substr(0, 7), "105000,");
    }
}

// The same spread in the conventions of a locale with a decimal comma: every number with a
// comma, ";" between the fields, no grouping.
TEST(SpreadValuesCsv, InTheUsersConventions) {
    const SpreadRequest request = defaultPaymentSpread();
    std::ostringstream out;
    WriteSpreadValuesCsv(out, CalcMode::Payment,
                         BuildSpreadTable(request, RegionalSettings::UnitedStates()),
                         CsvConventions{';', ","});
    const std::vector<std::string> rows = csvLines(out.str());
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "\" Loan / Rate\";7,25;7,75;8,25;8,75;9,25;9,75;10,25");
    std::string row6 = "100000";
    for (int k = -3; k <= 3; ++k) {
        std::string amount =
            cents(reference::payment(360, 100000, (reference::Quad(875) + k * 50) / 120000));
        amount.replace(amount.find('.'), 1, ",");
        row6 += ";" + amount;
    }
    EXPECT_EQ(rows[6], row6);
    EXPECT_EQ(rows[11].substr(0, 7), "105000;");
}

TEST(LocaleCsvConventions, FollowTheDecimalSeparator) {
    RegionalSettings german;
    german.decimalSeparator = ",";
    german.thousandSeparator = ".";
    RegionalSettings french = german;
    french.thousandSeparator = "\u202f";
    RegionalSettings swiss;
    swiss.thousandSeparator = "'";
    RegionalSettings arabic;
    arabic.decimalSeparator = "\u066b";
    const std::pair<RegionalSettings, CsvConventions> cases[] = {
        {RegionalSettings::UnitedStates(), {',', "."}},
        {german, {';', ","}},
        {french, {';', ","}},
        {swiss, {',', "."}},
        {arabic, {';', "\u066b"}},
    };
    for (const auto& [rs, csv] : cases) {
        const CsvConventions got = LocaleCsvConventions(rs);
        EXPECT_EQ(got.separator, csv.separator) << rs.decimalSeparator;
        EXPECT_EQ(got.decimal, csv.decimal) << rs.decimalSeparator;
    }
    EXPECT_EQ(CsvNumber("1.2346E12", {';', ","}), "1,2346E12");
    EXPECT_EQ(CsvNumber("95000", {';', ","}), "95000");
    EXPECT_EQ(CsvNumber("-0.05", {}), "-0.05");
}

// Rates in percent in the rate spread's cells; a cell without a number keeps its text.
TEST(SpreadValuesCsv, RateCellsAndTextCells) {
    SpreadTable table;
    for (int c = 0; c < SpreadColumns; ++c)
        for (int r = 0; r < SpreadRows; ++r) {
            table.text[c][r] = "t" + std::to_string(c) + std::to_string(r);
            table.value[c][r] = 1000 * c + r + 0.0625;
        }
    table.value[0][0] = NaN;
    table.text[0][0] = " Loan / \"Pmt\"";
    table.value[3][5] = NaN;
    std::ostringstream out;
    WriteSpreadValuesCsv(out, CalcMode::Rate, table);
    const std::vector<std::string> rows = csvLines(out.str());
    ASSERT_EQ(rows.size(), 12u);
    // Payments to 5 significant digits, written with 2 decimals; rates the same with 3.
    EXPECT_EQ(rows[0],
              "\" Loan / \"\"Pmt\"\"\",1000.10,2000.10,3000.10,4000.10,5000.10,6000.10,7000.10");
    EXPECT_EQ(rows[5], "5,1005.100,2005.100,\"t35\",4005.100,5005.100,6005.100,7005.100");
    EXPECT_EQ(rows[1], "1,1001.100,2001.100,3001.100,4001.100,5001.100,6001.100,7001.100");
    // In ";" conventions the text cell keeps its quotes.
    std::ostringstream local;
    WriteSpreadValuesCsv(local, CalcMode::Rate, table, {';', ","});
    EXPECT_EQ(csvLines(local.str())[5],
              "5;1005,100;2005,100;\"t35\";4005,100;5005,100;6005,100;7005,100");
}

} // namespace
