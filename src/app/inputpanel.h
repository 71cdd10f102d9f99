// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's input panel: the four loan entry fields, the mode switch and the three
// step groups, with their captions, and how each mode arranges them. It reads and writes the
// fields by variable and raises a signal for each user change; it computes nothing.
//
// Object names: loanField, termField, rateField, paymentField, modeGroup, loanStepGroup,
// rateStepGroup, paymentStepGroup, variablesLabel, calculateLabel, leftStepLabel,
// rightStepLabel, topRowLabel, middleRowLabel, bottomRowLabel.

#include "calc/format.h"
#include "calc/modes.h"

#include <QFrame>

class QLabel;
class QLineEdit;

namespace tarnwick {

class CurrencyEdit;
class DecimalEdit;
class RadioGroup;

// The small sans-serif face of the entry fields and the status bar, at a pixel size.
QFont pixelFont(int pixels);

class InputPanel : public QFrame {
    Q_OBJECT
public:
    // Starts in the payment arrangement with the default values and steps.
    InputPanel(const RegionalSettings& rs, QWidget* parent = nullptr);

    // The item picked in the mode switch.
    CalcMode pickedMode() const;
    // A field's value; ConversionError when the rate or term field holds no number.
    double value(Variable v) const;
    // Writes a field's value; this is not the user leaving it.
    void setValue(Variable v, double value);
    // The increment picked in a step group.
    double stepValue(Step s) const;
    void focusField(Variable v);
    // Gives the field the focus with its whole text selected, for the user to correct it.
    void selectField(Variable v);
    // Whether the current arrangement shows the field (the fourth row is hidden).
    bool isShown(Variable v) const;
    // Rows, row captions, step groups and their captions of mode; the focus to its top row,
    // unless the keyboard picked the mode (the focus then stays on the mode switch).
    void arrange(const ModeInfo& mode);

signals:
    void fieldLeft();  // the user left one of the entry fields
    void stepPicked(); // the user picked a step
    void modePicked(); // the user picked a mode

private:
    QLineEdit* field(Variable v) const;
    RadioGroup* stepGroup(Step s) const;
    void applyTabOrder();

    QLabel* leftStepLabel_ = nullptr;
    QLabel* rightStepLabel_ = nullptr;
    QLabel* rowLabels_[3] = {};
    CurrencyEdit* loanField_ = nullptr;
    DecimalEdit* termField_ = nullptr;
    DecimalEdit* rateField_ = nullptr;
    CurrencyEdit* paymentField_ = nullptr;
    RadioGroup* modeGroup_ = nullptr;
    RadioGroup* loanStepGroup_ = nullptr;
    RadioGroup* rateStepGroup_ = nullptr;
    RadioGroup* paymentStepGroup_ = nullptr;
    QWidget* rowFields_[4] = {}; // top, middle, bottom, hidden
};

} // namespace tarnwick
