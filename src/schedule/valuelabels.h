// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule window's captioned values and fields.

#include <QString>

class QFormLayout;
class QLabel;
class QWidget;

namespace tarnwick::scheduletexts {

// A label showing a value, which the user can select with the mouse and copy. A selectable
// label keeps its text in a text document of its own, which costs more to make than the rest
// of the label; the label becomes selectable when the pointer first comes over it, not when
// the window opens.
QLabel* valueLabel(const char* objectName, QWidget* parent);

// Adds "caption value" to the form. A field is named after its caption for screen readers; a
// value label keeps its caption to be read with its value (see showValue).
void addRow(QFormLayout* form, const QString& caption, QWidget* value);

} // namespace tarnwick::scheduletexts
