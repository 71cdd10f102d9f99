// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DecimalEdit: the entry field for the rate and the term. Its text is the number in a fixed
// count of decimals (the rate with 3, "8.750"; the term with 0, "360"), and its value is read
// back from the text, so a text that is not a number makes the reading fail.
//
// Typing is limited to an optional leading minus, digits and, with decimals, one regional
// decimal separator, at most 15 characters. Texts that are not numbers yet ("", "-") may stand.
// Leaving the field re-renders a text that is a number in the field's decimals ("8.5" becomes
// "8.500") and leaves any other text as it is. exited() follows the same focus rule as CurrencyEdit
// (see fieldexit.h): emitted for Tab, Backtab, a click elsewhere, a shortcut or setFocus() on
// another widget; not when the window loses activation (the text is still re-rendered then),
// nor for a pop-up menu or the menu bar (then nothing happens at all).
// The alignment of the text is QLineEdit's setAlignment().

#include "calc/format.h"

#include <QLineEdit>

namespace tarnwick {

class FixedNumberValidator;

class DecimalEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 15;

    explicit DecimalEdit(QWidget* parent = nullptr);

    // Decimals of the rendered text; 0 also forbids typing a decimal separator.
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }

    void setRegionalSettings(const RegionalSettings& rs);
    const RegionalSettings& regionalSettings() const { return rs_; }

    // Renders FormatFixed(value, 15, decimals); does not emit exited().
    void setValue(double value);
    // The current text as a number (ParseFloat with the regional separator). Throws
    // ConversionError, e.g. "'' is not a valid floating point value", when it is not one.
    double value() const;

signals:
    // The user left the field (see above).
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateValidator();

    int decimals_ = 0;
    RegionalSettings rs_;
    FixedNumberValidator* validator_;
};

} // namespace tarnwick
