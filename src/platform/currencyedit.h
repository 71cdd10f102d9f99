// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CurrencyEdit: the entry field for an amount (the loan, the payment). Unfocused it shows its value
// as currency, "$100,000.00"; focused it shows the plain number, "100000", for editing.
//
// Typing is limited to digits and the regional decimal separator, at most 12 digits; anything
// else typed or pasted is dropped. Leaving the field keeps only the digits and the first
// decimal separator of the text, so "-1,234.5x" gives 1234.5 and an empty text gives 0. The
// value keeps all its digits; only the currency display rounds to cents.
//
// When the field counts as left (see fieldexit.h):
//   Tab, Backtab, a click elsewhere, a shortcut, setFocus() on another widget
//       the text becomes the value, the currency text is shown, exited() is emitted;
//   the window losing activation (a message box opening, another program in front)
//       the text becomes the value and the currency text is shown, but no exited();
//   a pop-up menu or the menu bar taking the focus
//       nothing: the edit goes on when the focus comes back.
// Leaving the field without changing its text keeps the value as it was.

#include "calc/format.h"

#include <QLineEdit>

namespace tarnwick {

class AmountValidator;

class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxDigits = 12;

    explicit CurrencyEdit(QWidget* parent = nullptr);

    double value() const { return value_; }
    // Re-renders the text; does not emit exited().
    void setValue(double value);

    // The currency and separator conventions of the display and of the input; by default
    // those of the United States.
    void setRegionalSettings(const RegionalSettings& rs);
    const RegionalSettings& regionalSettings() const { return rs_; }

signals:
    // The user left the field (see above); value() holds what was entered.
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void render();
    void takeText();

    double value_ = 0;
    RegionalSettings rs_;
    AmountValidator* validator_;
    bool editing_ = false;  // showing the plain number
    QString editStartText_; // the plain number as shown when editing began
};

} // namespace tarnwick
