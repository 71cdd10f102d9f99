// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/modes.h"

namespace tarnwick {
namespace {

// The sample grid's texts are fixed, the same in every locale; the leading blanks are part of
// them.
constexpr std::array<std::string_view, 11> SampleLoans{
    " $95,000",  " $96,000",  " $97,000",  " $98,000",  " $99,000", " $100,000",
    " $101,000", " $102,000", " $103,000", " $104,000", " $105,000"};
// Column labels of the Payment mode's sample, quarter-point steps from 8.00% to 9.50%. The length
// of 7 is part of the type that sampleColumns points to, so an array of another length does not
// compile there.
constexpr std::array<std::string_view, 7> SampleRatesAcross{"8.00%", "8.25%", "8.50%", "8.75%",
                                                            "9.00%", "9.25%", "9.50%"};
// Row labels of the Loan mode's sample. Rates below ten carry a leading blank, which makes each
// text six characters long, like "10.00%".
constexpr std::array<std::string_view, 11> SampleRatesDown{" 7.50%", " 7.75%", " 8.00%", " 8.25%",
                                                           " 8.50%", " 8.75%", " 9.00%", " 9.25%",
                                                           " 9.50%", " 9.75%", "10.00%"};
// Shared by the Loan, Rate and Term samples, so a change here shows in all three.
constexpr std::array<std::string_view, 7> SamplePayments{"$650.00", "$700.00", "$750.00", "$800.00",
                                                         "$850.00", "$900.00", "$950.00"};

using V = Variable;

// The four axes the modes are built of, with their labels' formats.
constexpr SpreadAxis RatesAcross{V::Rate, Step::Rate, {"  ", NumberStyle::General, 5, 0, "%"}};
// The columns of the Rate and Term modes.
constexpr SpreadAxis PaymentsAcross{
    V::Payment, Step::Payment, {"  ", NumberStyle::Currency, 5, 2, ""}};
// The rows of every mode but Loan; 0 decimals, where the payment axes have 2.
constexpr SpreadAxis LoansDown{V::Loan, Step::Loan, {" ", NumberStyle::Currency, 10, 0, ""}};
// Steps the same variable by the same step as PaymentsAcross, but its labels take one leading
// blank and precision 10 instead of 5. Only the Loan mode uses it.
constexpr SpreadAxis PaymentsDown{
    V::Payment, Step::Payment, {" ", NumberStyle::Currency, 10, 2, ""}};

// The rows must stand in the order of CalcMode's values, because ModeInfoFor indexes by the value
// and does not compare .mode. Within a row the lists agree with each other: solved is the last of
// fieldRows and is absent from chartHeader and resetOrder, and stepGroups begins with the step of
// the rows, then that of the columns. An initializer left out would compile and leave its member
// zero or null.
constexpr ModeInfo Modes[4] = {
    {
        .mode = CalcMode::Payment,
        .name = "payment",
        .caption = "PMT (P && I)",
        .corner = " Loan / Rate",
        .columns = RatesAcross,
        .rows = LoansDown,
        .cell = {" ", NumberStyle::Currency, 10, 2, ""},
        .solved = V::Payment,
        .solvedName = "Payment Amounts",
        .chartTitle = "Chart of Monthly Payments",
        .chartHeader = {V::Loan, V::Rate, V::Term},
        .readsTerm = true,
        .zeroTermBecomesDefault = true,
        .fieldRows = {V::Loan, V::Term, V::Rate, V::Payment},
        .stepGroups = {Step::Loan, Step::Rate, Step::Payment},
        .resetOrder = {V::Loan, V::Rate, V::Term},
        .sampleColumns = &SampleRatesAcross,
        .sampleRows = &SampleLoans,
    },
    {
        .mode = CalcMode::Loan,
        .name = "loan",
        .caption = "Loans",
        .corner = " Pmt / Rate",
        .columns = RatesAcross,
        .rows = PaymentsDown,
        .cell = {" ", NumberStyle::Currency, 10, 0, ""},
        .solved = V::Loan,
        .solvedName = "Loan Amounts",
        .chartTitle = "Chart of Loan Amounts",
        .chartHeader = {V::Term, V::Rate, V::Payment},
        .readsTerm = true,
        .zeroTermBecomesDefault = false,
        .fieldRows = {V::Payment, V::Term, V::Rate, V::Loan},
        .stepGroups = {Step::Payment, Step::Rate, Step::Loan},
        .resetOrder = {V::Payment, V::Rate, V::Term},
        // This sample has payments across and rates down, the other way round from the axes.
        .sampleColumns = &SamplePayments,
        .sampleRows = &SampleRatesDown,
    },
    {
        .mode = CalcMode::Rate,
        .name = "rate",
        .caption = "Rates",
        .corner = " Loan / Pmt",
        .columns = PaymentsAcross,
        .rows = LoansDown,
        .cell = {" ", NumberStyle::Fixed, 5, 3, "%"},
        .solved = V::Rate,
        .solvedName = "Interest Rates",
        .chartTitle = "Chart of Interest Rates",
        .chartHeader = {V::Loan, V::Payment, V::Term},
        .readsTerm = true,
        .zeroTermBecomesDefault = false,
        .fieldRows = {V::Loan, V::Term, V::Payment, V::Rate},
        .stepGroups = {Step::Loan, Step::Payment, Step::Rate},
        .resetOrder = {V::Term, V::Loan, V::Payment},
        .sampleColumns = &SamplePayments,
        .sampleRows = &SampleLoans,
    },
    {
        .mode = CalcMode::Term,
        .name = "term",
        .caption = "Term (months)",
        .corner = " Loan / Pmt",
        .columns = PaymentsAcross,
        .rows = LoansDown,
        .cell = {" ", NumberStyle::Fixed, 5, 2, ""},
        .solved = V::Term,
        .solvedName = "Term in Months",
        .chartTitle = "Chart of Terms in Months",
        .chartHeader = {V::Loan, V::Rate, V::Payment},
        .readsTerm = false,
        .zeroTermBecomesDefault = false,
        .fieldRows = {V::Loan, V::Rate, V::Payment, V::Term},
        .stepGroups = {Step::Loan, Step::Payment, Step::Rate},
        .resetOrder = {V::Rate, V::Loan, V::Payment},
        .sampleColumns = &SamplePayments,
        .sampleRows = &SampleLoans,
    },
};

} // namespace

// The pointer refers to the constant table, so it stays valid for the whole run and the caller
// does not own it.
const ModeInfo* ModeInfoFor(CalcMode mode) {
    // CalcMode has int as its fixed underlying type, so a cast can give it any int; hence the test
    // of both bounds: 2 gives the Rate row, -1 and 4 give nullptr.
    const int i = static_cast<int>(mode);
    return i >= 0 && i < 4 ? &Modes[i] : nullptr;
}

// The match is exact and case-sensitive: "rate" gives CalcMode::Rate, while "Rate" or an empty
// name gives nullopt.
std::optional<CalcMode> ModeNamed(std::string_view name) {
    for (const ModeInfo& m : Modes)
        if (m.name == name)
            return m.mode;
    return std::nullopt;
}

// v must be one of the four enumerators, as it is used as an index without a range check. The
// returned view points to a string literal and so outlives the local array.
std::string_view VariableCaption(Variable v) {
    // In the order of Variable, so Term (2) gives "Months" and Payment (3) gives "PMT".
    constexpr std::string_view captions[4] = {"Loan", "Rate", "Months", "PMT"};
    return captions[static_cast<int>(v)];
}

std::string_view StepCaption(Step s) {
    // In the order of Step, which numbers differently from Variable: Payment is 2 here but 3
    // there, so the two enums' values cannot be interchanged.
    constexpr std::string_view captions[3] = {
        "Increment Loan Amounts By", "Increment Interest Rates By", "Increment Payments By"};
    return captions[static_cast<int>(s)];
}

} // namespace tarnwick
