// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/errors.h"
#include "calc/format.h"
#include "calc/loan.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace tarnwick;

namespace {

const RegionalSettings US = RegionalSettings::UnitedStates();

struct Example {
    const char* name;
    std::function<double()> call;
    double expected;  // from the worked example, or a quadruple-precision reference
    std::string text; // the number part of the cell text, United States settings
    std::function<std::string(double)> format;
};

auto currency(int p, int d) {
    return [=](double v) { return FormatCurrency(v, p, d, US); };
}
auto fixed(int p, int d) {
    return [=](double v) { return FormatFixed(v, p, d, US); };
}
double q(reference::Quad v) {
    return static_cast<double>(v);
}

class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, ValueAndText) {
    const Example& e = GetParam();
    const double v = e.call();
    EXPECT_NEAR(v, e.expected, std::fabs(e.expected) * 1e-14 + 1e-300) << e.name;
    EXPECT_EQ(e.format(v), e.text) << e.name;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, WorkedExample,
    testing::Values(
        Example{"PaymentDefault", [] { return CalcPayment(360, 100000, 8.75 / 1200); },
                q(reference::payment(360, 100000, reference::Quad(8.75) / 1200)), "$786.70",
                currency(10, 2)},
        Example{"PaymentZeroRate", [] { return CalcPayment(360, 100000, 0); }, 100000.0 / 360,
                "$277.78", currency(10, 2)},
        Example{"PaymentNegativeTerm", [] { return CalcPayment(-12, 1000, 6.0 / 1200); },
                q(reference::payment(-12, 1000, reference::Quad(6.0) / 1200)), "($81.07)",
                currency(10, 2)},
        Example{"PaymentZeroTerm", [] { return CalcPayment(0, 100000, 0.01); }, 0, "$0.00",
                currency(10, 2)},
        Example{"PVDefault", [] { return CalcPV(360, 0, 8.75, 786.70); },
                q(reference::presentValue(360, reference::Quad(8.75), reference::Quad(786.70))),
                "$100,000", currency(10, 0)},
        Example{"PVZeroRate", [] { return CalcPV(360, 0, 0, 786.70); }, 283212, "$283,212",
                currency(10, 0)},
        Example{"PVZeroTerm", [] { return CalcPV(0, 0, 8.75, 786.70); }, 0, "$0", currency(10, 0)},
        // F = 1000 still owed after a year at 6 %, nothing paid: -1000 / 1.005^12.
        Example{"PVFutureValue", [] { return CalcPV(12, 1000, 6, 0); },
                q(-1000 / powq(reference::Quad(1.005), 12)), "($942)", currency(10, 0)},
        Example{"RateDefault", [] { return CalcIR(360, 100000, 0, 786.70); },
                q(reference::annualRate(360, 100000, reference::Quad(786.70))), "8.750",
                fixed(5, 3)},
        Example{"RateFiveYears", [] { return CalcIR(60, 100000, 0, 2000); },
                q(reference::annualRate(60, 100000, 2000)), "7.420", fixed(5, 3)},
        Example{"RateOneYear", [] { return CalcIR(12, 100000, 0, 8400); },
                q(reference::annualRate(12, 100000, 8400)), "1.474", fixed(5, 3)},
        // 90,000 paid back on 100,000: the true rate is negative.
        Example{"RateUnderpaid", [] { return CalcIR(360, 100000, 0, 250); },
                q(reference::annualRate(360, 100000, 250)), "-0.688", fixed(5, 3)},
        Example{"RateZeroTerm", [] { return CalcIR(0, 100000, 0, 786.7); }, 0, "0.000",
                fixed(5, 3)},
        Example{"RateZeroLoan", [] { return CalcIR(360, 0, 0, 786.7); }, 0, "0.000", fixed(5, 3)},
        Example{"RateZeroPayment", [] { return CalcIR(360, 100000, 0, 0); }, 0, "0.000",
                fixed(5, 3)},
        Example{"MonthsDefault", [] { return CalcNUM(100000, 786.70, 8.75); },
                q(reference::months(100000, reference::Quad(786.70), reference::Quad(8.75))),
                "360.00", fixed(5, 2)},
        Example{"MonthsInterestOnlyNotCovered", [] { return CalcNUM(100000, 700, 8.75); }, 0,
                "0.00", fixed(5, 2)},
        // 15 % a year is exactly 1/80 a month: 1000 is exactly the interest on 80,000.
        Example{"MonthsPaymentEqualsInterest", [] { return CalcNUM(80000, 1000, 15); }, 0, "0.00",
                fixed(5, 2)},
        Example{"MonthsZeroRate", [] { return CalcNUM(100000, 500, 0); }, 200, "200.00",
                fixed(5, 2)},
        Example{"MonthsNegativePayment", [] { return CalcNUM(95000, -75, 8.75); },
                q(reference::months(95000, -75, reference::Quad(8.75))), "-320.15", fixed(5, 2)}),
    [](const testing::TestParamInfo<Example>& info) { return info.param.name; });

struct MathErrorCase {
    const char* name;
    std::function<double()> call;
};

class RaisesMathError : public testing::TestWithParam<MathErrorCase> {};

TEST_P(RaisesMathError, Throws) {
    EXPECT_THROW(GetParam().call(), MathError) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, RaisesMathError,
    testing::Values(
        MathErrorCase{"PaymentRateMinusOne", [] { return CalcPayment(360, 1000, -1); }},
        MathErrorCase{"PaymentRateBelowMinusOne", [] { return CalcPayment(360, 1000, -1.5); }},
        MathErrorCase{"PaymentPowerTooLarge",
                      [] { return CalcPayment(360, 100000, -1100.0 / 1200); }},
        MathErrorCase{"PaymentRateVanishes", [] { return CalcPayment(360, 100000, 1e-30); }},
        MathErrorCase{"PaymentRateVanishesZeroLoan", [] { return CalcPayment(360, 0, 1e-30); }},
        MathErrorCase{"PVRateMinus1200", [] { return CalcPV(360, 0, -1200, 786.7); }},
        MathErrorCase{"PVRateBelowMinus1200", [] { return CalcPV(360, 0, -1300, 786.7); }},
        MathErrorCase{"PVGrowthTooLarge", [] { return CalcPV(360, 0, 1e6, 786.7); }},
        MathErrorCase{"PVRateNearMinus1200", [] { return CalcPV(360, 0, -1199.99, 786.7); }},
        MathErrorCase{"PVZeroRateProductTooLarge", [] { return CalcPV(360, 0, 0, 1e308); }},
        MathErrorCase{"RateOppositeSigns", [] { return CalcIR(360, 100000, 0, -150000); }},
        MathErrorCase{"RateNegativePayment", [] { return CalcIR(360, 100000, 0, -786.70); }},
        MathErrorCase{"RateNegativeLoan", [] { return CalcIR(360, -2000, 0, 561.70); }},
        MathErrorCase{"RateNegativeTermSameSigns", [] { return CalcIR(-12, 100000, 0, 786.70); }},
        MathErrorCase{"RateNegativeTermRatioMinusOne", [] { return CalcIR(-12, 1000, 0, -1000); }},
        MathErrorCase{"RateMinusOneMonthEveryRate", [] { return CalcIR(-1, 1000, 0, -1000); }},
        MathErrorCase{"RateMinusOneMonthNoRate", [] { return CalcIR(-1, 500, 0, -1000); }},
        MathErrorCase{"MonthsZeroPayment", [] { return CalcNUM(100000, 0, 8.75); }},
        MathErrorCase{"MonthsZeroByZero", [] { return CalcNUM(0, 0, 8.75); }},
        MathErrorCase{"MonthsZeroPaymentZeroRate", [] { return CalcNUM(100000, 0, 0); }},
        MathErrorCase{"MonthsRateBelowMinus1200", [] { return CalcNUM(100000, 786.7, -1300); }},
        MathErrorCase{"MonthsRateVanishes", [] { return CalcNUM(100000, 786.7, 1e-20); }}),
    [](const testing::TestParamInfo<MathErrorCase>& info) { return info.param.name; });

TEST(Formulas, UnderflowIsSilent) {
    // 1.5^-100000 underflows to 0: the payment is the interest alone.
    EXPECT_DOUBLE_EQ(CalcPayment(100000, 1000, 0.5), 500);
    // A payment too small to show: the loan is a denormal, not an error.
    EXPECT_GT(CalcPayment(12, 1e-310, 0.01), 0);
    // Below -1200 % no logarithm is taken when the payment does not cover the interest.
    EXPECT_EQ(CalcNUM(100000, -786.7, -1300), 0);
}

TEST(Formulas, ZeroGuards) {
    EXPECT_EQ(CalcPayment(0, 1e300, -5), 0);
    EXPECT_EQ(CalcPayment(7, 100, 0), 100.0 / 7);
    EXPECT_EQ(CalcPV(12, 5000, 0, 10), 120); // F ignored at a zero rate
    EXPECT_EQ(CalcNUM(100000, 786.7, 0), 100000 / 786.7);
}

// The loan a computed payment repays is the loan again, its rate the rate again and its term
// the term again, to the digits the spreads show. (Numerically only to about eps / r: the
// formulas store 1 + r and (1 + r)^-n as doubles.) Terms whose discount factor vanishes below
// the precision of a double cannot be recovered from the payment and are left out.
TEST(Formulas, IdentitiesAcrossFormulas) {
    const int terms[] = {1, 12, 60, 180, 360, 480};
    const double loans[] = {1000, 95000, 100000, 2.5e6};
    const double rates[] = {0.125, 3.5, 8.75, 18, 99.5};
    for (int n : terms)
        for (double L : loans)
            for (double R : rates) {
                SCOPED_TRACE(testing::Message() << "n " << n << " L " << L << " R " << R);
                if (powq(1 + reference::Quad(R) / 1200, -n) < 1e-9)
                    continue;
                const double P = CalcPayment(n, L, R / 1200);
                EXPECT_NEAR(CalcPV(n, 0, R, P), L, L * 1e-9);
                EXPECT_EQ(FormatCurrency(CalcPV(n, 0, R, P), 10, 0, US),
                          FormatCurrency(L, 10, 0, US));
                const double rate = CalcIR(n, L, 0, P);
                EXPECT_NEAR(rate, R, R * 1e-8);
                EXPECT_EQ(FormatFixed(rate, 5, 3, US), FormatFixed(R, 5, 3, US));
                EXPECT_EQ(FormatFixed(CalcNUM(L, P, R), 5, 2, US), FormatFixed(n, 5, 2, US));
            }
}

} // namespace
