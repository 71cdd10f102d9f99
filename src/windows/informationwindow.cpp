// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/informationwindow.h"

#include "platform/flatbutton.h"
#include "platform/programfont.h"
#include "windows/bevelpanel.h"

#include <QKeyEvent>

namespace tarnwick {

InformationWindow::InformationWindow(const QString& title, int width, int height, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(title);
    setAccessibleName(title);
    setFixedSize(width, height);
    setFont(programFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
}

FlatButton* InformationWindow::addOkButton(const QPoint& topLeft) {
    auto* ok = new FlatButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setText(tr(" &OK"));
    ok->setIcon(QIcon(QStringLiteral(":/icons/ok.svg")));
    ok->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ok->setIconSize(QSize(16, 16));
    ok->setFixedSize(115, 25);
    ok->move(topLeft);
    // Named by the caption it shows, so that "OK" said to a voice control finds it.
    ok->setAccessibleName(tr("OK"));
    // Unlike a toolbar button, this one takes the focus: it is where a keyboard user starts.
    ok->setFocusPolicy(Qt::StrongFocus);
    ok->setFocus();
    connect(ok, &FlatButton::clicked, this, &QDialog::accept);
    return ok;
}

void InformationWindow::keyPressEvent(QKeyEvent* event) {
    // There is no default push button to take Enter; it closes, as Escape does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarnwick
