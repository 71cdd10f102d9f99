// SPDX-License-Identifier: GPL-3.0-or-later
// The mode table: each row against what the mode means, so that a slip in one column of the
// table (a swapped field, a step that is not read) shows here rather than in the window.

#include "calc/modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tarnwick;

namespace {

struct ModeCase {
    CalcMode mode;
    const char* name;
    Variable solved;
    Variable hiddenField; // the entry the mode does not read is the one it solves for
    Step unreadStep;      // the step of the axis the mode does not have
    Variable top, middle, bottom;
    const char* corner;
};

class ModeTable : public testing::TestWithParam<ModeCase> {};

TEST_P(ModeTable, RowSaysWhatTheModeMeans) {
    const ModeCase& k = GetParam();
    const ModeInfo* m = ModeInfoFor(k.mode);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode, k.mode);
    EXPECT_EQ(m->name, k.name);
    EXPECT_EQ(m->corner, k.corner);
    EXPECT_EQ(m->solved, k.solved);
    EXPECT_EQ(m->fieldRows[0], k.top);
    EXPECT_EQ(m->fieldRows[1], k.middle);
    EXPECT_EQ(m->fieldRows[2], k.bottom);
    EXPECT_EQ(m->fieldRows[3], k.hiddenField);
    EXPECT_EQ(m->topField(), k.top);
    // The axes step two variables the mode reads, by their own steps.
    EXPECT_NE(m->columns.variable, m->solved);
    EXPECT_NE(m->rows.variable, m->solved);
    EXPECT_FALSE(m->readsStep(k.unreadStep));
    EXPECT_EQ(m->stepGroups[2], k.unreadStep);
    EXPECT_TRUE(m->readsStep(m->stepGroups[0]) && m->readsStep(m->stepGroups[1]));
    // A math error resets exactly the three fields the mode reads.
    for (Variable v : m->resetOrder)
        EXPECT_NE(v, k.hiddenField);
    EXPECT_TRUE(
        std::is_permutation(m->resetOrder.begin(), m->resetOrder.end(), m->fieldRows.begin()));
    EXPECT_EQ(m->readsTerm, k.solved != Variable::Term);
    EXPECT_EQ(ModeNamed(k.name), k.mode);
    EXPECT_EQ(m->sampleColumns->size(), 7u);
    EXPECT_EQ(m->sampleRows->size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTable,
    testing::Values(ModeCase{CalcMode::Payment, "payment", Variable::Payment, Variable::Payment,
                             Step::Payment, Variable::Loan, Variable::Term, Variable::Rate,
                             " Loan / Rate"},
                    ModeCase{CalcMode::Loan, "loan", Variable::Loan, Variable::Loan, Step::Loan,
                             Variable::Payment, Variable::Term, Variable::Rate, " Pmt / Rate"},
                    ModeCase{CalcMode::Rate, "rate", Variable::Rate, Variable::Rate, Step::Rate,
                             Variable::Loan, Variable::Term, Variable::Payment, " Loan / Pmt"},
                    ModeCase{CalcMode::Term, "term", Variable::Term, Variable::Term, Step::Rate,
                             Variable::Loan, Variable::Rate, Variable::Payment, " Loan / Pmt"}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(ModeTable, UnknownModesAndNames) {
    for (int mode : {-1, 4})
        EXPECT_EQ(ModeInfoFor(static_cast<CalcMode>(mode)), nullptr) << mode;
    for (const char* name : {"", "Payment", "pmt", "terms"})
        EXPECT_FALSE(ModeNamed(name).has_value()) << name;
}

} // namespace
