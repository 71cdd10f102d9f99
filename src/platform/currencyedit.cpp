// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/currencyedit.h"

#include "platform/fieldexit.h"

#include <QFocusEvent>
#include <QValidator>

#include <algorithm>

namespace tarnwick {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits and the first decimal separator of text; *cursor, if given, follows the
// characters it stood behind.
QString keepDigitsAndSeparator(const QString& text, const QString& separator,
                               int* cursor = nullptr) {
    QString kept;
    bool seenSeparator = false;
    int newCursor = cursor ? *cursor : 0;
    for (qsizetype i = 0; i < text.size();) {
        if (isAsciiDigit(text[i])) {
            kept += text[i++];
            continue;
        }
        qsizetype skipped = 1;
        if (!separator.isEmpty() && text.mid(i).startsWith(separator)) {
            skipped = separator.size();
            if (!seenSeparator) {
                kept += separator;
                seenSeparator = true;
                i += skipped;
                continue;
            }
        }
        if (cursor && i < *cursor)
            newCursor -= int(std::min<qsizetype>(skipped, *cursor - i));
        i += skipped;
    }
    if (cursor)
        *cursor = newCursor;
    return kept;
}

int digitCount(const QString& text) {
    return int(std::count_if(text.begin(), text.end(), isAsciiDigit));
}

} // namespace

// Filters rather than refuses, so that pasting "$1,234.50" gives "1234.50".
class AmountValidator : public QValidator {
public:
    explicit AmountValidator(QObject* parent) : QValidator(parent) {}
    void setSeparator(const QString& separator) { separator_ = separator; }

    State validate(QString& input, int& pos) const override {
        input = keepDigitsAndSeparator(input, separator_, &pos);
        return digitCount(input) <= CurrencyEdit::kMaxDigits ? Acceptable : Invalid;
    }

private:
    QString separator_;
};

CurrencyEdit::CurrencyEdit(QWidget* parent)
    : QLineEdit(parent), validator_(new AmountValidator(this)) {
    validator_->setSeparator(QString::fromStdString(rs_.decimalSeparator));
    setAcceptDrops(false);
    render();
}

void CurrencyEdit::setValue(double value) {
    value_ = value;
    render();
}

void CurrencyEdit::setRegionalSettings(const RegionalSettings& rs) {
    rs_ = rs;
    validator_->setSeparator(QString::fromStdString(rs_.decimalSeparator));
    render();
}

// The validator is on only while editing: the currency text would not pass it, and the plain
// number is shown before the validator sees it ("1E15" is a value it could never type).
void CurrencyEdit::render() {
    if (editing_) {
        setText(QString::fromStdString(FormatGeneral(value_, 15, rs_)));
        setValidator(validator_);
        editStartText_ = text();
    } else {
        setValidator(nullptr);
        setText(QString::fromStdString(FormatCurrency(value_, 15, 2, rs_)));
    }
}

void CurrencyEdit::takeText() {
    if (text() == editStartText_)
        return; // untouched: keep the digits the plain number did not show
    const QString kept =
        keepDigitsAndSeparator(text(), QString::fromStdString(rs_.decimalSeparator));
    // A lone separator has no digits and counts as empty.
    value_ = digitCount(kept) == 0 ? 0.0 : ParseFloat(kept.toStdString(), rs_);
}

void CurrencyEdit::focusInEvent(QFocusEvent* event) {
    if (!editing_) {
        editing_ = true;
        render();
    }
    QLineEdit::focusInEvent(event);
}

void CurrencyEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const FieldLeave leave = ClassifyFocusOut(event->reason());
    if (leave == FieldLeave::Suspend)
        return;
    if (editing_) {
        takeText();
        editing_ = false;
        render();
    }
    if (leave == FieldLeave::Exit)
        emit exited();
}

} // namespace tarnwick
