// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's loan files: File > Open Loan... and Recent Loans, each opening the file's
// schedule window through the schedule module, and the close of those windows when the
// program ends.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/moduleservices.h"
#include "session/recentloans.h"
#include "settings/inifile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

namespace tarnwick {

// Keeps the recent loans in the settings file alone: every reading or change opens a fresh IniFile
// on options_.settingsPath, and no copy stays in the window. The file dialog and the menu entries
// both end in openLoanFile(), which drops a listed file that has vanished or hands the path to the
// schedule module. The same list fills the menu and picks the dialog's first folder.
void MainWindow::buildLoanCommands(QMenu* file) {
    openLoanAction_ = new QAction(tr("&Open Loan…"), this);
    openLoanAction_->setObjectName(QStringLiteral("openLoanAction"));
    openLoanAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    openLoanAction_->setStatusTip(tr(" Open a loan file in a schedule window"));
    connect(openLoanAction_, &QAction::triggered, this,
            [this] { guarded(openLoanAction_, [&] { chooseLoanFile(); }); });
    file->addAction(openLoanAction_);
    recentLoansMenu_ = file->addMenu(tr("&Recent Loans"));
    recentLoansMenu_->setObjectName(QStringLiteral("recentLoansMenu"));
    // Read when it opens, so that another Tarnwick's loans show too.
    connect(recentLoansMenu_, &QMenu::aboutToShow, this, &MainWindow::showRecentLoans);
    // Filled once now as well, so that the entries and the enabled state match the settings file
    // before the first opening.
    showRecentLoans();
    file->addSeparator();
}

QStringList MainWindow::recentLoans() const {
    return ReadRecentLoans(IniFile(options_.settingsPath));
}

void MainWindow::showRecentLoans() {
    // The menu owns the actions that addAction() makes from a text, so clear() deletes the
    // previous filling.
    recentLoansMenu_->clear();
    const QStringList loans = recentLoans();
    for (int i = 0; i < loans.size(); ++i) {
        // A copy for the handler to capture, since the list is gone by the time an entry is
        // picked.
        const QString path = loans[i];
        //: %1 is the entry's number (its access key), %2 the loan file.
        auto* a = recentLoansMenu_->addAction(
            tr("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        a->setObjectName(QStringLiteral("recentLoan%1Action").arg(i + 1));
        connect(a, &QAction::triggered, this,
                [this, a, path] { guarded(a, [&] { openLoanFile(path); }); });
    }
    recentLoansMenu_->setEnabled(!loans.isEmpty());
}

void MainWindow::chooseLoanFile() {
    const QStringList loans = recentLoans();
    // Starts beside the first loan of the list: /loans/car.tarnwick gives /loans.
    const QString folder = loans.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(loans.first()).absolutePath();
    auto* dialog = new QFileDialog(this, tr("Open Loan"), folder,
                                   tr("Tarnwick loans (*.tarnwick);;All files (*)"));
    dialog->setObjectName(QStringLiteral("openLoanDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, dialog](const QString& path) { guarded(dialog, [&] { openLoanFile(path); }); });
    // Returns at once; the choice arrives through fileSelected, and a cancelled dialog opens
    // nothing.
    dialog->open();
}

bool MainWindow::openLoanFile(const QString& path) {
    // A missing file that is not in the list goes on to openFile() like any other path.
    if (!QFileInfo::exists(path) && recentLoans().contains(path)) {
        forgetRecentLoan(path);
        QMessageBox::information(this, tr("Recent Loans"),
                                 tr("%1 no longer exists; it has left the recent loans.")
                                     .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // A window that opens puts the file first in the list (ServiceContext::loanFileUsed).
    return services().schedules().openFile(path, options_.regional, this);
}

void MainWindow::useRecentLoan(const QString& path) {
    // Writing a file does not create its folder, which may not exist yet.
    QDir().mkpath(QFileInfo(options_.settingsPath).absolutePath());
    // Read again right before writing, so that loans another running Tarnwick has added meanwhile
    // are kept.
    IniFile file(options_.settingsPath);
    WriteRecentLoans(file, WithRecentLoan(ReadRecentLoans(file), path));
}

void MainWindow::forgetRecentLoan(const QString& path) {
    IniFile file(options_.settingsPath);
    WriteRecentLoans(file, WithoutRecentLoan(ReadRecentLoans(file), path));
}

// Stops at the first schedule window that refuses to close and returns false; those closed before
// it stay closed. Hidden windows are passed over.
bool MainWindow::closeOwnWindows() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible() &&
            child->inherits("tarnwick::ScheduleWindow") && !child->close())
            return false;
    }
    return true;
}

} // namespace tarnwick
