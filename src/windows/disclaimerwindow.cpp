// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/disclaimerwindow.h"

#include "platform/flatbutton.h"
#include "windows/bevelpanel.h"

#include <QLabel>

namespace tarnwick {

namespace {

// Builds one wrapped text of the window at its place on the panel. Wrapping and geometry are set
// before the fit, which measures by both. The parent owns the label; the pointer is returned so
// that the caller can name or restyle it.
QLabel* centredText(const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(place);
    shrinkTextToFit(label);
    return label;
}

} // namespace

DisclaimerWindow::DisclaimerWindow(QWidget* parent)
    : InformationWindow(tr("Disclaimer"), ClientWidth, ClientHeight, parent) {
    auto* panel = new BevelPanel(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(0, 0, 224, 146);

    // The double blanks belong to the texts.
    centredText(tr("NOTE:  While effort was made to ensure the accuracy of these "
                   "calculations,"),
                QRect(16, 8, 191, 26), panel)
        ->setObjectName(QStringLiteral("noteLabel"));

    QLabel* warranty =
        centredText(tr("there is  NO WARRANTY,  expressed or implied, for the accuracy "
                       "or applicability of this information to your particular "
                       "financial question."),
                    QRect(16, 35, 182, 65), panel);
    warranty->setObjectName(QStringLiteral("warrantyLabel"));
    // Starting from the label's own font keeps any size already reduced by centredText().
    QFont bold = warranty->font();
    bold.setBold(true);
    warranty->setFont(bold);
    QPalette red = warranty->palette();
    // Only this label's text colour changes; the other two keep the black of the panel.
    red.setColor(QPalette::WindowText, Qt::red);
    warranty->setPalette(red);
    // Bold letters run wider and may wrap to another line, so the text is fitted a second time,
    // now in the font it is shown in.
    shrinkTextToFit(warranty);

    centredText(tr("Please consult your own financial advisor before making any "
                   "financial decision."),
                QRect(14, 105, 197, 26), panel)
        ->setObjectName(QStringLiteral("adviceLabel"));

    // At 115 x 25 the button spans x 55 to 170 and y 149 to 174, just below the panel and inside
    // the 224 x 176 client area.
    addOkButton(QPoint(55, 149))->setAccessibleName(tr("OK"));
}

} // namespace tarnwick
