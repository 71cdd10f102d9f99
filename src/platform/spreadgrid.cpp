// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spreadgrid.h"

#include "platform/contrast.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace tarnwick {

// Paints a cell as a flat rectangle with its text; the table view draws the grid lines.
// Everything is in logical pixels, so it looks the same at any device pixel ratio.
class SpreadCellDelegate : public QStyledItemDelegate {
public:
    explicit SpreadCellDelegate(SpreadGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const SpreadGrid::CellLook look = grid_->lookOf(index, selected, option.palette);
        const QVariant align = index.data(Qt::TextAlignmentRole);
        const int flags = align.isValid() ? align.toInt() : int(Qt::AlignCenter);
        painter->save();
        painter->fillRect(option.rect, look.background);
        painter->setPen(look.text);
        painter->setFont(option.font);
        painter->drawText(option.rect, flags | Qt::TextSingleLine, index.data().toString());
        painter->restore();
    }

private:
    SpreadGrid* grid_;
};

SpreadGrid::SpreadGrid(QWidget* parent) : QTableWidget(parent) {
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(75);
    verticalHeader()->setDefaultSectionSize(20);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setDragEnabled(false);
    setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus); // a tab stop: Enter, Ctrl+C and the menu key need the focus
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setItemDelegate(new SpreadCellDelegate(this));

    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { ensureItems(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { ensureItems(); });
    setColumnCount(8);
    setRowCount(12);
}

// Every cell holds an item, so that the fixed cells can be made unselectable and an empty
// cell still has its centred alignment.
void SpreadGrid::ensureItems() {
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (item(row, col))
                continue;
            auto* cellItem = new QTableWidgetItem;
            cellItem->setTextAlignment(Qt::AlignCenter);
            cellItem->setFlags(isFixedCell(col, row) ? Qt::ItemIsEnabled
                                                     : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, col, cellItem);
        }
    }
}

void SpreadGrid::setCell(int col, int row, const QString& text) {
    if (QTableWidgetItem* cellItem = item(row, col))
        cellItem->setText(text);
}

QString SpreadGrid::cell(int col, int row) const {
    const QTableWidgetItem* cellItem = item(row, col);
    return cellItem ? cellItem->text() : QString();
}

void SpreadGrid::setColWidth(int col, int px) {
    if (col >= 0 && col < columnCount())
        setColumnWidth(col, px);
}

void SpreadGrid::selectCell(int col, int row) {
    if (isFixedCell(col, row) || col >= columnCount() || row >= rowCount())
        return;
    selectionModel()->setCurrentIndex(model()->index(row, col),
                                      QItemSelectionModel::ClearAndSelect);
}

int SpreadGrid::selectedCol() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().column();
}

int SpreadGrid::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SpreadGrid::setColorCell(int col, int row, const QColor& color) {
    if (QTableWidgetItem* cellItem = item(row, col))
        cellItem->setData(Qt::BackgroundRole, color.isValid() ? QVariant(color) : QVariant());
}

void SpreadGrid::setColorCol(int col, const QColor& color) {
    if (color.isValid())
        colColors_.insert(col, color);
    else
        colColors_.remove(col);
    viewport()->update();
}

void SpreadGrid::setColorRow(int row, const QColor& color) {
    if (color.isValid())
        rowColors_.insert(row, color);
    else
        rowColors_.remove(row);
    viewport()->update();
}

void SpreadGrid::setSelectedCellColor(const QColor& color) {
    selectedCellColor_ = color;
    viewport()->update();
}

void SpreadGrid::setSelectedFontColor(const QColor& color) {
    selectedFontColor_ = color;
    viewport()->update();
}

void SpreadGrid::setHint(const QString& hint) {
    if (hint == toolTip())
        return;
    setToolTip(hint);
    setStatusTip(hint);
    // The status bar only hears of a status tip when the mouse enters; a hint that changes
    // while the mouse is already over the grid is passed on at once.
    if (underMouse()) {
        QStatusTipEvent tip(hint);
        QCoreApplication::sendEvent(this, &tip);
    }
}

SpreadGrid::CellLook SpreadGrid::lookOf(const QModelIndex& index, bool selected,
                                        const QPalette& palette) const {
    const int col = index.column();
    const int row = index.row();
    if (isFixedCell(col, row))
        return {palette.color(QPalette::Button), palette.color(QPalette::ButtonText)};
    if (selected && hasFocus())
        return {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
    if (selected)
        return {selectedCellColor_, selectedFontColor_};
    QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    if (!background.isValid())
        background = colColors_.value(col);
    if (!background.isValid())
        background = rowColors_.value(row);
    if (!background.isValid())
        return {palette.color(QPalette::Base), palette.color(QPalette::Text)};
    // A colour of its own (the yellow cross) keeps its meaning in any theme: its text is
    // black or white by that colour, not the theme's text colour.
    return {background, TextColourOn(background)};
}

bool SpreadGrid::isNonFixedCellAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    return index.isValid() && !isFixedCell(index.column(), index.row());
}

// Only a left press on a non-fixed cell reaches the item view: a press on an axis cell or with
// another button (the pop-up menu's) leaves the selection alone.
void SpreadGrid::mousePressEvent(QMouseEvent* event) {
    leftPressOnCell_ =
        event->button() == Qt::LeftButton && isNonFixedCellAt(event->position().toPoint());
    if (leftPressOnCell_)
        QTableWidget::mousePressEvent(event);
    else
        event->accept();
}

// The second press of a double click picks the cell again, as a single click does.
void SpreadGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void SpreadGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QPoint inGrid = viewport()->mapToParent(pos);
    emit mouseMoved(event->modifiers(), inGrid.x(), inGrid.y());
    // Dragging with the button down moves the selection, but never onto an axis cell.
    if (!(event->buttons() & Qt::LeftButton) || (leftPressOnCell_ && isNonFixedCellAt(pos)))
        QTableWidget::mouseMoveEvent(event);
}

void SpreadGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressOnCell_) {
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
    leftPressOnCell_ = false;
    emit clicked();
}

void SpreadGrid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    QTableWidget::keyPressEvent(event);
    if (currentIndex() != before && currentIndex().isValid())
        emit clicked();
}

// Typing a letter does not jump to a cell that starts with it.
void SpreadGrid::keyboardSearch(const QString&) {}

bool SpreadGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTip(), this);
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

// The current cell never lands on an axis cell: moves are clamped to the non-fixed area.
QModelIndex SpreadGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (!next.isValid())
        return next;
    const int row = std::max(next.row(), kFixedRows);
    const int col = std::max(next.column(), kFixedCols);
    if (row >= rowCount() || col >= columnCount())
        return currentIndex();
    return model()->index(row, col);
}

// One cell is selected at all times once picked: Ctrl or Space never deselect it.
QItemSelectionModel::SelectionFlags SpreadGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent*) const {
    if (!index.isValid() || isFixedCell(index.column(), index.row()))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

} // namespace tarnwick
