// SPDX-License-Identifier: GPL-3.0-or-later
// The spread session without any window: a feed stands in for the input panel and the grid.

#include "session/spreadsession.h"

#include "calc/errors.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

const RegionalSettings US = RegionalSettings::UnitedStates();

// What the window would hold: the picked mode, the fields and the steps; it records what the
// session reads and hands over, in order.
struct FakeFeed : SpreadFeed {
    CalcMode mode = CalcMode::Payment;
    SpreadInputs fields = DefaultInputs;
    std::optional<Variable> unreadable;
    mutable std::vector<std::string> reads;
    std::vector<SpreadCell> cells;
    std::function<void()> duringZeroTermBox;

    CalcMode pickedMode() const override { return mode; }
    double fieldValue(Variable v) const override {
        reads.push_back("field " + std::to_string(static_cast<int>(v)));
        if (unreadable == v)
            throw ConversionError("not a number", "abc");
        return InputValue(fields, v);
    }
    void zeroTermReplaced(double term) override {
        reads.push_back("zero term " + std::to_string(static_cast<int>(term)));
        if (duringZeroTermBox)
            duringZeroTermBox();
    }
    double stepValue(Step s) const override {
        reads.push_back("step " + std::to_string(static_cast<int>(s)));
        return DefaultStepValue(s);
    }
    void cellMade(const SpreadCell& cell) override { cells.push_back(cell); }
};

std::string field(Variable v) {
    return "field " + std::to_string(static_cast<int>(v));
}
std::string step(Step s) {
    return "step " + std::to_string(static_cast<int>(s));
}

TEST(SpreadSession, KeepsTheTableItHandedOverCellByCell) {
    SpreadSession session(US);
    FakeFeed feed;
    session.recalculate(feed);
    ASSERT_TRUE(session.hasSpread());
    ASSERT_EQ(feed.cells.size(), 96u);
    // The order of work: the corner, the column labels, the row labels, then the inner cells.
    EXPECT_EQ(feed.cells[0].column, 0);
    EXPECT_EQ(feed.cells[0].row, 0);
    EXPECT_EQ(feed.cells[7].column, 7);
    EXPECT_EQ(feed.cells[8].row, 1);
    EXPECT_EQ(feed.cells[19].column, 1);
    EXPECT_EQ(feed.cells[19].row, 1);
    for (const SpreadCell& c : feed.cells)
        EXPECT_EQ(session.table().text[c.column][c.row], c.text) << c.column << "," << c.row;
    // The centre: $100,000 at 8.75 % over 360 months.
    const double expected =
        static_cast<double>(reference::payment(360, 100000, reference::Quad(8.75) / 1200));
    EXPECT_NEAR(session.table().value[CentreColumn][CentreRow], expected, 1e-9);
    EXPECT_NE(session.table().text[CentreColumn][CentreRow].find("786.70"), std::string::npos);
    EXPECT_EQ(session.request().mode, CalcMode::Payment);
    EXPECT_EQ(session.request().termMonths, 360);
    EXPECT_EQ(session.request().loanStep, 1000);
    EXPECT_EQ(session.request().rateStep, 0.5);
}

// Each mode reads the four fields in order, then only the steps of its two axes.
struct ReadCase {
    const char* name;
    CalcMode mode;
    std::vector<Step> steps;
};
class SpreadSessionReads : public testing::TestWithParam<ReadCase> {};

TEST_P(SpreadSessionReads, TheFieldsInOrderAndTheStepsOfItsAxes) {
    SpreadSession session(US);
    FakeFeed feed;
    feed.mode = GetParam().mode;
    session.recalculate(feed);
    std::vector<std::string> expected{field(Variable::Loan), field(Variable::Rate),
                                      field(Variable::Term), field(Variable::Payment)};
    for (Step s : GetParam().steps)
        expected.push_back(step(s));
    EXPECT_EQ(feed.reads, expected);
    EXPECT_EQ(session.mode(), GetParam().mode);
    EXPECT_TRUE(session.hasSpread());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SpreadSessionReads,
    testing::Values(ReadCase{"Payment", CalcMode::Payment, {Step::Loan, Step::Rate}},
                    ReadCase{"Loan", CalcMode::Loan, {Step::Rate, Step::Payment}},
                    ReadCase{"Rate", CalcMode::Rate, {Step::Loan, Step::Payment}},
                    ReadCase{"Term", CalcMode::Term, {Step::Loan, Step::Payment}}),
    [](const auto& info) { return std::string(info.param.name); });

// A field that is no number stops the reading there and names the field; nothing is kept.
class SpreadSessionUnreadable : public testing::TestWithParam<Variable> {};

TEST_P(SpreadSessionUnreadable, NamesTheFieldAndReadsNoFurther) {
    SpreadSession session(US);
    FakeFeed feed;
    session.recalculate(feed);
    ASSERT_TRUE(session.hasSpread());
    feed.reads.clear();
    feed.cells.clear();
    feed.unreadable = GetParam();
    try {
        session.recalculate(feed);
        FAIL() << "no UnreadableField";
    } catch (const UnreadableField& e) {
        EXPECT_EQ(e.field(), GetParam());
        EXPECT_EQ(e.text(), "abc");
    }
    EXPECT_EQ(feed.reads.back(), field(GetParam()));
    EXPECT_EQ(feed.reads.size(), static_cast<size_t>(GetParam()) + 1);
    EXPECT_TRUE(feed.cells.empty());
    EXPECT_FALSE(session.hasSpread());
    EXPECT_FALSE(session.loanPlanAt(CentreColumn, CentreRow));
}

INSTANTIATE_TEST_SUITE_P(Fields, SpreadSessionUnreadable,
                         testing::Values(Variable::Loan, Variable::Rate, Variable::Term,
                                         Variable::Payment));

TEST(SpreadSession, ATermThatIsNoWholeNumberIsTheTermFieldsFault) {
    SpreadSession session(US);
    FakeFeed feed;
    for (double term : {360.5, 3e9}) {
        feed.fields.term = term;
        try {
            session.recalculate(feed);
            FAIL() << term;
        } catch (const UnreadableField& e) {
            EXPECT_EQ(e.field(), Variable::Term) << term;
        }
    }
    // The term spread does not read the term as months.
    feed.mode = CalcMode::Term;
    EXPECT_NO_THROW(session.recalculate(feed));
}

TEST(SpreadSession, APaymentSpreadsZeroTermBecomesTheDefaultBeforeAnyCell) {
    SpreadSession session(US);
    FakeFeed feed;
    feed.fields.term = 0;
    std::size_t cellsAtBox = 99;
    feed.duringZeroTermBox = [&] { cellsAtBox = feed.cells.size(); };
    session.recalculate(feed);
    EXPECT_EQ(cellsAtBox, 0u);
    EXPECT_EQ(feed.reads[4], "zero term 360");
    EXPECT_EQ(session.inputs().term, 360); // written to the settings file at exit
    EXPECT_EQ(session.request().termMonths, 360);
    EXPECT_EQ(session.request().inputs.term, 360);
    EXPECT_TRUE(session.hasSpread());
}

// A calculation started inside the zero-term box (a field exit while it closes) does not
// change what the outer one computes from.
TEST(SpreadSession, ACalculationInsideTheZeroTermBoxLeavesTheOuterOneItsValues) {
    SpreadSession session(US);
    FakeFeed outer;
    outer.fields.term = 0;
    outer.duringZeroTermBox = [&] {
        FakeFeed inner;
        inner.fields.loan = 50000;
        inner.fields.term = 120;
        session.recalculate(inner);
        EXPECT_EQ(session.request().inputs.loan, 50000);
    };
    session.recalculate(outer);
    EXPECT_EQ(session.request().inputs.loan, 100000);
    EXPECT_EQ(session.request().termMonths, 360);
    EXPECT_EQ(session.table().value[0][CentreRow], 100000);
}

// A rate of -1200 % or less has no payment: the first inner cell fails, after the 19 labels.
TEST(SpreadSession, AMathErrorKeepsTheCellsBeforeItAndNoSpread) {
    SpreadSession session(US);
    FakeFeed feed;
    session.recalculate(feed);
    const SpreadTable before = session.table();
    feed.cells.clear();
    feed.fields.rate = -1200;
    try {
        session.recalculate(feed);
        FAIL() << "no MathError";
    } catch (const MathError& e) {
        EXPECT_EQ(e.column(), 1);
        EXPECT_EQ(e.row(), 1);
    }
    EXPECT_EQ(feed.cells.size(), 19u);
    EXPECT_FALSE(session.hasSpread());
    EXPECT_EQ(session.inputs().rate, -1200); // what was read
    EXPECT_EQ(session.table().text, before.text);
}

TEST(SpreadSession, DiscardLeavesNoCellToStandForAnything) {
    SpreadSession session(US);
    FakeFeed feed;
    EXPECT_FALSE(session.loanPlanAt(CentreColumn, CentreRow)); // before any spread
    session.recalculate(feed);
    EXPECT_TRUE(session.loanPlanAt(CentreColumn, CentreRow));
    session.discard();
    EXPECT_FALSE(session.hasSpread());
    EXPECT_FALSE(session.loanPlanAt(CentreColumn, CentreRow));
}

// What a cell stands for, in each mode, at the centre and away from it; labels stand for
// nothing. Values by hand from the steps: rate step 0.5, loan 1000, payment 75.
struct CellCase {
    const char* name;
    CalcMode mode;
    double term; // the term field
    int column, row;
    std::optional<LoanPlan> expected;
};
class SpreadSessionCells : public testing::TestWithParam<CellCase> {};

TEST_P(SpreadSessionCells, StandsForTheScheduleOfItsValues) {
    const CellCase& c = GetParam();
    SpreadSession session(US);
    FakeFeed feed;
    feed.mode = c.mode;
    feed.fields.term = c.term;
    session.recalculate(feed);
    const std::optional<LoanPlan> got = session.loanPlanAt(c.column, c.row);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got)
        return;
    EXPECT_EQ(got->loan, c.expected->loan);
    EXPECT_EQ(got->rate, c.expected->rate);
    EXPECT_EQ(got->term, c.expected->term);
    EXPECT_EQ(got->extra, 0);
    ASSERT_EQ(got->payment.has_value(), c.expected->payment.has_value());
    if (got->payment) {
        EXPECT_NEAR(*got->payment, *c.expected->payment, 1e-9);
    }
}

const LoanPlan Centre{100000, 8.75, 360, 0, std::nullopt};
INSTANTIATE_TEST_SUITE_P(
    Cells, SpreadSessionCells,
    testing::Values(CellCase{"PaymentCentre", CalcMode::Payment, 360, 4, 6, Centre},
                    CellCase{"PaymentCorner", CalcMode::Payment, 360, 1, 1,
                             LoanPlan{95000, 7.25, 360, 0, std::nullopt}},
                    // The term the spread used, not the 0 that was typed.
                    CellCase{"PaymentZeroTerm", CalcMode::Payment, 0, 4, 6, Centre},
                    CellCase{"PaymentColumnLabel", CalcMode::Payment, 360, 4, 0, std::nullopt},
                    CellCase{"PaymentRowLabel", CalcMode::Payment, 360, 0, 6, std::nullopt},
                    CellCase{"OutsideTheTable", CalcMode::Payment, 360, 8, 6, std::nullopt},
                    CellCase{"LoanRowAbove", CalcMode::Loan, 360, 4, 5,
                             LoanPlan{std::round(100 * static_cast<double>(reference::presentValue(
                                                           360, reference::Quad(8.75), 711.7))) /
                                          100,
                                      8.75, 360, 0, 711.7}},
                    CellCase{"TermCentre", CalcMode::Term, 360, 4, 6,
                             LoanPlan{100000, 8.75, 361, 0, 786.7}}),
    [](const auto& info) { return std::string(info.param.name); });

// The compounding is read with the fields at each calculation and goes with the table: its
// request, the cells worked out at its periodic rate, and the loan of a cell. The example loan
// is 500,000 at 5 % over 300 months (2,908.02 a month compounded semi-annually); a rate spread
// for that payment gives back the nominal rate of each compounding. Expectations in quadruple
// precision from the periodic rate j = (1 + R / (100 c))^(c / 12) - 1 (continuously
// e^(R / 1200) - 1) and its inverse.
struct CompoundedFeed : FakeFeed {
    Compounding picked = Compounding::Payment;
    Compounding compounding() const override { return picked; }
};

struct CompoundingCase {
    const char* name;
    Compounding compounding;
    std::optional<int> perYear; // c; none: continuously
};
class SpreadSessionCompounding : public testing::TestWithParam<CompoundingCase> {};

TEST_P(SpreadSessionCompounding, TheTableItsRequestAndItsCellsTakeIt) {
    using reference::Quad;
    const CompoundingCase& c = GetParam();
    const auto periodic = [&](Quad percent) {
        const Quad r = percent / 100;
        return c.perYear ? expm1q(Quad(*c.perYear) / 12 * log1pq(r / *c.perYear)) : expm1q(r / 12);
    };
    const auto nominal = [&](Quad j) {
        return c.perYear ? 100 * Quad(*c.perYear) * expm1q(Quad(12) / *c.perYear * log1pq(j))
                         : 1200 * log1pq(j);
    };
    SpreadSession session(US);
    CompoundedFeed feed;
    feed.picked = c.compounding;
    feed.fields = {500000, 5, 300, 2908.02};
    session.recalculate(feed);
    ASSERT_TRUE(session.hasSpread());
    EXPECT_EQ(session.compounding(), c.compounding);
    EXPECT_EQ(session.request().compounding, c.compounding);
    const double payment = static_cast<double>(reference::payment(300, 500000, periodic(Quad(5))));
    EXPECT_NEAR(session.table().value[CentreColumn][CentreRow], payment, 1e-8);
    // Row 1: 495,000 at column 1's 3.5 %.
    EXPECT_NEAR(session.table().value[1][1],
                static_cast<double>(reference::payment(300, 495000, periodic(Quad(3.5)))), 1e-8);
    const std::optional<LoanPlan> plan = session.loanPlanAt(CentreColumn, CentreRow);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->compounding, c.compounding);

    feed.mode = CalcMode::Rate;
    session.recalculate(feed);
    const Quad j = reference::monthlyRate(300, 500000, Quad(2908.02));
    EXPECT_NEAR(session.table().value[CentreColumn][CentreRow], static_cast<double>(nominal(j)),
                1e-9);
    ASSERT_TRUE(session.loanPlanAt(CentreColumn, CentreRow));
    EXPECT_EQ(session.loanPlanAt(CentreColumn, CentreRow)->compounding, c.compounding);

    // The next calculation reads it afresh.
    feed.picked = c.compounding == Compounding::Daily ? Compounding::Payment : Compounding::Daily;
    session.recalculate(feed);
    EXPECT_EQ(session.request().compounding, feed.picked);
}

INSTANTIATE_TEST_SUITE_P(
    Compoundings, SpreadSessionCompounding,
    testing::Values(CompoundingCase{"AtEachPayment", Compounding::Payment, 12},
                    CompoundingCase{"Monthly", Compounding::Monthly, 12},
                    CompoundingCase{"SemiAnnually", Compounding::SemiAnnually, 2},
                    CompoundingCase{"Quarterly", Compounding::Quarterly, 4},
                    CompoundingCase{"Annually", Compounding::Annually, 1},
                    CompoundingCase{"Daily", Compounding::Daily, 365},
                    CompoundingCase{"Continuous", Compounding::Continuous, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The worked example as published, against a fault in the expectations above.
TEST(SpreadSession, SemiAnnualCompoundingGivesThePublishedPayment) {
    SpreadSession session(US);
    CompoundedFeed feed;
    feed.picked = Compounding::SemiAnnually;
    feed.fields = {500000, 5, 300, 0};
    session.recalculate(feed);
    EXPECT_EQ(session.table().text[CentreColumn][CentreRow], " $2,908.02");
    feed.picked = Compounding::Monthly;
    session.recalculate(feed);
    EXPECT_EQ(session.table().text[CentreColumn][CentreRow], " $2,922.95");
}

} // namespace
} // namespace tarnwick
