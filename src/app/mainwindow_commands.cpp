// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's commands run (mainwindow_menus.cpp builds them): printing, the update
// center, the about and disclaimer windows, the help and the maker's web pages and mailboxes,
// and the spread's own commands - the payment schedule of a cell (a double-click, Enter on the
// selected cell, or the pop-up menu), the spread to the clipboard, and the spread exported as
// the command-line tool's CSV. Each window, the printer, the help engine and the addresses are
// made on first use, and printing, the update center and the help come from the extras module
// and the schedule from the schedule module, each loaded then too, so start-up pays for none of
// them.

#include "app/mainwindow.h"

#include "app/application.h"
#include "app/inputpanel.h"

#include "app/moduleservices.h"
#include "calc/writers.h"
#include "platform/savefile.h"
#include "platform/spreadgrid.h"
#include "platform/tableclipboard.h"
#include "platform/weblinks.h"
#include "services/services.h"
#include "windows/aboutwindow.h"
#include "windows/disclaimerwindow.h"
#include "windows/modalwindow.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <sstream>

namespace tarnwick {

WebLinks& MainWindow::webLinks() {
    if (!webLinks_)
        webLinks_ = std::make_unique<WebLinks>(InternetSettings::read(options_.settingsPath),
                                               options_.openUrl);
    return *webLinks_;
}

ModuleServices& MainWindow::services() {
    if (!services_) {
        ServiceContext context;
        context.mainWindow = this;
        context.reportError = &TarnwickApplication::reportException;
        context.requestHelp = [this](int topic) {
            guarded(this, [&] { services().help().showContext(topic); });
        };
        context.internet = &webLinks().settings();
        context.webAddress = webLinks().homePageCaption();
        context.helpFolders = options_.helpFolders;
        // Starting an update ends the program without closing the window: what the user
        // entered is written first.
        context.beforeUpdate = [this] { guarded(this, [&] { saveLastValues(); }); };
        // A schedule window's Print... loads the extras module then, not when it opens; the
        // window reports what fails over itself.
        context.print = [this](const PrintJob& job) { services().printing().preview(job); };
        // Each loan file a schedule window opens or saves goes first in File > Recent Loans.
        context.loanFileUsed = [this](const QString& path) {
            guarded(this, [&] { useRecentLoan(path); });
        };
        services_ = std::make_unique<ModuleServices>(std::move(context));
    }
    return *services_;
}

// The chart prints the fields as they hold them now, with the kept table and the compounding
// it was made with.
void MainWindow::print() {
    PaymentChartData chart{session_.mode(),
                           {inputPanel_->value(Variable::Loan), inputPanel_->value(Variable::Rate),
                            inputPanel_->value(Variable::Term),
                            inputPanel_->value(Variable::Payment)},
                           session_.table(),
                           options_.regional,
                           webLinks().homePageCaption(),
                           session_.request().compounding};
    services().printing().preview(PrintJob(std::move(chart)));
}

void MainWindow::printerSetup() {
    services().printing().printerSetup();
}

void MainWindow::showUpdate() {
    services().updates().show();
}

void MainWindow::quitHelp() {
    if (HelpService* help = services_ ? services_->helpIfLoaded() : nullptr)
        help->quit();
}

void MainWindow::showDisclaimer() {
    openCentredModal<DisclaimerWindow>(this);
}

void MainWindow::showAbout() {
    openCentredModal<AboutWindow>(this, webLinks());
}

void MainWindow::helpContents() {
    services().help().showContents();
}
void MainWindow::helpSearch() {
    services().help().showIndex();
}
void MainWindow::helpOnHelp() {
    services().help().showHelpOnHelp();
}

void MainWindow::openHomePage() {
    webLinks().open(WebLinks::Link::HomePage);
}
void MainWindow::openProgramPage() {
    webLinks().open(WebLinks::Link::ApplicationPage);
}
void MainWindow::openFreewarePage() {
    webLinks().open(WebLinks::Link::FreewarePage);
}
void MainWindow::openSuggestionBox() {
    webLinks().open(WebLinks::Link::SuggestionPage);
}
void MainWindow::mailSuggestions() {
    webLinks().open(WebLinks::Link::SuggestionMail);
}
void MainWindow::mailSupport() {
    webLinks().open(WebLinks::Link::SupportMail);
}

// Closing the main window ends the program; closeEvent() saves the last values first.
void MainWindow::exitProgram() {
    close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == spreadGrid_->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPersistentModelIndex cell = spreadGrid_->indexAt(e->position().toPoint());
            // After the grid has taken the click, so that the cell is selected first.
            if (e->button() == Qt::LeftButton && cell.isValid())
                QTimer::singleShot(0, this, [this, cell] {
                    if (cell.isValid())
                        guarded(spreadGrid_, [&] { openScheduleAt(cell.column(), cell.row()); });
                });
        } else if (event->type() == QEvent::ContextMenu) {
            const auto* e = static_cast<QContextMenuEvent*>(event);
            popupCell_ = e->reason() == QContextMenuEvent::Mouse ? spreadGrid_->indexAt(e->pos())
                                                                 : QModelIndex();
            // Forgotten once this pop-up has closed, so that one opened elsewhere finds no cell.
            // Queued: the menu hides before the picked item runs.
            connect(
                contextMenu_, &QMenu::aboutToHide, this,
                [this] { popupCell_ = QPersistentModelIndex(); },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        }
    } else if (watched == spreadGrid_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* e = static_cast<QKeyEvent*>(event);
            const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
            if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                guarded(spreadGrid_, [&] { openScheduleOfSelectedCell(); });
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu) {
            popupCell_ = QPersistentModelIndex(); // by keyboard: the selected cell
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::openSchedule() {
    const QModelIndex cell = popupCell_;
    popupCell_ = QPersistentModelIndex();
    if (cell.isValid())
        openScheduleAt(cell.column(), cell.row());
    else
        openScheduleOfSelectedCell();
}

// The selected cell is the current one, except that an assistive tool's toggle action selects
// a cell without making it current. Each recalculation selects the centre again.
void MainWindow::openScheduleOfSelectedCell() {
    if (spreadGrid_->selectedCol() >= 0)
        openScheduleAt(spreadGrid_->selectedCol(), spreadGrid_->selectedRow());
    else if (const QModelIndex cell = spreadGrid_->currentIndex(); cell.isValid())
        openScheduleAt(cell.column(), cell.row());
}

// A cell without a result (the sample grid, a failed calculation, an axis label) opens
// nothing; a cell whose values have no schedule says why.
void MainWindow::openScheduleAt(int column, int row) {
    if (const std::optional<LoanPlan> plan = session_.loanPlanAt(column, row))
        services().schedules().open(*plan, options_.regional, this);
}

// The texts of the kept table, row by row as the grid shows them, with their numbers.
void MainWindow::copySpread() {
    if (session_.hasSpread())
        CopyCellTable(SpreadTableCells(session_.request().mode, session_.table()),
                      options_.regional);
}

void MainWindow::chooseExportFile() {
    // Numbers first: what a spreadsheet can add up. Where the user's numbers have no decimal
    // point, their spreadsheet reads only numbers in their own form, so those come first.
    const CsvConventions local = LocaleCsvConventions(options_.regional);
    const bool offerLocal = local != CsvConventions{};
    const QString localFilter =
        tr("CSV of numbers in your conventions: \"%1\" for decimals, \";\" between fields (*.csv)")
            .arg(QString::fromStdString(local.decimal));
    const QString valuesFilter = offerLocal ? tr("CSV of numbers with a point, for scripts (*.csv)")
                                            : tr("CSV of numbers, for spreadsheets (*.csv)");
    const QString textsFilter = tr("CSV of the texts as shown (*.csv)");
    QStringList filters{valuesFilter, textsFilter};
    if (offerLocal)
        filters.prepend(localFilter);
    QFileDialog* dialog =
        newSaveDialog(this, tr("Export Spread"), filters.join(QStringLiteral(";;")),
                      QStringLiteral("csv"), QStringLiteral("spread.csv"));
    dialog->setObjectName(QStringLiteral("exportSpreadDialog"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, dialog, textsFilter, localFilter, offerLocal](const QString& path) {
                const QString picked = dialog->selectedNameFilter();
                const SpreadCsv form = picked == textsFilter ? SpreadCsv::Texts
                                       : offerLocal && picked == localFilter
                                           ? SpreadCsv::LocaleValues
                                           : SpreadCsv::Values;
                guarded(dialog, [&] { exportSpread(path, form); });
            });
    dialog->open(); // window-modal: the event loop goes on
}

bool MainWindow::exportSpread(const QString& path, SpreadCsv form) {
    if (!session_.hasSpread())
        return false;
    std::ostringstream csv;
    if (form == SpreadCsv::Values)
        WriteSpreadValuesCsv(csv, session_.request().mode, session_.table());
    else if (form == SpreadCsv::LocaleValues)
        WriteSpreadValuesCsv(csv, session_.request().mode, session_.table(),
                             LocaleCsvConventions(options_.regional));
    else
        WriteSpreadCsv(csv, session_.table());
    return saveUserFile(this, tr("Export Spread"), tr("The spread could not be saved to %1:\n%2"),
                        path, QByteArray::fromStdString(csv.str()));
}

} // namespace tarnwick
