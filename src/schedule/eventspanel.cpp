// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/eventspanel.h"

#include "schedule/eventsdelegate.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>

namespace tarnwick {

// Lets the user edit a loan's events in a table and choose what a lump sum does to the later
// payments, and reports changes through edited(). The constructor wires it all: buttons, shortcuts
// and pop-up menu trigger the same actions, whose handlers change the model, and the model's
// eventsEdited is passed on as edited(). Data comes in through setPlan() and is read back with
// events() and afterLump(). Error texts and row marks come from the caller, through showError()
// and setMarks(). The model holds the events, their marks and the undo stack; the lump-sum choice
// lives in the combo box, outside that stack.
EventsPanel::EventsPanel(QWidget* parent) : QWidget(parent), model_(new EventsModel(this)) {
    setObjectName(QStringLiteral("eventsPanel"));
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("eventsTable"));
    table_->setAccessibleName(tr("Events"));
    table_->setModel(model_);
    table_->setItemDelegate(new EventsDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // The arrow keys move among the cells; Tab goes on to the buttons.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    // Rows follow the font: a font 16 pixels high gives rows of 24.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    table_->setColumnWidth(EventsModel::NumberColumn, digit * 7);
    table_->setColumnWidth(EventsModel::PlaceColumn, digit * 18);
    table_->setColumnWidth(EventsModel::KindColumn, digit * 20);
    table_->setColumnWidth(EventsModel::ValueColumn, digit * 18);
    table_->setColumnWidth(EventsModel::UntilColumn, digit * 14);
    // Room for the header and four events; more scroll.
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             4 * table_->verticalHeader()->defaultSectionSize() + 4);
    // The same minimum and maximum fix the height, so a taller window gives the table no more
    // rows. With rows of 24 pixels and a header of 25 that is 25 + 4 * 24 + 4 = 125 pixels.
    table_->setMaximumHeight(table_->minimumHeight());
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* caption = new QLabel(tr("Even&ts:"), this);
    caption->setBuddy(table_);

    addAction_ = new QAction(tr("Add &Event"), this);
    addAction_->setObjectName(QStringLiteral("addEventAction"));
    addAction_->setShortcut(QKeySequence(Qt::Key_Insert));
    addAction_->setShortcutContext(Qt::WidgetShortcut);
    addAction_->setStatusTip(tr("Add an event after the current one"));
    connect(addAction_, &QAction::triggered, this, &EventsPanel::addEvent);
    removeAction_ = new QAction(tr("Remo&ve"), this);
    removeAction_->setObjectName(QStringLiteral("removeEventAction"));
    removeAction_->setShortcut(QKeySequence(Qt::Key_Delete));
    removeAction_->setShortcutContext(Qt::WidgetShortcut);
    removeAction_->setStatusTip(tr("Remove the selected events"));
    connect(removeAction_, &QAction::triggered, this, &EventsPanel::removeSelected);
    // Insert and Delete act in the table, where the rows are; elsewhere they edit text.
    table_->addAction(addAction_);
    table_->addAction(removeAction_);

    QUndoStack* undo = model_->undoStack();
    undoAction_ = undo->createUndoAction(this, tr("&Undo"));
    undoAction_->setObjectName(QStringLiteral("undoEventAction"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The panel and its child widgets answer to this shortcut, so undo also works with the focus
    // on a button or the combo box.
    undoAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    redoAction_ = undo->createRedoAction(this, tr("&Redo"));
    redoAction_->setObjectName(QStringLiteral("redoEventAction"));
    redoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    redoAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(undoAction_);
    addAction(redoAction_);
    // The pop-up menu is made of the table's own actions; those added to the panel alone would be
    // missing from it.
    table_->addAction(undoAction_);
    table_->addAction(redoAction_);

    auto* buttons = new QVBoxLayout;
    // Push buttons: the window's tool buttons are its commands for the whole schedule.
    for (QAction* action : {addAction_, removeAction_}) {
        auto* button = new QPushButton(action->text(), this);
        // In a dialog a push button is an auto-default one, and Enter in another field could press
        // it.
        button->setAutoDefault(false);
        button->setToolTip(action->statusTip());
        button->setAccessibleName(QString(action->text()).remove(QLatin1Char('&')));
        // focusChain() finds the buttons by these names, such as "addEventActionButton"; a change
        // to an action's name or to the suffix has to be made there too.
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        // enabledChanged tells of later changes alone, so the state at the start is copied by
        // hand.
        button->setEnabled(action->isEnabled());
        buttons->addWidget(button);
    }
    afterLumpField_ = new QComboBox(this);
    afterLumpField_->setObjectName(QStringLiteral("afterLumpField"));
    afterLumpField_->addItem(tr("Shorten: keep the payment"), int(AfterLump::Shorten));
    afterLumpField_->addItem(tr("Recast: keep the end date"), int(AfterLump::Recast));
    afterLumpField_->setToolTip(tr("After a lump sum, the loan ends sooner, or the payments "
                                   "after it are worked out again for the same end."));
    auto* afterLumpCaption = new QLabel(tr("After a lump s&um:"), this);
    afterLumpCaption->setBuddy(afterLumpField_);
    afterLumpField_->setAccessibleName(tr("After a lump sum"));
    buttons->addSpacing(8);
    buttons->addWidget(afterLumpCaption);
    buttons->addWidget(afterLumpField_);
    buttons->addStretch();

    errorLine_ = new QLabel(this);
    errorLine_->setObjectName(QStringLiteral("eventsError"));
    errorLine_->setWordWrap(true);
    errorLine_->setTextFormat(Qt::PlainText);
    errorLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Bold in the window's own text colour: readable in a light and a dark theme, and not told
    // by a colour alone.
    QFont bold = errorLine_->font();
    bold.setBold(true);
    errorLine_->setFont(bold);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(table_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(errorLine_, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);

    connect(model_, &EventsModel::eventsEdited, this, &EventsPanel::edited);
    // activated comes from the user's choice and not from setCurrentIndex(), so setAfterLump()
    // does not set off edited().
    connect(afterLumpField_, &QComboBox::activated, this, &EventsPanel::edited);
    // Remove depends on there being rows, not on a selection: removeSelected() can fall back on
    // the current row.
    const auto updateRemove = [this] { removeAction_->setEnabled(model_->rowCount() > 0); };
    connect(model_, &QAbstractItemModel::rowsInserted, this, updateRemove);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, updateRemove);
    connect(model_, &QAbstractItemModel::modelReset, this, updateRemove);
    updateRemove();
    showError({});
}

// Leaves the error line as it is; a caller that loads another plan clears it with showError().
void EventsPanel::setPlan(const LoanPlan& plan, const RegionalSettings& rs) {
    model_->setRegionalSettings(rs);
    model_->setEvents(plan.events);
    setAfterLump(plan.afterLump);
}

AfterLump EventsPanel::afterLump() const {
    return AfterLump(afterLumpField_->currentData().toInt());
}

void EventsPanel::setAfterLump(AfterLump after) {
    // findData() gives -1 for a value without an entry, which leaves the combo box with no choice;
    // afterLump() then reads an invalid variant as 0.
    afterLumpField_->setCurrentIndex(afterLumpField_->findData(int(after)));
}

// Without a row the marks stay untouched, so clearing the text does not clear a mark set earlier;
// that takes setMarks(). With a row, the marks are copied, one is replaced and the whole set is
// handed back: for row 1 of three events, rows 0 and 2 keep theirs.
void EventsPanel::showError(const QString& text, std::optional<int> row) {
    errorLine_->setText(text);
    errorLine_->setAccessibleName(text.isEmpty() ? tr("No error in the events") : text);
    errorLine_->setVisible(!text.isEmpty());
    if (row) {
        std::vector<EventsModel::Mark> marks;
        for (int r = 0; r < model_->rowCount(); ++r)
            marks.push_back(model_->mark(r));
        // The cast turns a negative row into a huge number, so one comparison keeps out both ends
        // of the range.
        if (std::size_t(*row) < marks.size())
            marks[std::size_t(*row)] = {EventsModel::Mark::Fault};
        model_->setMarks(marks);
    }
}

QList<QWidget*> EventsPanel::focusChain() const {
    return {table_, findChild<QWidget*>(QStringLiteral("addEventActionButton")),
            findChild<QWidget*>(QStringLiteral("removeEventActionButton")), afterLumpField_};
}

QString EventsPanel::errorText() const {
    return errorLine_->text();
}

// With row 2 current the new event goes in at row 3; with no current cell it goes at the end.
void EventsPanel::addEvent() {
    const QModelIndex current = table_->currentIndex();
    const int row = current.isValid() ? current.row() + 1 : model_->rowCount();
    model_->insertEvent(row);
    const QModelIndex first = model_->index(row, EventsModel::PlaceColumn);
    // The focus moves from the button to the table before the editor opens; moved afterwards, it
    // would be taken from the editor.
    table_->setFocus();
    table_->setCurrentIndex(first);
    table_->edit(first);
}

void EventsPanel::removeSelected() {
    // Selected rows come in no promised order, which is why the first is searched for below and
    // not taken from the front of the list.
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty() && table_->currentIndex().isValid())
        rows << table_->currentIndex().row();
    // Remove is enabled whenever there are rows, so it can be triggered with nothing selected and
    // no current cell; the model is then left alone.
    if (rows.isEmpty())
        return;
    const int first = *std::min_element(rows.begin(), rows.end());
    model_->removeEvents(rows);
    // The cursor to the row that took the first one's place, or the last.
    if (model_->rowCount() > 0) {
        // The row count is the one after the removal. Of five events, removing rows 1 and 3 puts
        // the cursor on row 1, the former row 2; removing rows 3 and 4 leaves three, and min(3, 2)
        // puts it on row 2, the last.
        const QModelIndex next =
            model_->index(std::min(first, model_->rowCount() - 1), EventsModel::PlaceColumn);
        table_->setCurrentIndex(next);
    }
}

} // namespace tarnwick
