// SPDX-License-Identifier: GPL-3.0-or-later
// The spread grid driven as the user drives it: clicks, arrow keys, mouse moves, and the
// colours it paints, read back from its pixels.

#include "platform/spreadgrid.h"
#include "testwindow.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using tarnwick::SpreadGrid;

namespace {

// Runs a SpreadGrid placed between two line edits in a window that init builds for each data row
// and cleanup deletes. Mouse, key and tool tip events go in; the results are read from the clicked
// and mouseMoved signals, from the selection and from the pixels of a grabbed image. The grid's
// own calls take the column first while Qt's item and cellAt take the row first, so the arguments
// swap between them. Column 0 and row 0 are axis cells that are never selected, which leaves (1,1)
// to (7,11) for picks and key moves.
const QColor kColumnColor(0, 128, 0);
// The three test colours differ from each other and from the yellow and red of a selected cell, so
// one pixel tells which rule painted it.
const QColor kRowColor(0, 0, 255);
const QColor kCellColor(255, 0, 255);

} // namespace

class TestSpreadGrid : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithItsSettings();
    void cellsReturnWhatWasWritten();
    void clickOnCellEmitsOnRelease_data();
    void clickOnCellEmitsOnRelease();
    void selectCellEmitsNothing();
    void keyMovesEmitWhileFocused_data();
    void keyMovesEmitWhileFocused();
    void isOneTabStop();
    void mouseMoveReportsPositionAndShift();
    void paintsCellColours_data();
    void paintsCellColours();
    void paintsSelectedCellWithFocus();
    void paintsSelectedTextInFontColour();
    void screenReaderReadsCells();
    void oneHintForAllCells();

private:
    // In viewport coordinates, as the mouse events sent to the viewport need them.
    QPoint cellCentre(int col, int row) const {
        return grid->visualItemRect(grid->item(row, col)).center();
    }
    // The colour painted near the top left corner of a cell, clear of text and grid lines.
    QColor paintedColour(int col, int row) const {
        // The grab covers the whole grid, frame included, so a viewport position must first be
        // mapped to the grid before it can index the image.
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->visualItemRect(grid->item(row, col));
        const QPoint inGrid = grid->viewport()->mapToParent(cell.topLeft() + QPoint(4, 4));
        // The image is measured in device pixels: at a ratio of 2, the grid position (10, 6) is
        // read at (20, 12).
        const qreal dpr = image.devicePixelRatio();
        return image.pixelColor(int(inGrid.x() * dpr), int(inGrid.y() * dpr));
    }

    // Parent of the other three widgets, which are deleted with it.
    QWidget* window = nullptr;
    QLineEdit* before = nullptr; // a field before the grid in the tab chain
    SpreadGrid* grid = nullptr;
    QLineEdit* after = nullptr;
};

void TestSpreadGrid::init() {
    window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    before = new QLineEdit(window);
    grid = new SpreadGrid(window);
    after = new QLineEdit(window);
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    // At the 75 by 20 pixels checked in startsWithItsSettings, 8 columns and 12 rows need 600 by
    // 240, so this size keeps each cell in view. The scroll bars are off, and a cell out of view
    // could be neither clicked nor grabbed.
    grid->setFixedSize(612, 257);
    QVERIFY(showActive(*window));
}

void TestSpreadGrid::cleanup() {
    delete window;
}

void TestSpreadGrid::startsWithItsSettings() {
    QCOMPARE(grid->colCount(), 8);
    QCOMPARE(grid->rowCount(), 12);
    QCOMPARE(grid->colWidth(3), 75);
    QCOMPARE(grid->rowHeight(5), 20);
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!grid->horizontalHeader()->isVisible());
    QVERIFY(!grid->verticalHeader()->isVisible());
    grid->setColWidth(2, 90);
    QCOMPARE(grid->colWidth(2), 90);
}

void TestSpreadGrid::cellsReturnWhatWasWritten() {
    grid->setCell(0, 0, " Loan / Rate");
    grid->setCell(7, 11, "$1,234.56");
    grid->setCell(3, 2, "first");
    grid->setCell(3, 2, "second");
    // A write outside the grid is dropped without an error, and reading the same place gives an
    // empty text.
    grid->setCell(8, 0, "outside"); // column 8 does not exist
    QCOMPARE(grid->cell(0, 0), QString(" Loan / Rate"));
    QCOMPARE(grid->cell(7, 11), QString("$1,234.56"));
    QCOMPARE(grid->cell(3, 2), QString("second"));
    // A cell never written reads as empty, just like one outside the grid, so the text alone does
    // not tell the two apart.
    QCOMPARE(grid->cell(4, 4), QString());
    QCOMPARE(grid->cell(8, 0), QString());
    QCOMPARE(grid->cell(-1, 3), QString());
    grid->setCell(7, 11, "");
    QCOMPARE(grid->cell(7, 11), QString());
}

void TestSpreadGrid::clickOnCellEmitsOnRelease_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("picks");
    QTest::newRow("inner cell") << 2 << 3 << true;
    QTest::newRow("far corner") << 7 << 11 << true;
    QTest::newRow("axis corner") << 0 << 0 << false;
    QTest::newRow("column 0") << 0 << 5 << false;
    QTest::newRow("row 0") << 3 << 0 << false;
}

void TestSpreadGrid::clickOnCellEmitsOnRelease() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, picks);
    // A starting selection that is no row's target: a pick has to move away from (4,6), and a
    // click on an axis cell has to leave it there.
    grid->selectCell(4, 6);
    QSignalSpy clicked(grid, &SpreadGrid::clicked);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(col, row));
    // The press alone must stay silent; the signal belongs to the release.
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(col, row));
    QCOMPARE(clicked.count(), picks ? 1 : 0);
    QCOMPARE(grid->selectedCol(), picks ? col : 4);
    QCOMPARE(grid->selectedRow(), picks ? row : 6);
    // Qt's current cell and the grid's own selection are separate values and have to stay in step,
    // also when an axis cell is clicked.
    QCOMPARE(grid->currentColumn(), picks ? col : 4);
    QCOMPARE(grid->currentRow(), picks ? row : 6);
}

void TestSpreadGrid::selectCellEmitsNothing() {
    QSignalSpy clicked(grid, &SpreadGrid::clicked);
    grid->selectCell(4, 6);
    QCOMPARE(grid->selectedCol(), 4);
    QCOMPARE(grid->selectedRow(), 6);
    QCOMPARE(grid->currentColumn(), 4);
    QCOMPARE(grid->currentRow(), 6);
    grid->selectCell(0, 6); // an axis cell is never selected
    QCOMPARE(grid->selectedCol(), 4);
    QCOMPARE(clicked.count(), 0);
}

void TestSpreadGrid::keyMovesEmitWhileFocused_data() {
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("startRow");
    // Held as an int and cast back to Qt::Key when the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("endCol");
    QTest::addColumn<int>("endRow");
    QTest::newRow("right") << 4 << 6 << int(Qt::Key_Right) << 5 << 6;
    QTest::newRow("down") << 4 << 6 << int(Qt::Key_Down) << 4 << 7;
    // Plain table behaviour would go to column 0, but the axis column is out of bounds for the
    // selection.
    QTest::newRow("home stops at column 1") << 4 << 6 << int(Qt::Key_Home) << 1 << 6;
    QTest::newRow("left from column 1 stays") << 1 << 6 << int(Qt::Key_Left) << 1 << 6;
    QTest::newRow("up from row 1 stays") << 4 << 1 << int(Qt::Key_Up) << 4 << 1;
    QTest::newRow("right at the last column stays") << 7 << 6 << int(Qt::Key_Right) << 7 << 6;
    QTest::newRow("a letter does not search") << 4 << 6 << int(Qt::Key_D) << 4 << 6;
}

void TestSpreadGrid::keyMovesEmitWhileFocused() {
    QFETCH(int, startCol);
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, endCol);
    QFETCH(int, endRow);
    grid->setCell(2, 6, "D"); // a target for the keyboard search the grid must not do
    grid->setFocus();
    QVERIFY(grid->hasFocus());
    grid->selectCell(startCol, startRow);
    // Created after selectCell, so only the key press is counted.
    QSignalSpy clicked(grid, &SpreadGrid::clicked);
    QTest::keyClick(grid, Qt::Key(key));
    // The expected signal count follows from the cells: 4 to 5 on the right key means one signal,
    // while a move blocked at an edge means none.
    const bool moved = endCol != startCol || endRow != startRow;
    QCOMPARE(clicked.count(), moved ? 1 : 0);
    QCOMPARE(grid->currentColumn(), endCol);
    QCOMPARE(grid->currentRow(), endRow);
    QCOMPARE(grid->selectedCol(), endCol);
    QCOMPARE(grid->selectedRow(), endRow);
}

// Tab enters the grid and the next Tab leaves it: the cells are not tab stops of their own.
void TestSpreadGrid::isOneTabStop() {
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    // Besides Tab, a click must also give the grid the focus.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(3, 3));
    QVERIFY(grid->hasFocus());
}

void TestSpreadGrid::mouseMoveReportsPositionAndShift() {
    QSignalSpy moved(grid, &SpreadGrid::mouseMoved);
    // Through the window, as the platform delivers moves; the widget overloads of QTest drop
    // the modifiers of a move without buttons.
    const QPoint inViewport = cellCentre(2, 2);
    // Events sent to the window handle carry window coordinates, so the viewport position is
    // mapped up to the window.
    const QPoint inWindow = grid->viewport()->mapTo(window, inViewport);
    QTest::mouseEvent(QTest::MouseMove, window->windowHandle(), Qt::NoButton, Qt::ShiftModifier,
                      inWindow);
    // Ten pixels to the right is still inside the same 75 pixel column, so the second report shows
    // that each move counts, not just each new cell.
    QTest::mouseEvent(QTest::MouseMove, window->windowHandle(), Qt::NoButton, Qt::NoModifier,
                      inWindow + QPoint(10, 0));
    QTRY_COMPARE(moved.count(), 2);
    // The signal reports positions relative to the grid, not to its viewport; comparing with the
    // unmapped point would be off by the frame.
    const QPoint inGrid = grid->viewport()->mapToParent(inViewport);
    QCOMPARE(moved[0][0].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(moved[0][1].toInt(), inGrid.x());
    QCOMPARE(moved[0][2].toInt(), inGrid.y());
    QCOMPARE(moved[1][0].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers());
    QCOMPARE(moved[1][1].toInt(), inGrid.x() + 10);
}

// The centre cross as a calculation leaves it: column 4 and row 6 coloured, cell (4,6)
// selected, the grid without the focus.
void TestSpreadGrid::paintsCellColours_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    // A name and not a colour, because Qt Test calls the data function before init, when the grid
    // whose palette supplies some of the colours does not exist yet.
    QTest::addColumn<QString>("expected");
    QTest::newRow("column colour") << 4 << 2 << "column";
    QTest::newRow("row colour") << 2 << 6 << "row";
    QTest::newRow("own colour wins over column") << 4 << 9 << "cell";
    QTest::newRow("column wins over row") << 4 << 6 << "column"; // with (1,1) selected
    QTest::newRow("neither") << 2 << 2 << "base";
    QTest::newRow("axis cell in the column") << 4 << 0 << "fixed";
    QTest::newRow("axis cell in the row") << 0 << 6 << "fixed";
    // Cell (0,9) is given a colour of its own in the test, yet the axis look wins over it.
    QTest::newRow("axis cell with own colour") << 0 << 9 << "fixed";
    QTest::newRow("selected without focus") << 5 << 5 << "selected";
}

void TestSpreadGrid::paintsCellColours() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, expected);
    grid->setColorCol(4, kColumnColor);
    grid->setColorRow(6, kRowColor);
    grid->setColorCell(4, 9, kCellColor);
    grid->setColorCell(0, 9, kCellColor);
    // Only the "selected" row selects the cell it reads. The others park the selection at (1,1),
    // which no row reads, so that yellow cannot hide the colour under test.
    grid->selectCell(expected == "selected" ? col : 1, expected == "selected" ? row : 1);
    // With the focus, the selected cell would be painted in the highlight colour instead of
    // yellow.
    QVERIFY(!grid->hasFocus());

    const QPalette palette = grid->palette();
    const QMap<QString, QColor> colours{{"column", kColumnColor},
                                        {"row", kRowColor},
                                        {"cell", kCellColor},
                                        {"base", palette.color(QPalette::Base)},
                                        {"fixed", palette.color(QPalette::Button)},
                                        {"selected", QColor(Qt::yellow)}};
    QCOMPARE(paintedColour(col, row), colours.value(expected));
}

void TestSpreadGrid::paintsSelectedCellWithFocus() {
    grid->selectCell(4, 6);
    QCOMPARE(paintedColour(4, 6), QColor(Qt::yellow));
    grid->setFocus();
    QVERIFY(grid->hasFocus());
    QCOMPARE(paintedColour(4, 6), grid->palette().color(QPalette::Highlight));
    after->setFocus();
    // The change has to work in both directions: a repaint missed on losing the focus would leave
    // the highlight standing.
    QCOMPARE(paintedColour(4, 6), QColor(Qt::yellow));
}

void TestSpreadGrid::paintsSelectedTextInFontColour() {
    grid->setCell(4, 6, "$888,888.88");
    // The same text in an unselected neighbour: any difference in red pixels then comes from the
    // selection alone.
    grid->setCell(5, 6, "$888,888.88");
    grid->selectCell(4, 6);
    const QImage image = grid->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    // Counts exact matches only. Smoothed glyph edges are blends of text and background and do not
    // match, so the checks ask for more than 10 pixels and not for a precise number.
    auto countColour = [&](int col, int row, const QColor& colour) {
        const QRect cell = grid->visualItemRect(grid->item(row, col));
        const QRect inGrid(grid->viewport()->mapToParent(cell.topLeft()), cell.size());
        // Scales both corner and size to device pixels, as the loops below walk the image itself.
        const QRect pixels(inGrid.topLeft() * dpr, inGrid.size() * dpr);
        int count = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    };
    QVERIFY2(countColour(4, 6, QColor(Qt::red)) > 10, "selected text not drawn in red");
    QCOMPARE(countColour(5, 6, QColor(Qt::red)), 0);
    QVERIFY(countColour(5, 6, grid->palette().color(QPalette::Text)) > 10);
}

void TestSpreadGrid::screenReaderReadsCells() {
    grid->setCell(3, 2, "$750.00");
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(view);
    QAccessibleTableInterface* table = view->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 8);
    QCOMPARE(table->rowCount(), 12);
    // Row first here: this is the cell written above as column 3, row 2. The axis column and row
    // count as ordinary cells for the reader, which is why the sizes are the full 8 and 12.
    QAccessibleInterface* cell = table->cellAt(2, 3);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QString("$750.00"));
}

// Cells with their own tool tip do not show it: the grid's hint is the one pop-up.
void TestSpreadGrid::oneHintForAllCells() {
    grid->item(3, 3)->setToolTip("cell tip");
    grid->setHint(" Grid is displaying Payment Amounts");
    QCOMPARE(grid->statusTip(), QString(" Grid is displaying Payment Amounts"));
    // An inner cell with a tip of its own and an axis cell without one must both show the grid's
    // hint.
    for (const QPoint& pos : {cellCentre(3, 3), cellCentre(0, 0)}) {
        // Sent straight to the viewport, so the test does not depend on the hover delay. The event
        // needs the position twice: local to find the cell, global to place the pop-up.
        QHelpEvent help(QEvent::ToolTip, pos, grid->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(grid->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QString(" Grid is displaying Payment Amounts"));
        QToolTip::hideText();
    }
}

QTEST_MAIN(TestSpreadGrid)
#include "tst_spreadgrid.moc"
