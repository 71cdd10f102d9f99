// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A loan's terms as texts: what the schedule window shows of a schedule and the plan it was
// built from, and what the printed schedule's title band prints, made in one place from that
// one value (never read back from a widget). Also the texts they are made of: amounts and spans of
// months, under the loan maths' translation context (calctexts.h).

#include "calc/compounding.h"
#include "calc/format.h"
#include "calc/loan_cost.h"
#include "calc/schedule.h"
#include "calc/schedule_writers.h"
#include "services/calctexts.h"
#include "services/scheduledates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <vector>

namespace tarnwick {

namespace scheduletexts {

inline QString money(CentsTotal cents, const RegionalSettings& rs) {
    return QString::fromStdString(ScheduleCurrency(cents, rs));
}

// What a count counts, with its texts for one and for more.
enum class Unit { Month, Year, Payment };
inline constexpr const char* UnitTexts[][2] = {
    {QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "1 month"),
     QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "%1 months")},
    {QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "1 year"),
     QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "%1 years")},
    {QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "1 payment"),
     QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "%1 payments")},
};

// 26, Unit::Payment -> "26 payments"
inline QString count(std::int64_t n, Unit unit) {
    const auto& texts = UnitTexts[static_cast<int>(unit)];
    return n == 1 ? CalcTexts::tr(texts[0]) : CalcTexts::tr(texts[1]).arg(n);
}

// 361 -> "361 months (30 years 1 month)"
inline QString monthsText(std::int64_t months) {
    const QString text = count(months, Unit::Month);
    const std::int64_t years = months / 12, rest = months % 12;
    if (years == 0)
        return text;
    QString span = count(years, Unit::Year);
    if (rest)
        span += QLatin1Char(' ') + count(rest, Unit::Month);
    return text + QStringLiteral(" (") + span + QLatin1Char(')');
}

// The number of payments: months when they are monthly, else "26 payments".
inline QString periodsText(std::int64_t periods, PaymentFrequency frequency) {
    return frequency == PaymentFrequency::Monthly ? monthsText(periods)
                                                  : count(periods, Unit::Payment);
}

} // namespace scheduletexts

// The terms in the order they are printed.
enum class LoanTerm {
    Loan,
    Rate,
    Term,
    Frequency,
    Compounding,
    EffectiveRate,
    Apr,
    AmountFinanced,
    Payment,
    Extra,
    FirstPayment,
    PaidOff,
    Payments,
    TotalInterest,
    FinanceCharge
};

struct LoanTermText {
    LoanTerm term;
    QString caption; // "Loan amount:"
    QString value;   // "$100,000.00"
};

// The effective annual rate of the plan's rate as it is compounded, to three decimals:
// 8.75 % compounded monthly -> "9.110%" (1.0072916...^12 - 1 = 9.1095... %).
inline QString EffectiveRateText(const LoanPlan& plan, const RegionalSettings& rs) {
    const long double effective =
        EffectiveAnnualRate(plan.rate, PaymentsPerYear(plan.frequency), plan.compounding);
    return QString::fromStdString(FormatFixed(static_cast<double>(effective), 15, 3, rs)) + '%';
}

// The APR to two decimals, "9.69 %", or "no APR" and why: "no APR: The points and fees take
// the whole loan, so nothing is financed."
inline QString AprText(const AprResult& apr, const RegionalSettings& rs) {
    if (!apr.apr)
        return CalcTexts::tr("no APR: %1").arg(calcText(apr.reason));
    return QString::fromStdString(FormatFixed(*apr.apr, 18, 2, rs)) + QStringLiteral(" %");
}

// Every term of a schedule and its plan, captioned. The amounts are the schedule's cents (the
// loan it repays, its regular payment without the extra one) in the regional currency format,
// the plan's rate as typed and its effective annual rate to three decimals, the dates in the user's
// locale. The schedule of {100000, 8.75, 360, first payment 2025-07-01}, United States format:
//   Loan amount: $100,000.00         Annual rate: 8.750%     Term: 360 months (30 years)
//   Payment frequency: Monthly       Compounding: With each payment
//   Effective rate: 9.110%           APR: 8.75 %             Amount financed: $100,000.00
//   Monthly payment: $786.70 ("Regular payment:" otherwise)  Extra payment: $0.00
//   First payment: Tuesday, July 1, 2025                     Paid off: June 2055
//   Payments: 360 months (30 years)  Total interest: $183,212.97
//   Finance charge: $183,212.97
// The APR, the amount financed and the finance charge are those of calc/loan_cost.h: with 2
// points and 5,000 of fees on 100,000 at 8 % over 360 months, "8.78 %", "$93,000.00" and
// "$171,160.47". A plan without a first payment has empty date texts. cost is the schedule's
// (CostOf), for a caller that has it already.
inline std::vector<LoanTermText> LoanTermTexts(const Schedule& schedule, const LoanCost& cost,
                                               const RegionalSettings& rs) {
    using namespace scheduletexts;
    static constexpr const char* Captions[] = {
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Loan amount:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Annual rate:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Term:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Payment frequency:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Compounding:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Effective rate:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "APR:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Amount financed:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Monthly payment:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Extra payment:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "First payment:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Paid off:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Payments:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Total interest:"),
        QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Finance charge:")};
    const LoanPlan& plan = schedule.plan;
    const QLocale locale;
    const ScheduleRow* last = schedule.rows.empty() ? nullptr : &schedule.rows.back();
    std::vector<LoanTermText> terms;
    terms.reserve(std::size(Captions));
    const auto add = [&](LoanTerm term, const QString& value) {
        terms.push_back({term, CalcTexts::tr(Captions[int(term)]), value});
    };
    add(LoanTerm::Loan, money(schedule.loan, rs));
    add(LoanTerm::Rate, QString::fromStdString(FormatFixed(plan.rate, 15, 3, rs)) + '%');
    add(LoanTerm::Term, monthsText(schedule.term));
    add(LoanTerm::Frequency, frequencyCaption(plan.frequency));
    add(LoanTerm::Compounding, compoundingCaption(plan.compounding));
    add(LoanTerm::EffectiveRate, EffectiveRateText(plan, rs));
    add(LoanTerm::Apr, AprText(cost.apr, rs));
    add(LoanTerm::AmountFinanced, money(cost.amountFinanced, rs));
    add(LoanTerm::Payment, money(schedule.payment, rs));
    if (plan.frequency != PaymentFrequency::Monthly)
        terms.back().caption = CalcTexts::tr("Regular payment:");
    add(LoanTerm::Extra, money(schedule.extra, rs));
    add(LoanTerm::FirstPayment,
        plan.firstPayment ? locale.toString(toQDate(*plan.firstPayment), QLocale::LongFormat)
                          : QString());
    add(LoanTerm::PaidOff, last && last->date
                               ? locale.toString(toQDate(*last->date), QStringLiteral("MMMM yyyy"))
                               : QString());
    add(LoanTerm::Payments,
        periodsText(static_cast<std::int64_t>(schedule.rows.size()), plan.frequency));
    add(LoanTerm::TotalInterest, money(schedule.totalInterest, rs));
    add(LoanTerm::FinanceCharge, money(cost.financeCharge, rs));
    return terms;
}

inline std::vector<LoanTermText> LoanTermTexts(const Schedule& schedule,
                                               const RegionalSettings& rs) {
    return LoanTermTexts(schedule, CostOf(schedule), rs);
}

// The value of one term of LoanTermTexts' list.
inline QString LoanTermValue(const std::vector<LoanTermText>& terms, LoanTerm term) {
    return terms.at(static_cast<std::size_t>(term)).value;
}

// What an extra payment saves, said after "Extra payment saves:" and in the printed note:
//   122 months and 72,330.29 -> "122 months (10 years 2 months) sooner, $72,330.29 less interest"
inline QString SavingsText(const ScheduleSavings& saved, PaymentFrequency frequency,
                           const RegionalSettings& rs) {
    using namespace scheduletexts;
    return CalcTexts::tr("%1 sooner, %2 less interest")
        .arg(periodsText(saved.months, frequency), money(saved.interest, rs));
}

// The printed schedule's note under the totals: "The extra payment saves 122 months (10 years
// 2 months) sooner, $72,330.29 less interest."
inline QString SavingsNote(const ScheduleSavings& saved, PaymentFrequency frequency,
                           const RegionalSettings& rs) {
    return CalcTexts::tr("The extra payment saves %1.").arg(SavingsText(saved, frequency, rs));
}

} // namespace tarnwick
