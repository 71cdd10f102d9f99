// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/errors.h"
#include "calc/schedule.h"
#include "calc/schedule_writers.h"
#include "calc/writers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace tarnwick;

namespace {

__extension__ typedef __int128 Int128;

// Exact decimal reference: the rate as the fraction rateNum / rateDen percent, amounts in
// cents, every product and quotient in 128-bit integers.
struct Reference {
    std::vector<ScheduleRow> rows;
    Int128 paid = 0, interest = 0, principal = 0;
};

Int128 roundedQuotient(Int128 n, Int128 d) {
    return (2 * n + d) / (2 * d);
}

Reference referenceSchedule(Int128 loan, Int128 rateNum, Int128 rateDen, int term, Int128 due) {
    Reference ref;
    Int128 balance = loan;
    for (int k = 1;; ++k) {
        const Int128 i = roundedQuotient(balance * rateNum, 1200 * rateDen);
        const bool last = k == term || balance + i <= due;
        const Int128 pay = last ? balance + i : due;
        balance -= pay - i;
        ref.rows.push_back({k, std::nullopt, static_cast<std::int64_t>(pay),
                            static_cast<std::int64_t>(i), static_cast<std::int64_t>(pay - i),
                            static_cast<std::int64_t>(balance)});
        ref.paid += pay;
        ref.interest += i;
        ref.principal += pay - i;
        if (last)
            return ref;
    }
}

struct ScheduleCase {
    const char* name;
    LoanPlan request;
    std::int64_t loanCents;
    std::int64_t rateNum, rateDen;
    std::int64_t paymentCents; // P, worked out by hand
    // Figures worked out by hand or in exact rational arithmetic outside the library.
    std::size_t months;
    std::int64_t lastPayment;
    std::int64_t totalInterest;
};

class ScheduleTable : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleTable, MatchesExactDecimalArithmetic) {
    const ScheduleCase& c = GetParam();
    const Schedule s = BuildSchedule(c.request);
    EXPECT_EQ(s.plan, c.request);
    EXPECT_EQ(s.loan, c.loanCents);
    EXPECT_EQ(s.payment, c.paymentCents);
    ASSERT_EQ(s.rows.size(), c.months);
    EXPECT_EQ(s.rows.back().payment, c.lastPayment);
    EXPECT_EQ(s.rows.back().balance, 0);
    EXPECT_EQ(s.totalInterest, c.totalInterest);
    EXPECT_EQ(s.totalPrincipal, c.loanCents);
    EXPECT_EQ(s.totalPaid, s.totalInterest + s.totalPrincipal);

    const Reference ref =
        referenceSchedule(c.loanCents, c.rateNum, c.rateDen, static_cast<int>(c.request.term),
                          c.paymentCents + ToCents(c.request.extra));
    ASSERT_EQ(ref.rows.size(), s.rows.size());
    for (std::size_t k = 0; k < ref.rows.size(); ++k)
        ASSERT_EQ(s.rows[k], ref.rows[k]) << "month " << k + 1;
    EXPECT_TRUE(s.totalPaid == ref.paid && s.totalInterest == ref.interest);
}

// clang-format off
const ScheduleCase Cases[] = {
    // P = 786.7004 -> 786.70; the last month absorbs 0.97.
    {"DefaultLoan", {100000, 8.75, 360}, 10000000, 875, 100, 78670, 360, 78767, 18321297},
    // 1000 / 7 = 142.857 -> 142.86; the seventh pays the rest, 142.84.
    {"ZeroRate", {1000, 0, 7}, 100000, 0, 1, 14286, 7, 14284, 0},
    // One month at 1 %: 1000 + 10.
    {"OneMonth", {1000, 12, 1}, 100000, 12, 1, 101000, 1, 101000, 1000},
    // 0.00787 -> 0.01 a month, the interest of 1.00 at 8.75 % (0.73 -> 0.01): nothing is repaid
    // until the last month pays the whole loan.
    {"PaymentBarelyCoversInterest", {1, 8.75, 360}, 100, 875, 100, 1, 360, 101, 360},
    // P = 1.0286 -> 1.03 overpays: the loan ends three months early without any extra.
    {"RoundedUpPaymentEndsEarly", {100, 12, 360}, 10000, 12, 1, 103, 357, 6, 26674},
    {"ExtraPaymentEndsEarly", {100000, 8.75, 360, 100}, 10000000, 875, 100, 78670, 238, 73478,
     11088268},
    // A term spread's centre: 360.0009 months rounded up, P given.
    {"TermSpreadCell", {100000, 8.75, 361, 0, 786.70}, 10000000, 875, 100, 78670, 361, 98,
     18321298},
    // 20.00 at 8.1 %: interest 13.5 cents exactly, which rounds up only if 8.1 is taken as the
    // decimal 8.1 (the double is a little below it).
    {"HalfCentInterestTie", {20, 8.1, 1, 0, 20.13}, 2000, 81, 10, 2013, 1, 2014, 14},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Schedule, ScheduleTable, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Schedule, FirstMonthOfTheDefaultLoan) {
    const Schedule s = BuildSchedule({100000, 8.75, 360});
    EXPECT_EQ(s.rows.front(), (ScheduleRow{1, std::nullopt, 78670, 72917, 5753, 9994247}));
    // The schedule's own figures beside the plan it keeps.
    EXPECT_EQ(s.plan, (LoanPlan{100000, 8.75, 360}));
    EXPECT_EQ(s.loan, 10000000);
    EXPECT_EQ(s.term, 360);
    EXPECT_EQ(s.extra, 0);
    EXPECT_EQ(s.periodsPerYear, 12);
    EXPECT_EQ(s.rows.size(), 360u);
}

TEST(Schedule, ExtraPaymentSavings) {
    const Schedule plain = BuildSchedule({100000, 8.75, 360});
    // 360 months and 183,212.97 of interest against 238 months and 110,882.68.
    const ScheduleSavings saved =
        SavingsOfExtraPayment(plain, BuildSchedule({100000, 8.75, 360, 100}));
    EXPECT_EQ(saved.months, 122);
    EXPECT_EQ(saved.interest, 18321297 - 11088268);
    const ScheduleSavings none =
        SavingsOfExtraPayment(plain, BuildSchedule({100000, 8.75, 360, 0}));
    EXPECT_EQ(none.months, 0);
    EXPECT_EQ(none.interest, 0);
}

struct BadCase {
    const char* name;
    LoanPlan request;
    ScheduleError::Field field;
};

class ScheduleErrors : public testing::TestWithParam<BadCase> {};

TEST_P(ScheduleErrors, NameTheField) {
    try {
        BuildSchedule(GetParam().request);
        FAIL() << "no error";
    } catch (const ScheduleError& e) {
        EXPECT_EQ(e.field(), GetParam().field);
        EXPECT_GT(std::string(e.what()).size(), 20u);
    }
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using F = ScheduleError::Field;
// clang-format off
const BadCase BadCases[] = {
    {"ZeroLoan", {0, 8.75, 360}, F::Loan},
    {"NegativeLoan", {-1000, 8.75, 360}, F::Loan},
    {"NaNLoan", {NaN, 8.75, 360}, F::Loan},
    {"LoanBelowHalfACent", {0.004, 8.75, 360}, F::Loan},
    {"NegativeRate", {100000, -0.01, 360}, F::Rate},
    {"ZeroTerm", {100000, 8.75, 0}, F::Term},
    {"FractionalTerm", {100000, 8.75, 360.5}, F::Term},
    {"TermAbove12000", {100000, 8.75, 12001}, F::Term},
    {"NegativeExtra", {100000, 8.75, 360, -1}, F::Extra},
    {"ZeroPaymentGiven", {100000, 8.75, 360, 0, 0.0}, F::Payment},
    {"BalanceExplodes", {1e12, 1e6, 12000, 0, 0.01}, F::Payment},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Schedule, ScheduleErrors, testing::ValuesIn(BadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Schedule, LongestTermIsAccepted) {
    EXPECT_EQ(BuildSchedule({100000, 8.75, 12000}).rows.size(), 12000u);
}

// 1000 at 12 % over 3 months, by hand: P = 340.0221 -> 340.02; interest 10.00, 6.6998 -> 6.70,
// 3.3666 -> 3.37; the last month pays 336.66 + 3.37.
const LoanPlan ThreeMonths{1000, 12, 3};

TEST(ScheduleWriters, Csv) {
    std::ostringstream out;
    WriteScheduleCsv(out, BuildSchedule(ThreeMonths));
    EXPECT_EQ(out.str(), "Month,Payment,Interest,Principal,Balance\r\n"
                         "1,340.02,10.00,330.02,669.98\r\n"
                         "2,340.02,6.70,333.32,336.66\r\n"
                         "3,340.03,3.37,336.66,0.00\r\n");
}

TEST(ScheduleWriters, CsvFirstLineOfTheDefaultLoan) {
    std::ostringstream out;
    WriteScheduleCsv(out, BuildSchedule({100000, 8.75, 360}));
    EXPECT_EQ(out.str().substr(0, 74), "Month,Payment,Interest,Principal,Balance\r\n"
                                       "1,786.70,729.17,57.53,99942.47\r\n");
}

TEST(ScheduleWriters, Json) {
    std::ostringstream out;
    WriteScheduleJson(out, BuildSchedule({1000, 12, 3, 0.5}));
    EXPECT_EQ(out.str(), "{\n"
                         "  \"loan\": 1000.00,\n"
                         "  \"rate\": 12,\n"
                         "  \"term\": 3,\n"
                         "  \"extra\": 0.50,\n"
                         "  \"payment\": 340.02,\n"
                         "  \"frequency\": \"monthly\",\n"
                         "  \"periods_per_year\": 12,\n"
                         // 1.01^12 - 1 = 0.126825030131969720661201, exactly
                         "  \"compounding\": \"payment\",\n"
                         "  \"compoundings_per_year\": 12,\n"
                         "  \"periodic_rate\": 1,\n"
                         "  \"effective_rate\": 12.682503013196973,\n"
                         // 1200 i for 340.52 v + 340.52 v^2 + 339.01 v^3 = 1000, v = 1 / (1 + i),
                         // solved with mpmath to 40 digits: 11.99920390872774...
                         "  \"apr\": 11.99920391,\n"
                         "  \"periods\": 3,\n"
                         "  \"months\": 3,\n"
                         "  \"total_paid\": 1020.05,\n"
                         "  \"total_interest\": 20.05,\n"
                         "  \"amount_financed\": 1000.00,\n"
                         "  \"finance_charge\": 20.05,\n"
                         "  \"rows\": [\n"
                         "    [1, 340.52, 10.00, 330.52, 669.48],\n"
                         "    [2, 340.52, 6.69, 333.83, 335.65],\n"
                         "    [3, 339.01, 3.36, 335.65, 0.00]\n"
                         "  ]\n"
                         "}\n");
}

TEST(ScheduleWriters, TableInUnitedStatesCurrency) {
    std::ostringstream out;
    WriteScheduleTable(out, BuildSchedule(ThreeMonths), RegionalSettings::UnitedStates());
    EXPECT_EQ(out.str(), "Month    Payment  Interest  Principal  Balance\n"
                         "    1    $340.02    $10.00    $330.02  $669.98\n"
                         "    2    $340.02     $6.70    $333.32  $336.66\n"
                         "    3    $340.03     $3.37    $336.66    $0.00\n"
                         "Total  $1,020.07    $20.07  $1,000.00\n");
}

TEST(ScheduleWriters, TableInTheRegionalFormat) {
    RegionalSettings euro;
    euro.currencySymbol = "\u20ac";
    euro.positiveCurrencyFormat = 3; // n $
    euro.thousandSeparator = ".";
    euro.decimalSeparator = ",";
    std::ostringstream out;
    WriteScheduleTable(out, BuildSchedule(ThreeMonths), euro);
    std::istringstream lines(out.str());
    std::string header, first, second, third, total;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    std::getline(lines, total);
    EXPECT_EQ(first, "    1    340,02 \u20ac   10,00 \u20ac    330,02 \u20ac  669,98 \u20ac");
    EXPECT_EQ(total, "Total  1.020,07 \u20ac   20,07 \u20ac  1.000,00 \u20ac");
}

TEST(ScheduleWriters, PlainCents) {
    EXPECT_EQ(PlainCents(0), "0.00");
    EXPECT_EQ(PlainCents(5), "0.05");
    EXPECT_EQ(PlainCents(123456789), "1234567.89");
    EXPECT_EQ(PlainCents(-150), "-1.50");
}

TEST(SpreadCsv, QuotesEveryTextAndDoublesQuotes) {
    SpreadTable t;
    t.text[0][0] = " Loan / Rate";
    t.text[1][0] = "say \"hi\"";
    t.text[7][11] = "$1,234.56";
    std::ostringstream out;
    WriteSpreadCsv(out, t);
    const std::string csv = out.str();
    EXPECT_EQ(csv.substr(0, 42), "\" Loan / Rate\",\"say \"\"hi\"\"\",\"\",\"\",\"\",\"\",\"\"");
    EXPECT_EQ(csv.substr(csv.size() - 15), "\",\"$1,234.56\"\r\n");
    std::size_t lines = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 12u);
}

} // namespace
