// SPDX-License-Identifier: GPL-3.0-or-later
#include "loanfile/loanfile.h"

#include <charconv>
#include <cmath>

namespace tarnwick {

LoanFileError::LoanFileError(Reason reason, QString message, QString field, int line, int column)
    : std::runtime_error(message.toStdString()), reason_(reason), message_(std::move(message)),
      field_(std::move(field)), line_(line), column_(column) {}

std::optional<double> ParseLoanDecimal(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    if (bytes.size() != text.size() || bytes.isEmpty())
        return std::nullopt;
    int dots = 0, digits = 0;
    for (const char c : bytes) {
        if (c == '.')
            ++dots;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return std::nullopt;
    }
    if (dots > 1 || digits == 0)
        return std::nullopt;
    double value = 0;
    const char* end = bytes.constData() + bytes.size();
    const auto [stop, error] =
        std::from_chars(bytes.constData(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString LoanDecimalText(double value) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc{})
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, end - buffer);
}

} // namespace tarnwick
