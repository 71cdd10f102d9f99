// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window shown while a report is prepared or printed: a label, a progress bar and
// "Cancel". It keeps the event loop running between records and pages so the cancel is heard.

#include "report/reportprinter.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tarnwick {

class ProgressWindow : public QDialog, public report::ProgressMonitor {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    void start(const QString& caption, const QString& label, int maximum) override;
    bool advance(int done) override;
    void finish() override;

    bool cancelled() const { return cancelled_; }

private:
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancelButton_;
    bool cancelled_ = false;
};

} // namespace tarnwick
