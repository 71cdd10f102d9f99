// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// InformationWindow: what the about and disclaimer windows share. A fixed-size dialog in the
// button face colour with the information font, named for assistive tools by its caption; an
// OK picture button ("okButton", a FlatButton) that takes the first focus and closes it; and
// Enter closing it, as Escape does, since there is no default push button to take it.

#include <QDialog>

class QPoint;

namespace tarnwick {

class FlatButton;

class InformationWindow : public QDialog {
    Q_OBJECT
protected:
    InformationWindow(const QString& title, int width, int height, QWidget* parent);

    // The OK button, 115 x 25 at topLeft. It takes the focus: add it after the other widgets.
    FlatButton* addOkButton(const QPoint& topLeft);

    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tarnwick
