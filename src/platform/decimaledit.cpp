// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimaledit.h"

#include "calc/errors.h"
#include "platform/fieldexit.h"

#include <QFocusEvent>
#include <QValidator>

#include <algorithm>

namespace tarnwick {

// [-]digits[separator digits], the separator only when there are decimals. Refuses what does
// not fit, so a keystroke that would break the form is simply not taken.
class FixedNumberValidator : public QValidator {
public:
    explicit FixedNumberValidator(QObject* parent) : QValidator(parent) {}
    // Only stores the form: text already in the field isn't checked again until the next edit.
    void setForm(const QString& separator, bool allowSeparator) {
        separator_ = separator;
        allowSeparator_ = allowSeparator;
    }

    State validate(QString& input, int&) const override {
        // The minus and the separator count towards this length too.
        if (input.size() > DecimalEdit::kMaxLength)
            return Invalid;
        bool seenDigit = false;
        bool seenSeparator = false;
        qsizetype i = input.startsWith(u'-') ? 1 : 0;
        // With "." allowed, "-8.5" passes, while "8.5.1" is refused at its second point; a minus
        // after the first character is refused as well.
        while (i < input.size()) {
            if (input[i] >= u'0' && input[i] <= u'9') {
                seenDigit = true;
                ++i;
            } else if (allowSeparator_ && !seenSeparator && !separator_.isEmpty() &&
                       input.mid(i).startsWith(separator_)) {
                seenSeparator = true;
                // Steps over the whole separator, which may be longer than one character.
                i += separator_.size();
            } else {
                return Invalid;
            }
        }
        // "", "-" and "." hold no digit yet, so they are Intermediate and may stand while the user
        // types on.
        return seenDigit ? Acceptable : Intermediate;
    }

private:
    QString separator_;
    bool allowSeparator_ = false;
};

DecimalEdit::DecimalEdit(QWidget* parent)
    : QLineEdit(parent), validator_(new FixedNumberValidator(this)) {
    updateValidator();
    setValidator(validator_);
    setAcceptDrops(false);
}

void DecimalEdit::setDecimals(int decimals) {
    // A negative count becomes 0. The shown text keeps its old decimals until setValue() runs or
    // the field is left.
    decimals_ = std::max(decimals, 0);
    updateValidator();
}

void DecimalEdit::setRegionalSettings(const RegionalSettings& rs) {
    rs_ = rs;
    updateValidator();
}

void DecimalEdit::updateValidator() {
    validator_->setForm(QString::fromStdString(rs_.decimalSeparator), decimals_ > 0);
}

void DecimalEdit::setValue(double value) {
    setText(QString::fromStdString(FormatFixed(value, 15, decimals_, rs_)));
}

double DecimalEdit::value() const {
    return ParseFloat(text().toStdString(), rs_);
}

void DecimalEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const FieldLeave leave = ClassifyFocusOut(event->reason());
    if (leave == FieldLeave::Suspend)
        return;
    try {
        // The text is the only store of the value, so decimals beyond the field's count are lost
        // here: with 3 decimals, "8.12345" becomes "8.123".
        setValue(value());
    } catch (const ConversionError&) {
        // Not a number: the text stays for the calculation to report.
    }
    // Comes after the rendering, so a receiver reads the final text. It is emitted for an
    // unreadable text too, so a receiver calling value() must expect ConversionError.
    if (leave == FieldLeave::Exit)
        emit exited();
}

} // namespace tarnwick
