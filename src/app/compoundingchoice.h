// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's choice of how often the spread's interest is compounded: a caption and a
// drop-down list of the compoundings, at each payment first. It raises picked() for each pick
// of the user's (a click, the arrow keys, an assistive tool), never for setCompounding().
//
// Object names: compoundingField (the list), compoundingLabel (its caption).

#include "calc/loan_plan.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace tarnwick {

class CompoundingChoice : public QWidget {
    Q_OBJECT
public:
    explicit CompoundingChoice(QWidget* parent = nullptr);

    Compounding compounding() const;
    // Shows compounding as picked; this is not a pick of the user's.
    void setCompounding(Compounding compounding);
    // The list itself, for the window's tab order.
    QWidget* field() const;

signals:
    void picked();

private:
    QLabel* label_ = nullptr;
    QComboBox* field_ = nullptr;
};

} // namespace tarnwick
