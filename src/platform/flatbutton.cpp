#include "platform/flatbutton.h"

namespace tarnwick {

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFixedSize(24, 24);
    setIconSize(QSize(20, 20));
}

void FlatButton::setHint(const QString& hint) {
    setToolTip(hint);
    setStatusTip(hint);
    setAccessibleName(accessibleNameForHint(hint));
}

QString FlatButton::accessibleNameForHint(const QString& hint) {
    QString name = hint.trimmed();
    for (const QString& ellipsis : {QStringLiteral("..."), QStringLiteral("\u2026")}) {
        if (name.endsWith(ellipsis)) {
            name.chop(ellipsis.size());
            break;
        }
    }
    return name.trimmed();
}

} // namespace tarnwick
