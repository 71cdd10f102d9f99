// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typing into a table's cell as a user does, for the tests of the events table.

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace tarnwick::test {

// To the cell, F2, the text over what was there, Enter; the focus goes back to the table.
inline void typeInto(QTableView* table, int row, int column, const QString& typed) {
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, column));
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor, "no line editor in the cell");
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() == table);
}

} // namespace tarnwick::test
