// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FlatButton: a flat 24 x 24 toolbar button that shows only its picture and raises its
// border under the mouse. It never takes the focus, so clicking it does not make the entry
// field being edited count as left.

#include <QToolButton>

namespace tarnwick {

class FlatButton : public QToolButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);

    // The pop-up and status-bar hint, as given (" Print ..."); the accessible name is the hint
    // without surrounding blanks and without a trailing ellipsis ("Print").
    void setHint(const QString& hint);
    QString hint() const { return toolTip(); }

    // Runs action when clicked and follows its icon and enabled state, while keeping its own
    // hint (a menu shows the action's text, the button its hint).
    void setCommand(QAction* action, const QString& hint);

    // " Printer Setup ..." -> "Printer Setup"; " Exit" -> "Exit".
    static QString accessibleNameForHint(const QString& hint);

protected:
    void actionEvent(QActionEvent* event) override;

private:
    QString hint_;
};

} // namespace tarnwick
