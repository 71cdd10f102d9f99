// SPDX-License-Identifier: GPL-3.0-or-later
// What a loan costs: points, fees, financed fees, the amount financed, the finance charge and
// the APR of its schedule, against worked examples and a root found in quadruple precision.

#include "calc/loan_cost.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <ostream>
#include <vector>

using namespace tarnwick;
using namespace std::chrono;

namespace {

typedef __float128 Quad;

// One payment as the equation sees it: amount, whole unit-periods and the fraction.
struct Timed {
    Quad amount;
    int whole;
    Quad fraction;
};

// The periodic rate i with sum P / ((1 + f i) (1 + i)^t) = A, by bisection in quadruple
// precision (the sum falls as i grows), times w and 100: the APR in percent.
double quadApr(Quad A, const std::vector<Timed>& payments, int w) {
    const auto above = [&](Quad i) {
        Quad sum = 0;
        for (const Timed& p : payments)
            sum += p.amount / ((1 + p.fraction * i) * powq(1 + i, p.whole));
        return sum > A;
    };
    Quad lo = 0, hi = 1;
    for (int k = 0; k < 200; ++k) {
        const Quad mid = (lo + hi) / 2;
        (above(mid) ? lo : hi) = mid;
    }
    return static_cast<double>((lo + hi) / 2 * w * 100);
}

// The schedule's payments at their period numbers, f = 0.
std::vector<Timed> byPeriod(const Schedule& s) {
    std::vector<Timed> out;
    for (const ScheduleRow& row : s.rows)
        out.push_back({Quad(row.payment) / 100, row.period, 0});
    return out;
}

LoanPlan withCosts(LoanPlan q, double points, double fees, double financed = 0) {
    q.points = points;
    q.fees = fees;
    q.financedFees = financed;
    return q;
}

TEST(LoanCost, PublishedExampleOfPointsAndFees) {
    // 100,000 at 8 % over 360 months, 2 points, 5,000 of fees: 733.76 a month, 8.78 %.
    const Schedule s = BuildSchedule(withCosts({100000, 8, 360}, 2, 5000));
    const LoanCost c = CostOf(s);
    EXPECT_EQ(s.payment, 73376);
    EXPECT_EQ(s.loan, 10000000); // points and fees paid at closing leave the loan as it is
    EXPECT_EQ(c.points, 200000);
    EXPECT_EQ(c.fees, 500000);
    EXPECT_EQ(c.financedFees, 0);
    EXPECT_TRUE(c.amountFinanced == 9300000);
    // 359 payments of 733.76 and a last of 740.63 (worked out by hand from the balance).
    EXPECT_TRUE(c.financeCharge == CentsTotal{359} * 73376 + 74063 - 9300000);
    ASSERT_TRUE(c.apr.apr) << c.apr.reason;
    EXPECT_NEAR(*c.apr.apr, 8.78, 0.005);
    EXPECT_NEAR(*c.apr.apr, quadApr(93000, byPeriod(s), 12), 1e-7);
    EXPECT_EQ(c.apr.unitPeriodsPerYear, 12);
    EXPECT_TRUE(c.aprDiffersFromRate);
}

struct PointsCase {
    const char* name;
    double loan, points, financed;
    std::int64_t cents;
};

class LoanCostPoints : public testing::TestWithParam<PointsCase> {};

TEST_P(LoanCostPoints, PercentOfTheLoanAsEnteredToTheCent) {
    const PointsCase& p = GetParam();
    const LoanCost c = CostOf(BuildSchedule(withCosts({p.loan, 6, 12}, p.points, 0, p.financed)));
    EXPECT_EQ(c.points, p.cents);
    EXPECT_TRUE(c.amountFinanced == ToCents(p.loan) - p.cents);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, LoanCostPoints,
    testing::Values(
        // 0.5 % of 123.45 is 0.61725, of 100.10 0.5005: both round up, away from zero.
        PointsCase{"HalfOfAPercentUp", 123.45, 0.5, 0, 62},
        PointsCase{"ExactTieUp", 100.10, 0.5, 0, 50},
        PointsCase{"OneAndAnEighth", 100000, 1.125, 0, 112500},
        // 0.1 point of 1,234.56 is 1.23456.
        PointsCase{"Down", 1234.56, 0.1, 0, 123},
        // Of 1,000 as entered, not of the 1,500 the payments repay.
        PointsCase{"FinancedFeesNotCounted", 1000, 1, 500, 1000},
        PointsCase{"AllOfIt", 2500, 100, 0, 250000},
        // 1.5 % of 10^13: a product of cents and points beyond 64 bits.
        PointsCase{"LargestLoan", 1e13, 1.5, 0, 15000000000000},
        PointsCase{"LargestLoanRoundsUp", 1e13 - 0.01, 0.5, 0, 5000000000000},
        PointsCase{"None", 2500, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanCost, FinancedFeesAreLentAndCharged) {
    // 10,000 with 300 financed at 6 % over 12 months: the payments repay 10,300 (the payment
    // of 10,300 over 12 months at 0.5 % is 886.4842... -> 886.48), but only 10,000 reached
    // the borrower, so the 300 are part of the finance charge.
    const Schedule s = BuildSchedule(withCosts({10000, 6, 12}, 0, 0, 300));
    const LoanCost c = CostOf(s);
    EXPECT_EQ(s.loan, 1030000);
    EXPECT_EQ(s.payment, 88648);
    EXPECT_EQ(c.financedFees, 30000);
    EXPECT_TRUE(c.amountFinanced == 1000000);
    EXPECT_TRUE(c.financeCharge == s.totalPaid - 1000000);
    EXPECT_TRUE(s.totalPrincipal == 1030000);
    ASSERT_TRUE(c.apr.apr);
    EXPECT_NEAR(*c.apr.apr, quadApr(10000, byPeriod(s), 12), 1e-7);
    EXPECT_GT(*c.apr.apr, 11.0); // 300 on 10,000 for a year is about 5.5 % more
    EXPECT_TRUE(c.aprDiffersFromRate);
}

struct StreamCase {
    const char* name;
    LoanPlan plan;
    int perYear;
};

class LoanCostStream : public testing::TestWithParam<StreamCase> {};

// Every frequency's unit-period, irregular last payments and accelerated kinds: the APR solves
// the equation for the schedule's own payments, each at its period number.
TEST_P(LoanCostStream, SolvesForTheSchedulesOwnPayments) {
    const StreamCase& p = GetParam();
    const Schedule s = BuildSchedule(p.plan);
    const LoanCost c = CostOf(s);
    ASSERT_TRUE(c.apr.apr) << c.apr.reason;
    EXPECT_EQ(c.apr.unitPeriodsPerYear, p.perYear);
    const double expected =
        quadApr(Quad(static_cast<double>(c.amountFinanced)) / 100, byPeriod(s), p.perYear);
    EXPECT_NEAR(*c.apr.apr, expected, 1e-8 * expected + 1e-12);
}

LoanPlan frequency(LoanPlan q, PaymentFrequency f) {
    q.frequency = f;
    return q;
}

LoanPlan compounded(LoanPlan q, Compounding c) {
    q.compounding = c;
    return q;
}

INSTANTIATE_TEST_SUITE_P(
    Quad, LoanCostStream,
    testing::Values(
        StreamCase{"Monthly", withCosts({200000, 6.5, 360}, 1.5, 2500), 12},
        StreamCase{"SemiMonthly",
                   frequency(withCosts({50000, 7, 120}, 1, 800), PaymentFrequency::SemiMonthly),
                   24},
        StreamCase{"Biweekly",
                   frequency(withCosts({50000, 7, 120}, 0, 800), PaymentFrequency::Biweekly), 26},
        StreamCase{"Weekly",
                   frequency(withCosts({50000, 7, 120}, 0, 800), PaymentFrequency::Weekly), 52},
        StreamCase{"Quarterly",
                   frequency(withCosts({50000, 7, 120}, 2, 0), PaymentFrequency::Quarterly), 4},
        StreamCase{"Annually",
                   frequency(withCosts({50000, 7, 120}, 2, 0), PaymentFrequency::Annually), 1},
        StreamCase{"AcceleratedBiweekly",
                   frequency(withCosts({100000, 8.75, 360}, 1, 1000, 2000),
                             PaymentFrequency::AcceleratedBiweekly),
                   26},
        StreamCase{
            "AcceleratedWeekly",
            frequency(withCosts({100000, 8.75, 360}, 1, 1000), PaymentFrequency::AcceleratedWeekly),
            52},
        // 996 payments of 1.24 and a last of 0.20: the short last payment counts as paid.
        StreamCase{"IrregularLast", withCosts({1234, 0, 999}, 0, 10), 12},
        // An extra payment ends the loan early with a last payment of its own.
        StreamCase{"ExtraPayment", withCosts({100000, 8.75, 360, 100}, 1, 0), 12},
        StreamCase{"GivenPayment", withCosts({100000, 8.75, 360, 0, 1000.0}, 0, 3000), 12},
        StreamCase{"SemiAnnualCompounding",
                   compounded(withCosts({500000, 5, 300}, 1, 1500), Compounding::SemiAnnually), 12},
        StreamCase{"SinglePayment",
                   frequency(withCosts({1000, 8, 12}, 0, 20), PaymentFrequency::Annually), 1},
        StreamCase{"NoCosts", LoanPlan{100000, 8.75, 360}, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanCost, WithoutCostsTheAprIsTheRate) {
    // Only the payment's rounding (and the last payment's few cents) part them.
    const LoanCost plain = CostOf(BuildSchedule({100000, 8.75, 360}));
    ASSERT_TRUE(plain.apr.apr);
    EXPECT_NEAR(*plain.apr.apr, 8.75, 1e-4);
    EXPECT_FALSE(plain.aprDiffersFromRate);
    EXPECT_TRUE(plain.amountFinanced == 10000000);
    EXPECT_TRUE(plain.financeCharge == CentsTotal{18321297}); // the interest: 183,212.97
    // Compounded semi-annually, paid monthly: 12 j, j = 1.025^(1/6) - 1.
    const LoanCost semi =
        CostOf(BuildSchedule(compounded({500000, 5, 300}, Compounding::SemiAnnually)));
    ASSERT_TRUE(semi.apr.apr);
    EXPECT_NEAR(*semi.apr.apr, 1200 * (std::pow(1.025, 1.0 / 6) - 1), 1e-4);
    EXPECT_TRUE(semi.aprDiffersFromRate); // 4.95 % against the 5 % quoted
}

TEST(LoanCost, NothingChargedIsZeroPercent) {
    // 1,200 at 0 % over 12 months: 12 payments of 100.00 repay exactly what was lent.
    const LoanCost c = CostOf(BuildSchedule({1200, 0, 12}));
    ASSERT_TRUE(c.apr.apr);
    EXPECT_EQ(*c.apr.apr, 0.0);
    EXPECT_TRUE(c.financeCharge == 0);
}

struct DatedCase {
    const char* name;
    PaymentFrequency frequency;
    ScheduleDate first, advance;
    bool wholePeriods = true; // every payment a whole number of unit-periods after it
};

class LoanCostDefaultAdvance : public testing::TestWithParam<DatedCase> {};

// One period before the first payment: no odd days, so the dated APR is the undated one.
TEST_P(LoanCostDefaultAdvance, OnePeriodBeforeTheFirstPayment) {
    const DatedCase& p = GetParam();
    EXPECT_EQ(DefaultAdvanceDate(p.first, p.frequency), p.advance);
    LoanPlan q = frequency(withCosts({30000, 7.5, 60}, 1, 400), p.frequency);
    const LoanCost undated = CostOf(BuildSchedule(q));
    q.firstPayment = p.first;
    const LoanCost dated = CostOf(BuildSchedule(q));
    q.advanceDate = p.advance;
    const LoanCost given = CostOf(BuildSchedule(q));
    ASSERT_TRUE(undated.apr.apr && dated.apr.apr && given.apr.apr);
    if (p.wholePeriods) {
        EXPECT_NEAR(*dated.apr.apr, *undated.apr.apr, 1e-9);
    }
    EXPECT_EQ(*given.apr.apr, *dated.apr.apr);
    EXPECT_EQ(given.aprDiffersFromRate, dated.aprDiffersFromRate);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, LoanCostDefaultAdvance,
    testing::Values(
        DatedCase{"Monthly", PaymentFrequency::Monthly, 2025y / 7 / 1, 2025y / 6 / 1},
        // From the last day of a month to the last day of a shorter one.
        DatedCase{"MonthlyLastDay", PaymentFrequency::Monthly, 2024y / 3 / 31, 2024y / 2 / 29},
        DatedCase{"Quarterly", PaymentFrequency::Quarterly, 2024y / 5 / 31, 2024y / 2 / 29},
        DatedCase{"Annually", PaymentFrequency::Annually, 2024y / 2 / 29, 2023y / 2 / 28},
        // The first period is one half month of 15 days, but the payments 15 days after the
        // 1st of each month are not all whole half months from the advance (counted as
        // whole months and then days over 15: 2024-03-16 is 1 month and 1 day after it).
        DatedCase{"SemiMonthly", PaymentFrequency::SemiMonthly, 2024y / 3 / 1, 2024y / 2 / 15,
                  false},
        DatedCase{"Biweekly", PaymentFrequency::Biweekly, 2024y / 1 / 10, 2023y / 12 / 27},
        DatedCase{"Weekly", PaymentFrequency::Weekly, 2024y / 1 / 3, 2023y / 12 / 27},
        DatedCase{"AcceleratedWeekly", PaymentFrequency::AcceleratedWeekly, 2024y / 1 / 3,
                  2023y / 12 / 27}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanCost, OddDaysOfAnEarlierAdvance) {
    // Advanced 2025-01-15, paid monthly from 2025-03-01: back a month from each payment's
    // date is 02-01, 17 days after the advance, so payment k is k months and 17/30.
    LoanPlan q = withCosts({20000, 9, 36}, 0, 250);
    q.firstPayment = 2025y / 3 / 1;
    q.advanceDate = 2025y / 1 / 15;
    const Schedule s = BuildSchedule(q);
    const LoanCost c = CostOf(s);
    std::vector<Timed> timed;
    for (const ScheduleRow& row : s.rows)
        timed.push_back({Quad(row.payment) / 100, row.period, Quad(17) / 30});
    ASSERT_TRUE(c.apr.apr);
    EXPECT_NEAR(*c.apr.apr, quadApr(19750, timed, 12), 1e-7);
    EXPECT_TRUE(c.aprDiffersFromRate);
    // Odd days alone, without fees, part the APR from the rate too: lower, as the same
    // payments pay for a longer loan.
    q.fees = 0;
    const LoanCost odd = CostOf(BuildSchedule(q));
    EXPECT_TRUE(odd.aprDiffersFromRate);
    ASSERT_TRUE(odd.apr.apr);
    EXPECT_LT(*odd.apr.apr, 9.0 - 0.1);
}

TEST(LoanCost, NothingFinancedHasNoApr) {
    struct Case {
        double points, fees;
    };
    for (const Case& k : {Case{0, 10000}, Case{0, 20000}, Case{100, 0}, Case{50, 5000}}) {
        const LoanCost c = CostOf(BuildSchedule(withCosts({10000, 6, 12}, k.points, k.fees)));
        EXPECT_FALSE(c.apr.apr) << k.points << " " << k.fees;
        EXPECT_FALSE(c.apr.reason.empty());
        EXPECT_TRUE(c.amountFinanced <= 0);
    }
}

struct BadCase {
    const char* name;
    LoanPlan plan;
    ScheduleError::Field field;
};

class LoanCostInputs : public testing::TestWithParam<BadCase> {};

TEST_P(LoanCostInputs, AreCheckedByBuildSchedule) {
    try {
        BuildSchedule(GetParam().plan);
        FAIL() << "no error";
    } catch (const ScheduleError& e) {
        EXPECT_EQ(e.field(), GetParam().field) << e.what();
    }
}

LoanPlan advanced(std::optional<ScheduleDate> first, ScheduleDate advance) {
    LoanPlan q{10000, 6, 12};
    q.firstPayment = first;
    q.advanceDate = advance;
    return q;
}

using F = ScheduleError::Field;
INSTANTIATE_TEST_SUITE_P(
    Bad, LoanCostInputs,
    testing::Values(
        BadCase{"NegativePoints", withCosts({10000, 6, 12}, -0.5, 0), F::Points},
        BadCase{"PointsAbove100", withCosts({10000, 6, 12}, 100.5, 0), F::Points},
        BadCase{"PointsNaN", withCosts({10000, 6, 12}, NAN, 0), F::Points},
        BadCase{"NegativeFees", withCosts({10000, 6, 12}, 0, -1), F::Fees},
        BadCase{"FeesInfinite", withCosts({10000, 6, 12}, 0, INFINITY), F::Fees},
        BadCase{"NegativeFinanced", withCosts({10000, 6, 12}, 0, 0, -1), F::FinancedFees},
        BadCase{"FinancedPastTheLimit", withCosts({9e12, 6, 12}, 0, 0, 2e12), F::FinancedFees},
        BadCase{"AdvanceWithoutFirstPayment", advanced({}, 2025y / 1 / 1), F::AdvanceDate},
        BadCase{"AdvanceOnTheFirstPayment", advanced(2025y / 2 / 1, 2025y / 2 / 1), F::AdvanceDate},
        BadCase{"AdvanceAfterIt", advanced(2025y / 2 / 1, 2025y / 3 / 1), F::AdvanceDate},
        BadCase{"AdvanceNoDate", advanced(2025y / 2 / 1, 2025y / 2 / 30), F::AdvanceDate}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
