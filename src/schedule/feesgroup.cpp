// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/feesgroup.h"

#include "calc/errors.h"
#include "calc/loan_cost.h"
#include "platform/currencyedit.h"
#include "platform/decimaledit.h"
#include "schedule/scheduletexts.h"
#include "schedule/valuelabels.h"
#include "services/scheduledates.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

namespace tarnwick {

using namespace scheduletexts;

// Takes in a loan's points, fees and advance date, and shows the cost terms worked out elsewhere.
// setPlan() fills the fields from a plan, a finished edit emits edited(), and applyTo() writes the
// costs back into a plan. Two values are kept beside the fields: points_, the last readable number
// of points, and advanceGiven_, which tells a picked date from a default one that is merely shown.
// hasCosts() reads both to decide whether the group may be hidden. CostTerms is separate: addTo()
// places its labels in the caller's forms and show() fills them.
FeesGroup::FeesGroup(const RegionalSettings& rs, QWidget* parent) : QGroupBox(tr("Fees"), parent) {
    setObjectName(QStringLiteral("feesGroup"));
    // A child of the parent and not of the group, since it would otherwise disappear with the
    // group it has to open.
    toggle_ = new QPushButton(tr("&Fees…"), parent);
    toggle_->setObjectName(QStringLiteral("feesButton"));
    toggle_->setCheckable(true);
    toggle_->setToolTip(tr("Points and fees of the loan, and the day it is paid out: what its "
                           "APR is worked out from."));

    pointsField_ = new DecimalEdit(this);
    pointsField_->setObjectName(QStringLiteral("pointsField"));
    pointsField_->setRegionalSettings(rs);
    pointsField_->setDecimals(3);
    pointsField_->setValue(0);
    pointsField_->setToolTip(tr("Paid at closing, in percent of the loan: 1 point is 1 %."));
    feesField_ = new CurrencyEdit(this);
    feesField_->setObjectName(QStringLiteral("feesField"));
    feesField_->setRegionalSettings(rs);
    feesField_->setToolTip(tr("Paid at closing, out of the loan."));
    financedFeesField_ = new CurrencyEdit(this);
    financedFeesField_->setObjectName(QStringLiteral("financedFeesField"));
    financedFeesField_->setRegionalSettings(rs);
    financedFeesField_->setToolTip(tr("Added to the loan: repaid with it, with interest."));
    advanceDateField_ = new QDateEdit(this);
    advanceDateField_->setObjectName(QStringLiteral("advanceDateField"));
    advanceDateField_->setDisplayFormat(
        advanceDateField_->locale().dateFormat(QLocale::LongFormat));
    advanceDateField_->setToolTip(tr("The day the loan is paid out; by default one payment "
                                     "period before the first payment."));
    auto* form = new QFormLayout(this);
    addRow(form, tr("Poi&nts:"), pointsField_);
    addRow(form, tr("Fees at closin&g:"), feesField_);
    addRow(form, tr("F&inanced fees:"), financedFeesField_);
    addRow(form, tr("Advance &date:"), advanceDateField_);
    // Hidden to match the toggle button, which starts unchecked.
    setVisible(false);

    connect(toggle_, &QPushButton::toggled, this, [this](bool open) {
        if (!open && hasCosts()) {
            // Checking the button again runs this handler a second time with open true, which
            // shows the group; the outer call then returns before it can hide it.
            toggle_->setChecked(true);
            return;
        }
        setVisible(open);
    });
    connect(pointsField_, &DecimalEdit::exited, this, [this] {
        try {
            // value() throws on a text that is no number. points_ then keeps its old value, the
            // field is set back to it and no edited() goes out.
            points_ = pointsField_->value();
        } catch (const ConversionError&) {
            pointsField_->setValue(points_); // no number: the points as they were
            return;
        }
        emit edited();
    });
    for (CurrencyEdit* field : {feesField_, financedFeesField_})
        connect(field, &CurrencyEdit::exited, this, &FeesGroup::edited);
    // Enter takes a value as Tab does.
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(pointsField_), static_cast<QLineEdit*>(feesField_),
          static_cast<QLineEdit*>(financedFeesField_)})
        connect(field, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // setPlan changes the date with the signal blocked: this is the user's pick.
    connect(advanceDateField_, &QDateEdit::dateChanged, this, [this] {
        // Set before the signal, so that a receiver calling applyTo() already gets the picked
        // date.
        advanceGiven_ = true;
        emit edited();
    });
}

// A default advance date does not count as a cost, though the field shows one; a date that was
// picked does, even if it equals the default.
bool FeesGroup::hasCosts() const {
    return points_ != 0 || feesField_->value() != 0 || financedFeesField_->value() != 0 ||
           advanceGiven_;
}

void FeesGroup::setPlan(const LoanPlan& plan) {
    // Only what changed is set again: a field the user is in keeps its text.
    if (points_ != plan.points || pointsField_->text().isEmpty())
        pointsField_->setValue(plan.points);
    // Taken over even when the field was left alone, as hasCosts() and applyTo() read points_ and
    // not the text.
    points_ = plan.points;
    if (feesField_->value() != plan.fees)
        feesField_->setValue(plan.fees);
    if (financedFeesField_->value() != plan.financedFees)
        financedFeesField_->setValue(plan.financedFees);
    advanceGiven_ = plan.advanceDate.has_value();
    {
        // Both the new maximum and the new date can emit dateChanged, whose handler would take a
        // default date for the user's pick and emit edited() in the middle of loading.
        const QSignalBlocker blocker(advanceDateField_);
        if (plan.firstPayment) {
            // The loan is paid out before its first payment: no later day can be picked. Set
            // only when they change, so that the user's editing of the field goes on.
            const ScheduleDate first = *plan.firstPayment;
            // A first payment on 1 March 2025 makes 28 February 2025 the last day to pick. The
            // maximum is set before the date, which an older, earlier maximum would otherwise cut
            // short.
            const QDate eve = toQDate(first).addDays(-1);
            if (advanceDateField_->maximumDate() != eve)
                advanceDateField_->setMaximumDate(eve);
            const QDate shown =
                toQDate(plan.advanceDate.value_or(DefaultAdvanceDate(first, plan.frequency)));
            if (advanceDateField_->date() != shown)
                advanceDateField_->setDate(shown);
        }
    }
    // Opens the group but does not close it: a plan without costs leaves it as it was.
    if (hasCosts())
        toggle_->setChecked(true);
}

// Writes the four cost members and leaves the rest of the plan alone. A date that was not picked
// is stored as none, so the default goes on following the first payment and the frequency.
void FeesGroup::applyTo(LoanPlan& plan) const {
    plan.points = points_;
    plan.fees = feesField_->value();
    plan.financedFees = financedFeesField_->value();
    plan.advanceDate = advanceGiven_
                           ? std::optional<ScheduleDate>(toScheduleDate(advanceDateField_->date()))
                           : std::nullopt;
}

// The labels are made as children of the parent widget, not of this object; addTo() has yet to put
// them in a layout.
CostTerms::CostTerms(QWidget* parent) : QObject(parent) {
    aprValue_ = valueLabel("aprValue", parent);
    amountFinancedValue_ = valueLabel("amountFinancedValue", parent);
    financeChargeValue_ = valueLabel("financeChargeValue", parent);
}

void CostTerms::addTo(QFormLayout* rates, QFormLayout* totals) {
    addRow(rates, CalcTexts::tr("APR:"), aprValue_);
    addRow(totals, CalcTexts::tr("Amount financed:"), amountFinancedValue_);
    addRow(totals, CalcTexts::tr("Finance charge:"), financeChargeValue_);
}

// Sets all three labels on each call, so no value from an earlier schedule stays beside a new one.
void CostTerms::show(const std::vector<LoanTermText>& terms) {
    showValue(aprValue_, LoanTermValue(terms, LoanTerm::Apr));
    showValue(amountFinancedValue_, LoanTermValue(terms, LoanTerm::AmountFinanced));
    showValue(financeChargeValue_, LoanTermValue(terms, LoanTerm::FinanceCharge));
}

} // namespace tarnwick
