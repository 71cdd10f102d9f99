// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/flatbutton.h"

#include <QAction>
#include <QActionEvent>

namespace tarnwick {

// The fixed size leaves 2 pixels around the 20-pixel icon on each side, room for the raised
// border.
FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFixedSize(24, 24);
    setIconSize(QSize(20, 20));
}

void FlatButton::setHint(const QString& hint) {
    hint_ = hint;
    setToolTip(hint);
    setStatusTip(hint);
    setAccessibleName(accessibleNameForHint(hint));
}

void FlatButton::setCommand(QAction* action, const QString& hint) {
    // This must come before setHint(), because taking on the action overwrites the button's tips
    // with the action's.
    setDefaultAction(action);
    setHint(hint);
}

void FlatButton::actionEvent(QActionEvent* event) {
    // The base class goes first, as it rewrites the tips; hint_ holds the text to restore, since
    // toolTip() has lost it by then.
    QToolButton::actionEvent(event);
    // A changed default action rewrites the button's tips from the action's; the hint stays.
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction())
        setHint(hint_);
}

QString FlatButton::accessibleNameForHint(const QString& hint) {
    QString name = hint.trimmed();
    for (const QString& ellipsis : {QStringLiteral("..."), QStringLiteral("\u2026")}) {
        if (name.endsWith(ellipsis)) {
            name.chop(ellipsis.size());
            break;
        }
    }
    // Cutting the dots from "Print ..." leaves "Print ", hence the second trim.
    return name.trimmed();
}

} // namespace tarnwick
