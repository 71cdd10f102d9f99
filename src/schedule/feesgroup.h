// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule window's costs of a loan beside its interest: the points, the fees paid at
// closing, the fees financed with the loan and the day it is paid out (FeesGroup, behind its
// "Fees…" button), and the terms they give, the APR, the amount financed and the finance
// charge (CostTerms, always shown). What they mean is calc/loan_cost.h's.

#include "calc/format.h"
#include "calc/loan_plan.h"
#include "services/loanterms.h"

#include <QGroupBox>

#include <vector>

class QDateEdit;
class QFormLayout;
class QLabel;
class QPushButton;

namespace tarnwick {

class CurrencyEdit;
class DecimalEdit;

class FeesGroup : public QGroupBox {
    Q_OBJECT
public:
    // The toggle button is made with the group, for the window to place before it: it comes
    // before the group's fields on the keyboard path.
    FeesGroup(const RegionalSettings& rs, QWidget* parent);

    // "Fees…": shows and hides the group. It stays open while any cost is set, as hiding them
    // would hide what the APR is worked out from.
    QPushButton* toggleButton() const { return toggle_; }

    // Shows the plan's costs and opens the group when one is set. Until the user picks an
    // advance date, the field shows the default for the plan's first payment and frequency
    // (calc/loan_cost.h's DefaultAdvanceDate), and the plan keeps none.
    void setPlan(const LoanPlan& plan);
    // The plan with the costs the fields hold.
    void applyTo(LoanPlan& plan) const;

signals:
    // The user left a field with a changed value, or picked an advance date.
    void edited();

private:
    bool hasCosts() const;

    QPushButton* toggle_;
    DecimalEdit* pointsField_;
    CurrencyEdit* feesField_;
    CurrencyEdit* financedFeesField_;
    QDateEdit* advanceDateField_;
    double points_ = 0;         // as last set or read: a points text that is no number keeps it
    bool advanceGiven_ = false; // the user picked the advance date
};

// The APR, the amount financed and the finance charge, each a value label read with its
// caption, as the window's other values are.
class CostTerms : public QObject {
    Q_OBJECT
public:
    explicit CostTerms(QWidget* parent);
    // The APR under the rates, the amount financed and the finance charge under the totals.
    void addTo(QFormLayout* rates, QFormLayout* totals);
    void show(const std::vector<LoanTermText>& terms);

private:
    QLabel* aprValue_;
    QLabel* amountFinancedValue_;
    QLabel* financeChargeValue_;
};

} // namespace tarnwick
