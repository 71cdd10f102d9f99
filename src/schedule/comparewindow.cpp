// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/comparewindow.h"

#include "schedule/schedulewindow.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnwick {

namespace {

// Assistive tools see the window as a window, announced by its title.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    // Qt asks an installed factory about other classes too; null leaves those to the other
    // factories.
    if (className != QLatin1String(CompareWindow::staticMetaObject.className()))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

// buildLayout() comes first because the later steps write to the list, table and actions it makes.
// addOpenWindows() returns early without an owner, so the closing recalculate() is what sets the
// empty table and disabled actions in that case.
CompareWindow::CompareWindow(QWidget* owner, const Setup& setup)
    : QWidget(owner, Qt::Window), setup_(setup), owner_(owner) {
    // A static's initialiser runs once, so further windows do not install the factory again.
    static const bool factoryInstalled = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(factoryInstalled)
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("compareWindow"));
    setWindowTitle(tr("Compare Loans"));
    buildLayout();
    addOpenWindows();
    recalculate();
}

CompareWindow::~CompareWindow() = default;

// Looks among the owner's direct children, so an owner has one such window at a time; without an
// owner each call makes a new one. A window found keeps the setup it was built with, and the setup
// passed here is not used.
CompareWindow* CompareWindow::open(QWidget* owner, const Setup& setup) {
    CompareWindow* window =
        owner ? owner->findChild<CompareWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (window)
        window->addOpenWindows();
    else
        window = new CompareWindow(owner, setup);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CompareWindow::buildLayout() {
    auto* loansBox = new QGroupBox(tr("Loans"), this);
    loansBox->setObjectName(QStringLiteral("loansBox"));
    loanList_ = new QVBoxLayout;
    hint_ = new QLabel(tr("The first loan checked is the one the others are compared against; "
                          "up to %1 at once.")
                           .arg(MaxCompared),
                       this);
    hint_->setWordWrap(true);
    auto* boxLayout = new QVBoxLayout(loansBox);
    boxLayout->addLayout(loanList_);
    boxLayout->addWidget(hint_);
    boxLayout->addStretch();

    view_ = new QTableWidget(this);
    view_->setObjectName(QStringLiteral("comparisonTable"));
    view_->setAccessibleName(tr("Loans compared"));
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab then moves on to the next control instead of stepping through the cells.
    view_->setTabKeyNavigation(false);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A name of a schedule window is its title: two lines of it head its column.
    view_->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
    view_->horizontalHeader()->setMinimumHeight(fontMetrics().height() * 2 + 8);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    addAction_ = new QAction(tr("&Add File..."), this);
    addAction_->setObjectName(QStringLiteral("addFileAction"));
    addAction_->setShortcut(QKeySequence::Open);
    addAction_->setStatusTip(tr("Add the loan of a loan file to the comparison"));
    connect(addAction_, &QAction::triggered, this, &CompareWindow::chooseFiles);
    copyAction_ = new QAction(tr("&Copy"), this);
    copyAction_->setObjectName(QStringLiteral("copyAction"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setStatusTip(tr("Copy the comparison for a spreadsheet"));
    connect(copyAction_, &QAction::triggered, this, &CompareWindow::copyTable);
    printAction_ = new QAction(tr("&Print..."), this);
    printAction_->setObjectName(QStringLiteral("printAction"));
    printAction_->setShortcut(QKeySequence::Print);
    printAction_->setStatusTip(tr("Preview the comparison as printed, one column a loan"));
    printAction_->setEnabled(static_cast<bool>(setup_.print));
    connect(printAction_, &QAction::triggered, this, &CompareWindow::printComparison);
    closeAction_ = new QAction(tr("Cl&ose"), this);
    closeAction_->setObjectName(QStringLiteral("closeAction"));
    closeAction_->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);
    helpAction_ = new QAction(this);
    helpAction_->setShortcut(QKeySequence::HelpContents);
    connect(helpAction_, &QAction::triggered, this, [this] {
        if (setup_.requestHelp)
            setup_.requestHelp(HelpContext);
    });
    // The action has no button; adding it to the window is what makes its shortcut work.
    addAction(helpAction_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QAction* action : {addAction_, copyAction_, printAction_, closeAction_}) {
        addAction(action);
        auto* button = new QToolButton(this);
        // The whole text, access key and all, as the schedule window's buttons show it.
        action->setIconText(action->text());
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(action->text().remove(QLatin1Char('&')));
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        buttons->addWidget(button);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(loansBox);
    top->addWidget(view_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // Sized in digit widths, so the window grows with the font.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    resize(digit * 140, digit * 60);
}

int CompareWindow::loanCount() const {
    return static_cast<int>(loans_.size());
}

// An index outside the list throws std::out_of_range from at(), here as in isChecked() and
// setChecked().
QString CompareWindow::loanName(int index) const {
    return nameOf(loans_.at(static_cast<std::size_t>(index)));
}

bool CompareWindow::isChecked(int index) const {
    return loans_.at(static_cast<std::size_t>(index)).box->isChecked();
}

void CompareWindow::setChecked(int index, bool checked) {
    loans_.at(static_cast<std::size_t>(index)).box->setChecked(checked);
}

// A loan is a window's or a file's. The guarded pointer turns null when its window is destroyed,
// after which the name falls back to fileName, which is empty for a window's loan.
QString CompareWindow::nameOf(const Loan& loan) const {
    if (loan.window) // as the window is titled, without its modified mark
        return loan.window->windowTitle().remove(QStringLiteral("[*]")).trimmed();
    return loan.fileName;
}

// Needs a live window or a file's schedule: with neither, the empty optional would be
// dereferenced. recalculate() skips such loans before it calls this.
const Schedule& CompareWindow::scheduleOf(const Loan& loan) const {
    return loan.window ? loan.window->schedule() : *loan.fileSchedule;
}

// Can be called repeatedly: a window already listed is passed over, and so is one that is not
// visible. Loans already in the list keep their place and their check.
void CompareWindow::addOpenWindows() {
    if (!owner_)
        return;
    QList<ScheduleWindow*> windows =
        owner_->findChildren<ScheduleWindow*>(QString(), Qt::FindDirectChildrenOnly);
    // A schedule window of its own, with no main window over it, compares itself.
    if (auto* self = qobject_cast<ScheduleWindow*>(owner_.data()))
        windows.prepend(self);
    for (ScheduleWindow* window : windows) {
        const bool listed = std::any_of(loans_.begin(), loans_.end(),
                                        [&](const Loan& l) { return l.window == window; });
        if (!listed && window->isVisible())
            addLoan(Loan{window, std::nullopt, {}, {}, nullptr});
    }
    recalculate();
}

void CompareWindow::addLoan(Loan loan) {
    // Counted before the new loan joins the list: with three checked it becomes the fourth, with
    // four it is added unchecked.
    const int checked = static_cast<int>(std::count_if(
        loans_.begin(), loans_.end(), [](const Loan& l) { return l.box->isChecked(); }));
    loan.box = new QCheckBox(nameOf(loan), this);
    loan.box->setObjectName(QStringLiteral("loanBox%1").arg(loans_.size() + 1));
    // Set before toggled is connected, so that it does not start a recalculation while the loan is
    // still missing from loans_.
    loan.box->setChecked(checked < MaxCompared);
    loan.box->setToolTip(loan.path.isEmpty() ? tr("An open schedule window") : loan.path);
    loanList_->addWidget(loan.box);
    connect(loan.box, &QCheckBox::toggled, this, [this] {
        limitChecks();
        recalculate();
    });
    if (loan.window) {
        ScheduleWindow* window = loan.window;
        // A changed schedule or title rebuilds the whole table, as the title is also the column's
        // heading.
        connect(window, &ScheduleWindow::scheduleChanged, this, &CompareWindow::recalculate);
        connect(window, &QWidget::windowTitleChanged, this, &CompareWindow::recalculate);
        // Queued: the window is half destroyed when it says so.
        connect(window, &QObject::destroyed, this, &CompareWindow::removeClosed,
                Qt::QueuedConnection);
    }
    loans_.push_back(std::move(loan));
    limitChecks();
}

// Four checked: the others wait until one is unchecked.
void CompareWindow::limitChecks() {
    // Checked boxes stay enabled even at the limit, so there is always one to uncheck; that toggle
    // comes back here and frees the others.
    const int checked = static_cast<int>(std::count_if(
        loans_.begin(), loans_.end(), [](const Loan& l) { return l.box->isChecked(); }));
    for (const Loan& loan : loans_)
        loan.box->setEnabled(loan.box->isChecked() || checked < MaxCompared);
}

// Told no window, it finds the closed ones by their state: a null pointer and no file schedule.
// That depends on the queued call, by which time the pointer has been cleared. Several windows
// closed together may all go in the first call, and the later calls then find nothing.
void CompareWindow::removeClosed() {
    const auto closed = [](const Loan& l) { return !l.fileSchedule && !l.window; };
    // The boxes go before the entries are erased, since a Loan does not delete its box and the
    // pointer would be lost with it.
    for (const Loan& loan : loans_)
        if (closed(loan))
            delete loan.box;
    loans_.erase(std::remove_if(loans_.begin(), loans_.end(), closed), loans_.end());
    limitChecks();
    recalculate();
}

// Rebuilds names_, compared_ and the table from the checked loans, in list order, so the first one
// checked becomes the loan compared against. The two vectors run in step, one element a column.
// Copy and Print use what is stored here, so they give what the table shows.
void CompareWindow::recalculate() {
    names_.clear();
    compared_.clear();
    for (const Loan& loan : loans_) {
        if (!loan.window && !loan.fileSchedule)
            continue; // closed, about to leave the list
        // Refreshed for unchecked loans too, since a window's title can change while it is in the
        // list.
        loan.box->setText(nameOf(loan));
        if (!loan.box->isChecked())
            continue;
        names_.push_back(nameOf(loan));
        // Stores a copy, so the comparison and its printout do not depend on the window staying
        // open.
        compared_.push_back(scheduleOf(loan));
    }
    table_ = ComparisonTable(names_, compared_, setup_.regional);

    // The names head the columns; the other rows are the figures.
    const int rows = static_cast<int>(table_.size()) - 1;
    view_->setRowCount(std::max(rows, 0));
    view_->setColumnCount(static_cast<int>(compared_.size()));
    view_->setHorizontalHeaderLabels(QStringList(names_.begin(), names_.end()));
    QStringList captions;
    for (int r = 0; r < rows; ++r) {
        const ComparisonTableRow& row = table_[static_cast<std::size_t>(r + 1)];
        captions << row.caption;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            // The items stay where they are, so that an assistive tool's view of a cell
            // follows its text.
            QTableWidgetItem* item = view_->item(r, static_cast<int>(c));
            if (!item) {
                item = new QTableWidgetItem;
                view_->setItem(r, static_cast<int>(c), item);
            }
            item->setText(MarkedText(row.cells[c]));
            QFont font = item->font();
            // Set either way, because a reused item may still be bold from when its loan had the
            // best value.
            font.setBold(row.cells[c].best);
            item->setFont(font);
        }
    }
    view_->setVerticalHeaderLabels(captions);
    copyAction_->setEnabled(!compared_.empty());
    // Print needs both a handler and a checked loan; this replaces the state set in buildLayout(),
    // which looked at the handler alone.
    printAction_->setEnabled(setup_.print && !compared_.empty());
}

} // namespace tarnwick
