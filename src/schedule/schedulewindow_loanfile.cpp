// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window's loan as a file: Save Loan, Save Loan As..., the title with its mark and
// the question when a changed loan is closed.

#include "platform/savefile.h"
#include "schedule/eventspanel.h"
#include "schedule/scheduletexts.h"
#include "schedule/schedulewindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace tarnwick {

using namespace scheduletexts;

ScheduleWindow* ScheduleWindow::openFile(const QString& path, const RegionalSettings& rs,
                                         QWidget* parent) {
    LoanFile file;
    try {
        file = ReadLoanFile(path);
    } catch (const LoanFileError& e) {
        QMessageBox::warning(
            parent, tr("Open Loan"),
            tr("%1 could not be opened:\n%2").arg(QDir::toNativeSeparators(path), e.message()));
        return nullptr;
    }
    ScheduleWindow* window = nullptr;
    try {
        window = new ScheduleWindow(file.plan, rs, parent);
    } catch (const std::exception& e) { // ScheduleError, MathError
        QMessageBox::information(parent, tr("Information"),
                                 tr("The loan of %1 has no payment schedule: %2")
                                     .arg(QDir::toNativeSeparators(path), calcText(e.what())));
        return nullptr;
    }
    window->document_ = file;
    window->filePath_ = path;
    QFile read(path);
    if (read.open(QIODevice::ReadOnly))
        window->fileBytes_ = read.read(MaxLoanFileSize + 1);
    window->showLoanFileState();
    window->placeOnScreen();
    window->show();
    window->raise();
    window->activateWindow();
    window->joinComparison();
    return window;
}

void ScheduleWindow::createLoanFileActions() {
    saveLoanAction_ = new QAction(tr("Save &Loan"), this);
    saveLoanAction_->setObjectName(QStringLiteral("saveLoanAction"));
    saveLoanAction_->setShortcut(QKeySequence::Save);
    saveLoanAction_->setStatusTip(tr("Keep this loan in its file, to open it again"));
    connect(saveLoanAction_, &QAction::triggered, this, &ScheduleWindow::saveLoan);
    addAction(saveLoanAction_);
    saveLoanAsAction_ = new QAction(tr("Save Loan &As…"), this);
    saveLoanAsAction_->setObjectName(QStringLiteral("saveLoanAsAction"));
    saveLoanAsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveLoanAsAction_->setStatusTip(tr("Keep this loan in a new file"));
    connect(saveLoanAsAction_, &QAction::triggered, this, &ScheduleWindow::chooseLoanFile);
    addAction(saveLoanAsAction_);
}

LoanFile ScheduleWindow::loanFile() const {
    LoanFile file = document_;
    file.plan = plan();
    return file;
}

// The loan's name, else its file's name; empty for a loan from a cell.
static QString loanName(const LoanFile& file, const QString& path) {
    return !file.name.isEmpty() ? file.name : QFileInfo(path).fileName();
}

void ScheduleWindow::showLoanFileState() {
    const QString name = loanName(document_, filePath_);
    if (name.isEmpty()) {
        const std::vector<LoanTermText>& terms = terms_;
        setWindowTitle(
            tr("Payment Schedule - %1 at %2")
                .arg(LoanTermValue(terms, LoanTerm::Loan), LoanTermValue(terms, LoanTerm::Rate)) +
            QStringLiteral("[*]"));
    } else {
        //: %1 is the loan's name or its file's name.
        setWindowTitle(tr("%1 - Payment Schedule").arg(name + QStringLiteral("[*]")));
    }
    // An event still being typed is no part of the plan yet, but closing would lose it.
    setWindowModified(plan() != savedPlan_ || events_->inputProblem().has_value());
    // A screen reader announces the title as shown; Qt's window interface would read the mark's
    // placeholder as it stands.
    setAccessibleName(windowTitle().replace(QStringLiteral("[*]"),
                                            isWindowModified() ? QStringLiteral("*") : QString()));
}

void ScheduleWindow::saveLoan() {
    if (filePath_.isEmpty())
        chooseLoanFile();
    else
        saveLoanTo(filePath_);
}

void ScheduleWindow::chooseLoanFile() {
    QString suggested = loanName(document_, filePath_);
    if (suggested.isEmpty())
        suggested = tr("loan");
    if (!suggested.endsWith(QLatin1String(".tarnwick")))
        suggested += QStringLiteral(".tarnwick");
    QFileDialog* dialog =
        newSaveDialog(this, tr("Save Loan As"), tr("Tarnwick loans (*.tarnwick);;All files (*)"),
                      QStringLiteral("tarnwick"), suggested);
    dialog->setObjectName(QStringLiteral("saveLoanDialog"));
    // Beside the loan's own file, where it has one.
    if (!filePath_.isEmpty()) {
        dialog->setDirectory(QFileInfo(filePath_).absolutePath());
        dialog->selectFile(suggested);
    }
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        // A close that asked for the file goes on once the loan is in it.
        if (saveLoanTo(path) && closeWhenSaved_)
            close();
        closeWhenSaved_ = false;
    });
    connect(dialog, &QFileDialog::rejected, this, [this] { closeWhenSaved_ = false; });
    dialog->open();
}

bool ScheduleWindow::saveLoanTo(const QString& path) {
    const LoanFile file = loanFile();
    const QByteArray bytes = LoanFileBytes(file);
    // Another program may have put a file of its own where the window's loan came from.
    if (QFileInfo(path) == QFileInfo(filePath_)) {
        QFile current(path);
        if (current.open(QIODevice::ReadOnly) && current.read(MaxLoanFileSize + 1) != fileBytes_) {
            const auto answer = QMessageBox::question(
                this, tr("Save Loan"),
                tr("%1 was changed by another program since this window opened or saved it.\n"
                   "Replace it with this window's loan?")
                    .arg(QDir::toNativeSeparators(path)),
                QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
            if (answer != QMessageBox::Save)
                return false;
        }
    }
    if (!saveUserFile(this, tr("Save Loan"), tr("The loan could not be saved to %1:\n%2"), path,
                      bytes))
        return false;
    document_ = file;
    filePath_ = path;
    savedPlan_ = file.plan;
    fileBytes_ = bytes;
    showLoanFileState();
    if (saved_)
        saved_(path);
    return true;
}

void ScheduleWindow::closeEvent(QCloseEvent* event) {
    if (!isWindowModified()) {
        event->accept();
        return;
    }
    QString name = loanName(document_, filePath_);
    if (name.isEmpty())
        name = tr("this loan");
    QMessageBox box(QMessageBox::Question, tr("Payment Schedule"),
                    tr("Save the changes to %1 before closing?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("closeQuestion"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Discard:
        event->accept();
        return;
    case QMessageBox::Save:
        if (filePath_.isEmpty()) {
            // The window closes once the file is chosen and written.
            event->ignore();
            closeWhenSaved_ = true;
            chooseLoanFile();
            return;
        }
        if (saveLoanTo(filePath_))
            event->accept();
        else
            event->ignore();
        return;
    default:
        event->ignore();
        return;
    }
}

} // namespace tarnwick
