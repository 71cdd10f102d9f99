// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of loans against a schedule worked out here in quadruple precision and whole
// cents, straight from the definitions: each period's interest b j rounded half away from zero,
// the costs at closing, the cumulative cost as payments less what the balance came down, the
// APR as the rate at which the payments are worth the amount financed.
#include "calc/loan_comparison.h"

#include "calc/schedule.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using Quad = __float128;

std::int64_t RoundHalfAway(Quad x) {
    return static_cast<std::int64_t>(x < 0 ? -floorq(-x + Quad(0.5)) : floorq(x + Quad(0.5)));
}

// Integer division of cents, half away from zero (numerator and denominator above 0).
std::int64_t DivideRounded(CentsTotal num, CentsTotal den) {
    return static_cast<std::int64_t>((2 * num + den) / (2 * den));
}

struct ReferenceLoan {
    std::int64_t loanCents;
    // The annual rate as a fraction rateNum / rateDen percent.
    std::int64_t rateNum, rateDen;
    int months;
    int paymentsPerYear = 12;
    int compoundingsPerYear = 0; // 0: at every payment
    std::int64_t pointsHundredths = 0;
    std::int64_t feesCents = 0, financedFeesCents = 0;
    // A lump sum paid with payment lumpAt, all to principal (0: none); the payment stays.
    int lumpAt = 0;
    std::int64_t lumpCents = 0;
};

struct ReferenceRow {
    std::int64_t payment, interest, balance;
};

struct ReferenceSchedule {
    std::int64_t payment = 0;
    std::int64_t repaid = 0; // L: the loan with its financed fees
    std::int64_t closing = 0;
    std::vector<ReferenceRow> rows;
};

Quad PeriodicRate(const ReferenceLoan& l) {
    const Quad R = Quad(l.rateNum) / Quad(l.rateDen) / 100;
    if (l.compoundingsPerYear == 0)
        return R / l.paymentsPerYear;
    return powq(1 + R / l.compoundingsPerYear, Quad(l.compoundingsPerYear) / l.paymentsPerYear) - 1;
}

ReferenceSchedule Reference(const ReferenceLoan& l) {
    ReferenceSchedule s;
    s.repaid = l.loanCents + l.financedFeesCents;
    // Points are a percentage of the loan as entered.
    s.closing = DivideRounded(CentsTotal{l.loanCents} * l.pointsHundredths, 10000) + l.feesCents +
                l.financedFeesCents;
    const Quad j = PeriodicRate(l);
    const int n = (l.months * l.paymentsPerYear + 11) / 12;
    s.payment = RoundHalfAway(Quad(s.repaid) * j / (1 - powq(1 + j, -n)));
    std::int64_t b = s.repaid;
    for (int t = 1; t <= n; ++t) {
        // At every payment the interest is b R / (100 k), exact in integers.
        const std::int64_t i = l.compoundingsPerYear == 0
                                   ? DivideRounded(CentsTotal{b} * l.rateNum,
                                                   CentsTotal{l.rateDen} * 100 * l.paymentsPerYear)
                                   : RoundHalfAway(Quad(b) * j);
        const std::int64_t lump = t == l.lumpAt ? l.lumpCents : 0;
        if (t == n || b + i <= s.payment + lump) {
            s.rows.push_back({b + i, i, 0});
            break;
        }
        b -= s.payment + lump - i;
        s.rows.push_back({s.payment + lump, i, b});
    }
    return s;
}

// The cost after the first `made` payments, from the definition.
CentsTotal ReferenceCost(const ReferenceSchedule& s, std::size_t made) {
    made = std::min(made, s.rows.size());
    CentsTotal paid = 0;
    for (std::size_t i = 0; i < made; ++i)
        paid += s.rows[i].payment;
    const std::int64_t balance = made == 0 ? s.repaid : s.rows[made - 1].balance;
    return s.closing + paid - (s.repaid - balance);
}

std::optional<std::int32_t> ReferenceBreakEven(const ReferenceSchedule& a, int kA,
                                               const ReferenceSchedule& b, int kB) {
    for (std::size_t n = 1; n <= a.rows.size(); ++n) {
        std::size_t m = 0;
        while (m < b.rows.size() && (m + 1) * kA <= n * kB)
            ++m;
        if (ReferenceCost(a, n) > ReferenceCost(b, m))
            return static_cast<std::int32_t>(n);
    }
    return std::nullopt;
}

// The APR in percent: 12 i (k i) where the payments discounted at i add up to the amount
// financed, by bisection.
double ReferenceApr(const ReferenceLoan& l, const ReferenceSchedule& s) {
    const std::int64_t points = s.closing - l.feesCents - l.financedFeesCents;
    // The amount financed: the loan as entered, less what is paid at closing out of it.
    const Quad financed = Quad(l.loanCents) - points - l.feesCents;
    auto worth = [&](Quad i) {
        Quad sum = 0, v = 1;
        for (const ReferenceRow& r : s.rows) {
            v /= 1 + i;
            sum += r.payment * v;
        }
        return sum;
    };
    Quad lo = 0, hi = 1;
    for (int k = 0; k < 200; ++k) {
        const Quad mid = (lo + hi) / 2;
        (worth(mid) > financed ? lo : hi) = mid;
    }
    return static_cast<double>(100 * l.paymentsPerYear * (lo + hi) / 2);
}

// The plan of a reference loan as a user enters it.
LoanPlan PlanOf(const ReferenceLoan& l) {
    LoanPlan plan{.loan = l.loanCents / 100.0,
                  .rate = double(l.rateNum) / double(l.rateDen),
                  .term = double(l.months)};
    plan.points = l.pointsHundredths / 100.0;
    plan.fees = l.feesCents / 100.0;
    plan.financedFees = l.financedFeesCents / 100.0;
    if (l.paymentsPerYear == 26)
        plan.frequency = PaymentFrequency::Biweekly;
    if (l.compoundingsPerYear == 2)
        plan.compounding = Compounding::SemiAnnually;
    if (l.lumpAt > 0)
        plan.events.push_back({.kind = LoanEventKind::Lump,
                               .at = std::int32_t{l.lumpAt},
                               .amount = l.lumpCents / 100.0});
    return plan;
}

// The first loan of every comparison: 100,000 at 8.75 % over 360 months, nothing at closing.
const ReferenceLoan First{10000000, 875, 100, 360};

struct ComparisonCase {
    const char* name;
    ReferenceLoan other;
    // What a hand calculation shows, where it is plain: the break-even, or never.
    std::optional<std::int32_t> breakEven = std::nullopt;
    bool never = false;
};

class LoanComparisonTest : public testing::TestWithParam<ComparisonCase> {};

TEST_P(LoanComparisonTest, RowsMatchTheReference) {
    const ReferenceLoan& o = GetParam().other;
    const ReferenceSchedule refFirst = Reference(First);
    const ReferenceSchedule ref = Reference(o);
    const std::vector<Schedule> loans{BuildSchedule(PlanOf(First)), BuildSchedule(PlanOf(o))};
    const std::vector<ComparedLoan> compared = CompareLoans(loans);
    ASSERT_EQ(compared.size(), 2u);
    const Schedule& s = loans[1];
    const ComparedLoan& c = compared[1];

    EXPECT_EQ(s.payment, ref.payment);
    ASSERT_EQ(s.rows.size(), ref.rows.size());
    EXPECT_EQ(c.periods, static_cast<std::int32_t>(ref.rows.size()));
    EXPECT_EQ(c.costAtClosing, ref.closing);
    CentsTotal totalPaid = 0, totalInterest = 0;
    for (const ReferenceRow& r : ref.rows) {
        totalPaid += r.payment;
        totalInterest += r.interest;
    }
    EXPECT_TRUE(s.totalPaid == totalPaid);
    EXPECT_TRUE(s.totalInterest == totalInterest);

    for (std::size_t y = 0; y < ComparisonYears.size(); ++y) {
        const std::size_t made = std::min<std::size_t>(
            std::size_t(ComparisonYears[y]) * o.paymentsPerYear, ref.rows.size());
        CentsTotal interest = 0;
        for (std::size_t i = 0; i < made; ++i)
            interest += ref.rows[i].interest;
        EXPECT_TRUE(c.interestAfterYears[y] == interest) << ComparisonYears[y] << " years";
        EXPECT_EQ(c.balanceAfterYears[y], ref.rows[made - 1].balance) << ComparisonYears[y];
        EXPECT_TRUE(CumulativeCost(s, c.cost, std::int32_t(made)) == ReferenceCost(ref, made));
    }

    const Quad R = Quad(o.rateNum) / Quad(o.rateDen) / 100;
    const int c_ = o.compoundingsPerYear ? o.compoundingsPerYear : o.paymentsPerYear;
    EXPECT_NEAR(double(c.effectiveRate), double(100 * (powq(1 + R / c_, c_) - 1)), 1e-9);
    ASSERT_TRUE(c.cost.apr.apr.has_value());
    EXPECT_NEAR(*c.cost.apr.apr, ReferenceApr(o, ref), 1e-6);

    const std::optional<std::int32_t> breakEven =
        ReferenceBreakEven(refFirst, First.paymentsPerYear, ref, o.paymentsPerYear);
    ASSERT_EQ(c.breakEven.has_value(), breakEven.has_value());
    if (breakEven) {
        EXPECT_EQ(c.breakEven->payment, *breakEven);
    }
    if (GetParam().breakEven) {
        EXPECT_EQ(breakEven, GetParam().breakEven) << "the reference itself";
    }
    if (GetParam().never) {
        EXPECT_EQ(c.breakEven, std::nullopt);
    }
    EXPECT_FALSE(compared[0].breakEven.has_value());
    EXPECT_FALSE(compared[0].breakEven);
}

const ComparisonCase Cases[] = {
    // 2 points of 100,000, 1,500.00 at closing and 1,000.00 financed at 8 %: 4,500.00 to earn
    // back by some 56 a month less interest.
    {"WithFees", {10000000, 8, 1, 360, 12, 0, 200, 150000, 100000}},
    // 9 % compounded twice a year is 0.7363 % a month against 8.75 / 12 = 0.7292 %: more
    // interest from the first month on, and no break-even.
    {"SemiAnnualNeverBreaksEven", {10000000, 9, 1, 360, 12, 2}, std::nullopt, true},
    // 8.5 % compounded twice a year is below 8.75 % monthly: cheaper from the first payment.
    {"SemiAnnualCheaperAtOnce", {10000000, 85, 10, 360, 12, 2}, 1},
    // The first loan with 10,000 paid with payment 12: the same costs to payment 12, less
    // interest from payment 13 on, where it breaks even.
    {"WithLumpSum", {10000000, 875, 100, 360, 12, 0, 0, 0, 0, 12, 1000000}, 13},
    // Paid every two weeks: B's payments counted by the time of each of A's.
    {"BiweeklyWithPoints", {10000000, 8, 1, 360, 26, 0, 300}},
    // 15 years at a lower rate with points: less interest every month, points earned back.
    {"ShorterWithPoints", {10000000, 8, 1, 180, 12, 0, 100, 50000}},
};

INSTANTIATE_TEST_SUITE_P(Loans, LoanComparisonTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A hand calculation: 7.5 % with 2 points against 8.75 % without, both 100,000 over 360
// months. The interest so far, A against B plus its 2,000.00 of points:
//     after payment 19:  13,779.38 against 11,792.82 + 2,000.00 = 13,792.82  (not yet)
//     after payment 20:  14,500.03 against 12,408.49 + 2,000.00 = 14,408.49  (A costs more)
TEST(BreakEven, PointsEarnedBackByALowerRate) {
    const Schedule a = BuildSchedule({100000, 8.75, 360});
    LoanPlan withPoints{100000, 7.5, 360};
    withPoints.points = 2;
    const Schedule b = BuildSchedule(withPoints);
    const LoanCost costA = CostOf(a), costB = CostOf(b);
    EXPECT_TRUE(CumulativeCost(a, costA, 19) == 1377938);
    EXPECT_TRUE(CumulativeCost(b, costB, 19) == 1379282);
    EXPECT_TRUE(CumulativeCost(a, costA, 20) == 1450003);
    EXPECT_TRUE(CumulativeCost(b, costB, 20) == 1440849);
    EXPECT_EQ(BreakEvenWith(a, b), (BreakEven{20, std::nullopt}));
}

TEST(BreakEven, DatedByTheFirstLoansPayment) {
    LoanPlan a{100000, 8.75, 360};
    a.firstPayment = std::chrono::year{2027} / 2 / 1;
    LoanPlan b{100000, 7.5, 360};
    b.points = 2;
    b.firstPayment = std::chrono::year{2027} / 2 / 1;
    // Payment 20 of monthly payments from 2027-02-01.
    EXPECT_EQ(BreakEvenWith(BuildSchedule(a), BuildSchedule(b)),
              (BreakEven{20, std::chrono::year{2028} / 9 / 1}));
}

TEST(BreakEven, NeverAgainstItselfAndAtOnceAgainstALoanWithoutTheCosts) {
    LoanPlan costly{100000, 8.75, 360};
    costly.fees = 500;
    const Schedule plain = BuildSchedule({100000, 8.75, 360});
    const Schedule withFees = BuildSchedule(costly);
    // Equal costs never exceed one another.
    EXPECT_EQ(BreakEvenWith(plain, plain), std::nullopt);
    // The same loan with 500.00 of fees costs more from the start, and never less.
    EXPECT_EQ(BreakEvenWith(withFees, plain), (BreakEven{1, std::nullopt}));
    EXPECT_EQ(BreakEvenWith(plain, withFees), std::nullopt);
}

// A loan that has ended keeps its cost: 12 monthly payments of 100,000 at 6 % (8,606.64 a
// month, the last 8,606.69) cost 3,279.73 of interest, and so much after payment 12 and 400.
TEST(CumulativeCost, KeptAfterTheLastPayment) {
    const Schedule s = BuildSchedule({100000, 6, 12});
    const LoanCost cost = CostOf(s);
    ASSERT_EQ(s.rows.size(), 12u);
    EXPECT_TRUE(CumulativeCost(s, cost, 0) == 0);
    EXPECT_TRUE(CumulativeCost(s, cost, 12) == 327973);
    EXPECT_TRUE(CumulativeCost(s, cost, 400) == 327973);
}

struct BestCase {
    const char* name;
    ComparisonRow row;
    std::vector<bool> best;
};

class BestOfRowTest : public testing::TestWithParam<BestCase> {};

// Three loans: 100,000 at 8.75 % over 360 months; at 8 % with 2 points and 1,000.00 of fees;
// at 9 % over 180 months. The 8 % loan pays 733.76 a month, the 9 % one 1,014.27.
TEST_P(BestOfRowTest, MarksTheLowest) {
    LoanPlan b{100000, 8, 360};
    b.points = 2;
    b.fees = 1000;
    const std::vector<Schedule> loans{BuildSchedule({100000, 8.75, 360}), BuildSchedule(b),
                                      BuildSchedule({100000, 9, 180})};
    const std::vector<ComparedLoan> compared = CompareLoans(loans);
    EXPECT_EQ(BestOfRow(GetParam().row, loans, compared), GetParam().best);
}

const BestCase BestCases[] = {
    {"NameIsNoFigure", ComparisonRow::Name, {false, false, false}},
    {"LoanIsNoFigure", ComparisonRow::Loan, {false, false, false}},
    {"TermIsNoFigure", ComparisonRow::Term, {false, false, false}},
    {"Rate", ComparisonRow::Rate, {false, true, false}},
    {"Payment", ComparisonRow::Payment, {false, true, false}},
    {"PointsAndFeesNoneAtAll", ComparisonRow::PointsAndFees, {true, false, true}},
    // 15 years at 9 % pay less interest in all than 30 at 8 %.
    {"TotalInterest", ComparisonRow::TotalInterest, {false, false, true}},
    {"LastPayment", ComparisonRow::LastPayment, {false, false, true}},
    // In the first year the 8 % loan pays the least interest, and the 15-year loan owes least.
    {"InterestAfter1Year", ComparisonRow::InterestAfter1Year, {false, true, false}},
    {"BalanceAfter10Years", ComparisonRow::BalanceAfter10Years, {false, false, true}},
    {"BreakEvenIsNoFigure", ComparisonRow::BreakEven, {false, false, false}},
};

INSTANTIATE_TEST_SUITE_P(Rows, BestOfRowTest, testing::ValuesIn(BestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BestOfRow, NothingBestWhereAllAreEqualOrPaymentsDiffer) {
    LoanPlan biweekly{100000, 8, 360};
    biweekly.frequency = PaymentFrequency::Biweekly;
    const std::vector<Schedule> same{BuildSchedule({100000, 8, 360}),
                                     BuildSchedule({100000, 8, 360})};
    EXPECT_EQ(BestOfRow(ComparisonRow::TotalPaid, same, CompareLoans(same)),
              (std::vector<bool>{false, false}));
    const std::vector<Schedule> mixed{BuildSchedule({100000, 8.75, 360}), BuildSchedule(biweekly)};
    EXPECT_EQ(BestOfRow(ComparisonRow::Payment, mixed, CompareLoans(mixed)),
              (std::vector<bool>{false, false}));
    // The rate stays a figure to weigh whatever the frequency.
    EXPECT_EQ(BestOfRow(ComparisonRow::Rate, mixed, CompareLoans(mixed)),
              (std::vector<bool>{false, true}));
}

} // namespace
} // namespace tarnwick
