#include "calc/modes.h"

namespace tarnwick {
namespace {

// The sample grid's texts are fixed, the same in every locale; the leading blanks are part of
// them.
constexpr std::array<std::string_view, 11> SampleLoans{
    " $95,000",  " $96,000",  " $97,000",  " $98,000",  " $99,000", " $100,000",
    " $101,000", " $102,000", " $103,000", " $104,000", " $105,000"};
constexpr std::array<std::string_view, 7> SampleRatesAcross{"8.00%", "8.25%", "8.50%", "8.75%",
                                                            "9.00%", "9.25%", "9.50%"};
constexpr std::array<std::string_view, 11> SampleRatesDown{
    " 7.50%", " 7.75%", " 8.00%", " 8.25%", " 8.50%", " 8.75%",
    " 9.00%", " 9.25%", " 9.50%", " 9.75%", "10.00%"};
constexpr std::array<std::string_view, 7> SamplePayments{"$650.00", "$700.00", "$750.00", "$800.00",
                                                         "$850.00", "$900.00", "$950.00"};

constexpr TextFormat RateLabel{"  ", NumberStyle::General, 5, 0, "%"};
constexpr TextFormat PaymentLabel{"  ", NumberStyle::Currency, 5, 2, ""};
constexpr TextFormat WholeAmountLabel{" ", NumberStyle::Currency, 10, 0, ""};
constexpr TextFormat AmountLabel{" ", NumberStyle::Currency, 10, 2, ""};

using V = Variable;
constexpr ModeInfo Modes[4] = {
    {CalcMode::Payment, "payment", "PMT (P && I)", " Loan / Rate", V::Interest, Step::Rate, V::Loan,
     Step::Loan, RateLabel, WholeAmountLabel, {" ", NumberStyle::Currency, 10, 2, ""}, V::Payment,
     "Payment Amounts", true, true, {V::Loan, V::Term, V::Interest, V::Payment},
     {Step::Loan, Step::Rate, Step::Payment}, {V::Loan, V::Interest, V::Term}, &SampleRatesAcross,
     &SampleLoans},
    {CalcMode::Loan, "loan", "Loans", " Pmt / Rate", V::Interest, Step::Rate, V::Payment,
     Step::Payment, RateLabel, AmountLabel, {" ", NumberStyle::Currency, 10, 0, ""}, V::Loan,
     "Loan Amounts", true, false, {V::Payment, V::Term, V::Interest, V::Loan},
     {Step::Payment, Step::Rate, Step::Loan}, {V::Payment, V::Interest, V::Term},
     &SampleRatesAcross, &SampleRatesDown},
    {CalcMode::Rate, "rate", "Rates", " Loan / Pmt", V::Payment, Step::Payment, V::Loan, Step::Loan,
     PaymentLabel, WholeAmountLabel, {" ", NumberStyle::Fixed, 5, 3, "%"}, V::Interest,
     "Interest Rates", true, false, {V::Loan, V::Term, V::Payment, V::Interest},
     {Step::Loan, Step::Payment, Step::Rate}, {V::Term, V::Loan, V::Payment}, &SamplePayments,
     &SampleLoans},
    {CalcMode::Term, "term", "Term (months)", " Loan / Pmt", V::Payment, Step::Payment, V::Loan,
     Step::Loan, PaymentLabel, WholeAmountLabel, {" ", NumberStyle::Fixed, 5, 2, ""}, V::Term,
     "Term in Months", false, false, {V::Loan, V::Interest, V::Payment, V::Term},
     {Step::Loan, Step::Payment, Step::Rate}, {V::Interest, V::Loan, V::Payment}, &SamplePayments,
     &SampleLoans},
};

} // namespace

const ModeInfo* ModeInfoFor(CalcMode mode) {
    const int i = static_cast<int>(mode);
    return i >= 0 && i < 4 ? &Modes[i] : nullptr;
}

std::optional<CalcMode> ModeNamed(std::string_view name) {
    for (const ModeInfo& m : Modes)
        if (m.name == name)
            return m.mode;
    return std::nullopt;
}

std::string_view VariableCaption(Variable v) {
    constexpr std::string_view captions[4] = {"Loan", "Rate", "Months", "PMT"};
    return captions[static_cast<int>(v)];
}

std::string_view StepCaption(Step s) {
    constexpr std::string_view captions[3] = {"Increment Loan Amounts By",
                                              "Increment Interest Rates By",
                                              "Increment Payments By"};
    return captions[static_cast<int>(s)];
}

} // namespace tarnwick
