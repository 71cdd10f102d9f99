// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SpreadGrid: the spread grid of the main window. A QTableWidget without headers whose
// row 0 and column 0 are the axis ("fixed") cells, with background colours for whole columns
// and rows and its own way of showing the selected cell. Columns and rows count from 0,
// column first, as the spread tables do.
//
// Being an item view, a screen reader walks it cell by cell and reads each cell's text.

#include <QColor>
#include <QMap>
#include <QTableWidget>

namespace tarnwick {

class SpreadCellDelegate;

class SpreadGrid : public QTableWidget {
    Q_OBJECT
public:
    // 8 columns, 12 rows, columns 75 and rows 20 pixels, grid lines, no scroll bars, no
    // editing, one selected cell at a time, text centred, focus by click or Tab.
    explicit SpreadGrid(QWidget* parent = nullptr);

    static constexpr int kFixedCols = 1;
    static constexpr int kFixedRows = 1;
    static bool isFixedCell(int col, int row) { return col < kFixedCols || row < kFixedRows; }

    // Cells outside the grid are ignored on writing and read as "".
    void setCell(int col, int row, const QString& text);
    QString cell(int col, int row) const;

    int colCount() const { return columnCount(); }
    // rowCount(), setRowCount() and setColumnCount() are QTableWidget's; cells they add get
    // the fixed or non-fixed behaviour of their place.

    void setColWidth(int col, int px);
    int colWidth(int col) const { return columnWidth(col); }

    // Makes a non-fixed cell the selected and current cell without emitting clicked(). A fixed
    // or outside cell is ignored.
    void selectCell(int col, int row);
    int selectedCol() const;
    int selectedRow() const;

    // Background colours of non-fixed cells: a cell's own colour wins over its column's, the
    // column's over its row's, the row's over the palette's base colour. Fixed cells always
    // use the palette's button colour. A cell with a colour of its own writes its text in
    // black or white, whichever reads on it; the others in the palette's text colour. An
    // invalid QColor clears the setting.
    void setColorCell(int col, int row, const QColor& color);
    void setColorCol(int col, const QColor& color);
    void setColorRow(int row, const QColor& color);
    QColor colorCol(int col) const { return colColors_.value(col); }
    QColor colorRow(int row) const { return rowColors_.value(row); }

    // The selected cell while the grid does not hold the focus (with the focus it takes the
    // palette's highlight colours).
    void setSelectedCellColor(const QColor& color);
    void setSelectedFontColor(const QColor& color);
    QColor selectedCellColor() const { return selectedCellColor_; }
    QColor selectedFontColor() const { return selectedFontColor_; }

    // One pop-up and status-bar hint for the whole grid, not one per cell.
    void setHint(const QString& hint);
    QString hint() const { return toolTip(); }

signals:
    // The user picked a non-fixed cell: a left-button release after pressing on one, or a key
    // (arrows, Home, PageDown, ...) that moved the current cell while the grid has the focus.
    // Hides QAbstractItemView::clicked(QModelIndex), so &SpreadGrid::clicked is this one.
    void clicked();
    // Every mouse move over the cells, in the grid's own coordinates.
    void mouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    bool viewportEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags
    selectionCommand(const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    friend class SpreadCellDelegate;
    struct CellLook {
        QColor background;
        QColor text;
    };
    CellLook lookOf(const QModelIndex& index, bool selected, const QPalette& palette) const;
    void ensureItems();
    bool isNonFixedCellAt(const QPoint& viewportPos) const;

    QMap<int, QColor> colColors_;
    QMap<int, QColor> rowColors_;
    QColor selectedCellColor_ = Qt::yellow;
    QColor selectedFontColor_ = Qt::red;
    bool leftPressOnCell_ = false; // the current left press started on a non-fixed cell
};

} // namespace tarnwick
