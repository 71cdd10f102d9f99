// The main window's commands on the spread as a whole: the payment schedule of a cell (a
// double-click, Enter on the selected cell, or the pop-up menu), the spread to the clipboard,
// and the spread exported as the command-line tool's CSV, of numbers or of texts. They are
// enabled while printing is, that is while the grid shows a calculated spread.

#include "app/application.h"
#include "app/extras.h"
#include "app/mainwindow.h"
#include "calc/schedule_cell.h"
#include "calc/writers.h"
#include "platform/savefile.h"
#include "platform/spreadgrid.h"
#include "platform/tableclipboard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <sstream>

namespace tarnwick {

void MainWindow::buildSpreadCommands() {
    const auto command = [this](const char* name, const QString& text, const QString& hint,
                                void (MainWindow::*handler)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setStatusTip(hint);
        a->setEnabled(printAction_->isEnabled());
        connect(printAction_, &QAction::enabledChanged, a, &QAction::setEnabled);
        connect(a, &QAction::triggered, this,
                [this, a, handler] { guarded(a, [&] { (this->*handler)(); }); });
        return a;
    };
    scheduleAction_ = command("scheduleAction", tr("Payment &Schedule..."),
                              tr(" Payment schedule of the cell"), &MainWindow::openSchedule);
    copySpreadAction_ = command("copySpreadAction", tr("&Copy Spread"),
                                tr(" Copy the spread for a spreadsheet"), &MainWindow::copySpread);
    // Only while the grid has the focus: Ctrl+C in an entry field copies its own text.
    copySpreadAction_->setShortcut(QKeySequence::Copy);
    copySpreadAction_->setShortcutContext(Qt::WidgetShortcut);
    spreadGrid_->addAction(copySpreadAction_);
    exportSpreadAction_ = command("exportSpreadAction", tr("&Export Spread..."),
                                  tr(" Save the spread as CSV"), &MainWindow::chooseExportFile);
    exportSpreadAction_->setShortcut(QKeySequence::Save);

    spreadGrid_->setAccessibleDescription(
        tr("Enter or a double-click shows the payment schedule of a cell; Ctrl+C copies the "
           "spread"));
    // Double-click and Enter on a cell, and where the pop-up menu opened.
    spreadGrid_->installEventFilter(this);
    spreadGrid_->viewport()->installEventFilter(this);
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
    if (!hasSpread_)
        return;
    SpreadInputs inputs = lastRequest_.inputs;
    const ModeInfo* m = ModeInfoFor(lastRequest_.mode);
    if (m && m->readsTerm)
        inputs.Term = lastRequest_.termMonths; // the months the spread used
    const std::optional<ScheduleRequest> request =
        ScheduleRequestForCell(lastRequest_.mode, lastSpread_, inputs, column, row);
    if (request)
        schedules().open(*request, options_.regional, this);
}

void MainWindow::copySpread() {
    if (hasSpread_)
        CopySpreadToClipboard(*spreadGrid_, lastRequest_.mode, lastSpread_, options_.regional);
}

void MainWindow::chooseExportFile() {
    // Numbers first: what a spreadsheet can add up.
    const QString valuesFilter = tr("CSV of numbers, for spreadsheets (*.csv)");
    const QString textsFilter = tr("CSV of the texts as shown (*.csv)");
    QFileDialog* dialog =
        newSaveDialog(this, tr("Export Spread"), valuesFilter + QStringLiteral(";;") + textsFilter,
                      QStringLiteral("csv"), QStringLiteral("spread.csv"));
    dialog->setObjectName(QStringLiteral("exportSpreadDialog"));
    connect(
        dialog, &QFileDialog::fileSelected, this, [this, dialog, textsFilter](const QString& path) {
            const SpreadCsv form =
                dialog->selectedNameFilter() == textsFilter ? SpreadCsv::Texts : SpreadCsv::Values;
            guarded(dialog, [&] { exportSpread(path, form); });
        });
    dialog->open(); // window-modal: the event loop goes on
}

bool MainWindow::exportSpread(const QString& path, SpreadCsv form) {
    if (!hasSpread_)
        return false;
    std::ostringstream csv;
    if (form == SpreadCsv::Values)
        WriteSpreadValuesCsv(csv, lastRequest_.mode, lastSpread_);
    else
        WriteSpreadCsv(csv, lastSpread_);
    return saveUserFile(this, tr("Export Spread"), tr("The spread could not be saved to %1:\n%2"),
                        path, QByteArray::fromStdString(csv.str()));
}

} // namespace tarnwick
