// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/loancomparison.h"

#include "services/calctexts.h"
#include "services/loanterms.h"
#include "services/scheduledates.h"

#include <QLocale>

#include <cmath>

namespace tarnwick {

namespace {

using namespace scheduletexts;

// The captions of calc/loan_comparison.h's ComparisonRow, in the enum's order.
constexpr const char* RowCaptions[] = {
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Name"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Loan amount"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Annual rate"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Compounding"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Term"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Payment"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "APR"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Effective rate"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Points and fees"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Total paid"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Total interest"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Paid off"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Interest after 1 year"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Interest after 5 years"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Interest after 10 years"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Balance after 1 year"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Balance after 5 years"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Balance after 10 years"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Break-even with the first"),
};
static_assert(std::size(RowCaptions) == AllComparisonRows.size());
// The same texts as the library's, which tarnwick-spread prints.
constexpr bool SameCaptions() {
    for (std::size_t i = 0; i < std::size(RowCaptions); ++i)
        if (std::string_view(RowCaptions[i]) != ComparisonRowCaptions[i])
            return false;
    return true;
}
static_assert(SameCaptions());

ComparisonCell amountCell(CentsTotal cents, const RegionalSettings& rs) {
    return {money(cents, rs), CentsNumber(static_cast<std::int64_t>(cents))};
}

// A rate in percent to three decimals, and its number rounded as the text is.
ComparisonCell percentCell(double percent, const RegionalSettings& rs) {
    return {QString::fromStdString(FormatFixed(percent, 15, 3, rs)) + QLatin1Char('%'),
            PercentNumber(percent, 3)};
}

ComparisonCell cellOf(ComparisonRow row, const QString& name, const Schedule& s,
                      const ComparedLoan& c, const RegionalSettings& rs) {
    const std::size_t y1 = 0, y5 = 1, y10 = 2;
    const QLocale locale;
    switch (row) {
    case ComparisonRow::Name:
        return {name, std::nullopt};
    case ComparisonRow::Loan:
        return amountCell(s.loan, rs);
    case ComparisonRow::Rate:
        return percentCell(s.plan.rate, rs);
    case ComparisonRow::Compounding:
        return {compoundingCaption(s.plan.compounding), std::nullopt};
    case ComparisonRow::Term:
        return {monthsText(s.term), WholeNumber(s.term)};
    case ComparisonRow::Payment: {
        ComparisonCell cell = amountCell(s.payment, rs);
        if (s.plan.frequency != PaymentFrequency::Monthly)
            // "$366.16 biweekly": a payment is weighed with how often it is due.
            cell.text = CalcTexts::tr("%1, %2").arg(cell.text, frequencyCaption(s.plan.frequency));
        return cell;
    }
    case ComparisonRow::Apr:
        if (!c.cost.apr.apr)
            return {CalcTexts::tr("none"), std::nullopt};
        return percentCell(*c.cost.apr.apr, rs);
    case ComparisonRow::EffectiveRate:
        return percentCell(static_cast<double>(c.effectiveRate), rs);
    case ComparisonRow::PointsAndFees:
        return amountCell(c.costAtClosing, rs);
    case ComparisonRow::TotalPaid:
        return amountCell(s.totalPaid, rs);
    case ComparisonRow::TotalInterest:
        return amountCell(s.totalInterest, rs);
    case ComparisonRow::LastPayment:
        if (c.lastPayment)
            return {locale.toString(toQDate(*c.lastPayment), QStringLiteral("MMMM yyyy")),
                    DateNumber(*c.lastPayment)};
        return {periodsText(c.periods, s.plan.frequency), WholeNumber(c.periods)};
    case ComparisonRow::InterestAfter1Year:
        return amountCell(c.interestAfterYears[y1], rs);
    case ComparisonRow::InterestAfter5Years:
        return amountCell(c.interestAfterYears[y5], rs);
    case ComparisonRow::InterestAfter10Years:
        return amountCell(c.interestAfterYears[y10], rs);
    case ComparisonRow::BalanceAfter1Year:
        return amountCell(c.balanceAfterYears[y1], rs);
    case ComparisonRow::BalanceAfter5Years:
        return amountCell(c.balanceAfterYears[y5], rs);
    case ComparisonRow::BalanceAfter10Years:
        return amountCell(c.balanceAfterYears[y10], rs);
    case ComparisonRow::BreakEven:
        if (!c.breakEven)
            return {CalcTexts::tr("never"), std::nullopt};
        if (c.breakEven->date)
            return {
                CalcTexts::tr("payment %1 (%2)")
                    .arg(c.breakEven->payment)
                    .arg(locale.toString(toQDate(*c.breakEven->date), QStringLiteral("MMMM yyyy"))),
                WholeNumber(c.breakEven->payment)};
        return {CalcTexts::tr("payment %1").arg(c.breakEven->payment),
                WholeNumber(c.breakEven->payment)};
    }
    return {};
}

} // namespace

QString MarkedText(const ComparisonCell& cell) {
    return cell.best ? CalcTexts::tr("%1 (best)").arg(cell.text) : cell.text;
}

std::vector<ComparisonTableRow> ComparisonTable(std::span<const QString> names,
                                                std::span<const Schedule> loans,
                                                const RegionalSettings& rs) {
    const std::vector<ComparedLoan> compared = CompareLoans(loans);
    std::vector<ComparisonTableRow> table;
    for (ComparisonRow row : AllComparisonRows) {
        ComparisonTableRow line{row, CalcTexts::tr(RowCaptions[static_cast<int>(row)]), {}};
        const std::vector<bool> best = BestOfRow(row, loans, compared);
        for (std::size_t i = 0; i < loans.size(); ++i) {
            ComparisonCell cell =
                i == 0 && row == ComparisonRow::BreakEven
                    ? ComparisonCell{CalcTexts::tr("compared against"), std::nullopt}
                    : cellOf(row, i < names.size() ? names[i] : QString(), loans[i], compared[i],
                             rs);
            cell.best = best[i];
            line.cells.push_back(std::move(cell));
        }
        table.push_back(std::move(line));
    }
    return table;
}

} // namespace tarnwick
