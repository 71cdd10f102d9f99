// SPDX-License-Identifier: GPL-3.0-or-later
// The Compare Loans window's loan files, copy and print.

#include "loanfile/loanfile.h"
#include "platform/tableclipboard.h"
#include "schedule/comparewindow.h"
#include "services/calctexts.h"
#include "services/scheduledates.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tarnwick {

bool CompareWindow::addFile(const QString& path) {
    Loan loan;
    try {
        const LoanFile file = ReadLoanFile(path);
        LoanPlan plan = file.plan;
        // Dated as a schedule window dates a loan without a first payment, so that every
        // column has its dates.
        if (!plan.firstPayment)
            plan.firstPayment = FirstOfNextMonth(toScheduleDate(QDate::currentDate()));
        loan.fileSchedule = BuildSchedule(plan);
        loan.fileName = file.name.isEmpty() ? QFileInfo(path).completeBaseName() : file.name;
    } catch (const LoanFileError& e) {
        QMessageBox::information(this, tr("Information"),
                                 tr("The loan file %1 cannot be read: %2").arg(path, e.message()));
        return false;
    } catch (const std::exception& e) { // ScheduleError, MathError
        QMessageBox::information(
            this, tr("Information"),
            tr("The loan of %1 has no payment schedule: %2").arg(path, calcText(e.what())));
        return false;
    }
    loan.path = path;
    addLoan(std::move(loan));
    recalculate();
    return true;
}

void CompareWindow::chooseFiles() {
    auto* dialog = new QFileDialog(this, tr("Add Loan Files"), QString(),
                                   tr("Loan files (*.tarnwick);;All files (*)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("addFileDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    connect(dialog, &QFileDialog::filesSelected, this, [this](const QStringList& paths) {
        for (const QString& path : paths)
            addFile(path);
    });
    dialog->open();
}

void CompareWindow::copyTable() {
    // The names head the columns; the marks of the best values are the window's, not the
    // values', so a spreadsheet gets the numbers alone.
    CellTable rows;
    QList<TableCell> head{TableCell{QString(), std::nullopt}};
    for (const QString& name : names_)
        head.append(TableCell{name, std::nullopt});
    rows.append(head);
    for (std::size_t r = 1; r < table_.size(); ++r) {
        QList<TableCell> line{TableCell{table_[r].caption, std::nullopt}};
        for (const ComparisonCell& cell : table_[r].cells)
            line.append(TableCell{cell.text, cell.number});
        rows.append(line);
    }
    CopyCellTable(rows, setup_.regional);
}

LoanComparisonPrintout CompareWindow::printout() const {
    return {names_, compared_, setup_.regional, setup_.webAddress};
}

void CompareWindow::printComparison() {
    if (!setup_.print || compared_.empty())
        return;
    // Nothing unwinds through Qt's code: a failure is reported over this window.
    try {
        setup_.print(PrintJob(printout()));
    } catch (...) {
        if (setup_.reportError) {
            setup_.reportError(this, std::current_exception());
            return;
        }
        QString text = tr("The comparison could not be printed.");
        try {
            throw;
        } catch (const std::exception& e) {
            text = QString::fromStdString(e.what());
        } catch (...) {
        }
        QMessageBox::information(this, tr("Information"), text);
    }
}

} // namespace tarnwick
