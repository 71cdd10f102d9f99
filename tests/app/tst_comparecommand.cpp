// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Compare Loans command: the schedule windows it opened, side by side, by
// keys and through the File menu as an assistive tool sees it.
#include "app/mainwindow.h"
#include "mainwindowfixture.h"
#include "platform/spreadgrid.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarnwick;

namespace {

// The module's windows are classes it keeps hidden: they are found by class name.
QList<QWidget*> windowsOf(const char* className) {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), className) == 0 && w->isVisible())
            found << w;
    return found;
}

} // namespace

class TestCompareCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;

    // Opens the main window and the schedules of two cells of the default payment spread by
    // Enter on the centre (100,000 at 8.75 %) and a double-click on the cell to its left
    // (100,000 at 8.25 %).
    void openTwoSchedules() {
        test::openMainWindow(w_, test::mainWindowOptions(dir_));
        auto* grid = w_->findChild<SpreadGrid*>("spreadGrid");
        QVERIFY(grid);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QTRY_COMPARE(windowsOf("tarnwick::ScheduleWindow").size(), 1);
        w_->activateWindow();
        QTRY_VERIFY(w_->isActiveWindow());
        // Column 3 of the centre row: the rate a step of 0.5 below.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->visualRect(grid->model()->index(6, 3)).center());
        QTRY_COMPARE(windowsOf("tarnwick::ScheduleWindow").size(), 2);
        w_->activateWindow();
        QTRY_VERIFY(w_->isActiveWindow());
    }

    void checkComparison() {
        QTRY_COMPARE(windowsOf("tarnwick::CompareWindow").size(), 1);
        QWidget* compare = windowsOf("tarnwick::CompareWindow").first();
        const QList<QCheckBox*> boxes = compare->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 2);
        for (QCheckBox* box : boxes)
            QVERIFY(box->isChecked());
        auto* table = compare->findChild<QTableWidget*>("comparisonTable");
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 2);
        // The centre cell's loan first, compared against; 8.25 % costs less from the start.
        const int breakEven = table->rowCount() - 1;
        QCOMPARE(table->item(breakEven, 0)->text(), QStringLiteral("compared against"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("8.250% (best)"));
        QVERIFY2(table->item(breakEven, 1)->text().startsWith(QStringLiteral("payment 1 (")),
                 qPrintable(table->item(breakEven, 1)->text()));
    }

private slots:
    void cleanup() {
        w_.reset(); // and the windows it owns
        QTRY_VERIFY(windowsOf("tarnwick::ScheduleWindow").isEmpty());
    }

    void ctrlShiftCOpensTheComparison() {
        openTwoSchedules();
        QTest::keyClick(w_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        checkComparison();
    }

    void fileMenuOffersIt() {
        openTwoSchedules();
        QMenu* file = w_->menuBar()->actions().first()->menu();
        QAction* compare = nullptr;
        for (QAction* a : file->actions())
            if (a->objectName() == QLatin1String("compareAction"))
                compare = a;
        QVERIFY(compare);
        QCOMPARE(compare->text(), QStringLiteral("Compare Loa&ns..."));
        QCOMPARE(compare->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        // An assistive tool presses the menu's entry.
        file->popup(w_->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
        QAccessibleInterface* entry = nullptr;
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Compare")))
                entry = menu->child(i);
        QVERIFY(entry);
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        checkComparison();
    }
};

QTEST_MAIN(TestCompareCommand)
#include "tst_comparecommand.moc"
