// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/progresswindow.h"

#include "platform/programfont.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

// Shows how far a report has got and notes the user's wish to stop. start() resets and shows the
// window, advance() moves the bar and lets events through, and finish() hides it. Cancelling only
// sets cancelled_; the work ends when the caller of advance() acts on its false.
ProgressWindow::ProgressWindow(QWidget* parent)
    : QDialog(parent), label_(new QLabel(this)), bar_(new QProgressBar(this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("progressWindow"));
    setFont(programFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    label_->setObjectName(QStringLiteral("progressLabel"));
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setAccessibleName(tr("Progress"));
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setAccessibleName(tr("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
    setMinimumWidth(300);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    // Escape or the close box cancel too; the window itself is closed by finish().
    connect(this, &QDialog::rejected, this, [this] { cancelled_ = true; });
}

void ProgressWindow::start(const QString& caption, const QString& label, int maximum) {
    // The window is reused, so a cancel from an earlier run must not stop this one.
    cancelled_ = false;
    setWindowTitle(caption);
    label_->setText(label);
    // A maximum of 0 makes the range 0 to 0, which Qt shows as a busy bar; advance() then leaves
    // the value alone.
    bar_->setRange(0, maximum);
    bar_->setValue(0);
    show(); // modeless: the work runs on, and the window's Cancel stays clickable
    QCoreApplication::processEvents();
}

bool ProgressWindow::advance(int done) {
    if (bar_->maximum() > 0)
        bar_->setValue(done);
    // Delivers waiting clicks before the flag is read, so a Cancel pressed since the last call
    // counts in this one.
    QCoreApplication::processEvents();
    return !cancelled_;
}

void ProgressWindow::finish() {
    hide();
}

} // namespace tarnwick
