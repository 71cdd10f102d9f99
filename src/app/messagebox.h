// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own message boxes: modal information boxes with caption "Information", the
// information icon and one OK button. Their texts are in calc/messagetexts.h.

#include <QString>

#include <string_view>

class QWidget;

namespace tarnwick {

// Shows the box and waits until it is closed. Line breaks written as line feed then carriage
// return show as one break each. A detail, if any, shows under the text.
void ShowInformation(QWidget* parent, const QString& text, const QString& detail = QString());

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tarnwick
