// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands on the spread, driven as a user and an assistive tool drive them
// on the offscreen platform: a cell's payment schedule (double-click, Enter, the pop-up menu),
// the spread to the clipboard, and the spread exported as CSV.

#include "../print/previewdriver.h"
#include "app/application.h"
#include "app/mainwindow.h"
#include "boxanswerer.h"
#include "cellvalues.h"
#include "mainwindowfixture.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarnwick;

namespace {

// What tarnwick-spread prints for args, in the C locale the tests run in.
QByteArray toolOutput(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(TARNWICK_SPREAD), args);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        qWarning("tarnwick-spread failed: %s", tool.readAllStandardError().constData());
    return tool.readAllStandardOutput();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The schedule window is a class of the schedule module's own libraries, which it keeps hidden
// (only the shared code is the program's): it is found by class name.
QList<QWidget*> scheduleWindows() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "tarnwick::ScheduleWindow") == 0 &&
            w->isVisible())
            found << w;
    return found;
}

QString label(const QWidget* window, const char* name) {
    const auto* l = window->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

class TestSpreadCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;

    MainWindow& open() { return test::openMainWindow(w_, test::mainWindowOptions(dir_)); }

    template <class T> T* find(const char* name) const {
        T* child = w_->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no %s in the main window", name);
        return child;
    }
    SpreadGrid* grid() const { return find<SpreadGrid>("spreadGrid"); }
    QMenu* popup() const { return find<QMenu>("contextMenu"); }
    QAction* action(const char* name) const { return find<QAction>(name); }

    QPoint cellCentre(int col, int row) const {
        return grid()->visualRect(grid()->model()->index(row, col)).center();
    }
    void clickCell(int col, int row) const {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(col, row));
    }
    void pickMode(CalcMode mode) const {
        QAbstractButton* b = find<RadioGroup>("modeGroup")->button(static_cast<int>(mode));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void typeAndLeave(const char* field, const QString& text) const {
        auto* edit = find<QLineEdit>(field);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // The pop-up menu as the platform opens it: by the mouse at a cell, or by the menu key.
    void openPopup(QContextMenuEvent::Reason reason, int col = 0, int row = 0) const {
        QWidget* target = reason == QContextMenuEvent::Mouse ? grid()->viewport() : grid();
        const QPoint at = reason == QContextMenuEvent::Mouse ? cellCentre(col, row) : QPoint(5, 5);
        QContextMenuEvent e(reason, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &e);
        QVERIFY(QTest::qWaitForWindowExposed(popup()));
    }

private slots:
    void printAndQuitKeys();
    void init() { QVERIFY(dir_.isValid()); }
    void cleanup() {
        w_.reset(); // and the schedule windows it owns
        QTRY_VERIFY(scheduleWindows().isEmpty());
    }

    void cellOfEachModeGivesItsFourValues_data();
    void cellOfEachModeGivesItsFourValues();
    void eachWayOpensTheCellsSchedule_data();
    void eachWayOpensTheCellsSchedule();
    void paymentSpreadOfTermZeroUsesItsTerm();
    void cellWithoutResultOpensNothing_data();
    void cellWithoutResultOpensNothing();
    void enterKeepsTheArrowKeys();
    void commandsSitBesideTheOldOnes();
    void copyPutsTheSpreadOnTheClipboard();
    void exportWritesTheToolsCsv_data();
    void exportWritesTheToolsCsv();
    void exportFailureNamesThePath();
    void scheduleCsvIsTheTools_data();
    void scheduleCsvIsTheTools();
    void csvInTheUsersConventions_data();
    void csvInTheUsersConventions();
};

void TestSpreadCommands::cellOfEachModeGivesItsFourValues_data() {
    test::addCellValueRows();
}

void TestSpreadCommands::cellOfEachModeGivesItsFourValues() {
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, row);
    open();
    pickMode(static_cast<CalcMode>(mode));
    QVERIFY(w_->hasSpread());
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(column, row));
    QTRY_COMPARE(scheduleWindows().size(), 1);
    const QWidget* s = scheduleWindows().first();
    QTEST(label(s, "loanValue"), "loan");
    QTEST(label(s, "rateValue"), "rate");
    QTEST(label(s, "termValue"), "term");
    QTEST(label(s, "paymentValue"), "payment");
}

void TestSpreadCommands::eachWayOpensTheCellsSchedule_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("loan");
    QTest::addColumn<QString>("rate");
    // The way reaches the cell (2, 3) of the default payment spread, 97,000 at 7.75 %. A click
    // or an arrow key recalculates, which selects the centre again: 100,000 at 8.75 %.
    QTest::newRow("double-click") << "double-click"
                                  << "$97,000.00"
                                  << "7.750%";
    QTest::newRow("pop-up by mouse at the cell, item clicked") << "popup mouse"
                                                               << "$97,000.00"
                                                               << "7.750%";
    QTest::newRow("Tab from the loan field to the grid, then Enter") << "tab enter"
                                                                     << "$100,000.00"
                                                                     << "8.750%";
    QTest::newRow("click, then Enter") << "click enter"
                                       << "$100,000.00"
                                       << "8.750%";
    QTest::newRow("cell selected by an assistive tool, Enter") << "toggle enter"
                                                               << "$97,000.00"
                                                               << "7.750%";
    QTest::newRow("cell selected by an assistive tool, keypad Enter") << "toggle keypad enter"
                                                                      << "$97,000.00"
                                                                      << "7.750%";
    QTest::newRow("click, pop-up by the menu key, item by its letter") << "click popup key"
                                                                       << "$100,000.00"
                                                                       << "8.750%";
    QTest::newRow("assistive tool: cell selected, pop-up by the menu key, item pressed")
        << "toggle popup accessible"
        << "$97,000.00"
        << "7.750%";
}

void TestSpreadCommands::eachWayOpensTheCellsSchedule() {
    QFETCH(QString, how);
    open();
    QAction* schedule = action("scheduleAction");
    if (how == "double-click") {
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(2, 3));
    } else if (how == "tab enter") {
        // The keyboard alone: the grid is a stop of the tab chain, after the input panel.
        QTRY_COMPARE(QApplication::focusWidget(), find<QWidget>("loanField"));
        for (int i = 0; i < 12 && QApplication::focusWidget() != grid(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid());
        QTest::keyClick(grid(), Qt::Key_Return);
    } else if (how == "popup mouse") {
        // A right click moves no cell: the cell is the one under the mouse.
        openPopup(QContextMenuEvent::Mouse, 2, 3);
        QCOMPARE(grid()->currentIndex().column(), 4);
        QTest::mouseClick(popup(), Qt::LeftButton, {}, popup()->actionGeometry(schedule).center());
    } else {
        grid()->setFocus(Qt::OtherFocusReason); // leaves the entry field: recalculates
        if (how.startsWith("click")) {
            clickCell(2, 3);
        } else {
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
            QVERIFY(table && table->tableInterface());
            QAccessibleInterface* cell = table->tableInterface()->cellAt(3, 2);
            QVERIFY(cell && cell->actionInterface());
            cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        if (how.endsWith("enter")) {
            const bool keypad = how.contains("keypad");
            QTest::keyClick(grid(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        } else {
            openPopup(QContextMenuEvent::Keyboard);
            if (how.endsWith("key")) {
                QTest::keyClick(popup(), Qt::Key_S);
            } else {
                QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(popup());
                QAccessibleInterface* item = nullptr;
                for (int i = 0; i < menu->childCount(); ++i)
                    if (menu->child(i)->text(QAccessible::Name) == "Payment Schedule...")
                        item = menu->child(i);
                QVERIFY(item && item->actionInterface());
                item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                popup()->hide();
            }
        }
    }
    QTRY_COMPARE(scheduleWindows().size(), 1);
    QTEST(label(scheduleWindows().first(), "loanValue"), "loan");
    QTEST(label(scheduleWindows().first(), "rateValue"), "rate");
    // A pop-up at another cell closed without a pick, then one opened elsewhere: that one
    // uses the selected cell, not the cell of the one before.
    if (how == "popup mouse") {
        scheduleWindows().first()->close();
        openPopup(QContextMenuEvent::Mouse, 6, 9);
        QTest::keyClick(popup(), Qt::Key_Escape);
        QTRY_VERIFY(!popup()->isVisible());
        QWidget* panel = find<QWidget>("inputPanel");
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5),
                            panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &e);
        QVERIFY(QTest::qWaitForWindowExposed(popup()));
        QTest::keyClick(popup(), Qt::Key_S);
        QTRY_COMPARE(scheduleWindows().size(), 1);
        QCOMPARE(label(scheduleWindows().first(), "loanValue"), QStringLiteral("$100,000.00"));
    }
}

// The spread replaces a term of 0 by 360 months; the schedule uses the same 360. Opened by
// Enter, which does not recalculate, so the term comes from the spread that was made.
void TestSpreadCommands::paymentSpreadOfTermZeroUsesItsTerm() {
    open();
    BoxAnswerer boxes;
    typeAndLeave("termField", QStringLiteral("0"));
    QTRY_COMPARE(boxes.texts(), QStringList{"The number of months must be greater than 0."});
    QVERIFY(w_->hasSpread());
    QCOMPARE(w_->lastRequest().termMonths, 360);
    grid()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid(), Qt::Key_Return);
    QTRY_COMPARE(scheduleWindows().size(), 1);
    QCOMPARE(label(scheduleWindows().first(), "termValue"),
             QStringLiteral("360 months (30 years)"));
    QCOMPARE(label(scheduleWindows().first(), "paymentValue"), QStringLiteral("$786.70"));
}

void TestSpreadCommands::cellWithoutResultOpensNothing_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("box"); // what the program says, if anything
    QTest::newRow("after a failed calculation") << "failed" << 4 << 6 << "";
    QTest::newRow("an axis label") << "calculated" << 0 << 6 << "";
    QTest::newRow("the corner") << "calculated" << 0 << 0 << "";
    // 12001 months make a spread, but no schedule: the box says why.
    QTest::newRow("a term beyond the schedule's") << "long term" << 4 << 6 << "whole number";
}

void TestSpreadCommands::cellWithoutResultOpensNothing() {
    QFETCH(QString, state);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, box);
    open();
    BoxAnswerer boxes;
    if (state == "failed") {
        pickMode(CalcMode::Rate);
        typeAndLeave("loanField", QStringLiteral("3000")); // no rate repays it
        QTRY_COMPARE(boxes.boxes.size(), 1);
        QVERIFY(!w_->hasSpread());
        for (const char* name : {"scheduleAction", "copySpreadAction", "exportSpreadAction"})
            QVERIFY2(!action(name)->isEnabled(), name);
        // The ways that do not recalculate first: Enter and the pop-up's item. (Moving the
        // focus out of the entry field would recalculate.)
        QTest::keyClick(grid(), Qt::Key_Return);
        openPopup(QContextMenuEvent::Keyboard);
        QTest::keyClick(popup(), Qt::Key_S);
        popup()->hide();
        QVERIFY(!w_->exportSpread(dir_.filePath(QStringLiteral("none.csv"))));
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("none.csv"))));
    } else {
        if (state == "long term")
            typeAndLeave("termField", QStringLiteral("12001"));
        QVERIFY(w_->hasSpread());
        // The ways that name a cell of their own: a double-click and the pop-up at the cell.
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(column, row));
        QTest::qWait(50);
        openPopup(QContextMenuEvent::Mouse, column, row);
        QTest::mouseClick(popup(), Qt::LeftButton, {},
                          popup()->actionGeometry(action("scheduleAction")).center());
    }
    QTest::qWait(50);
    QVERIFY(scheduleWindows().isEmpty());
    if (box.isEmpty()) {
        QCOMPARE(boxes.boxes.size(), state == "failed" ? 1 : 0);
    } else {
        QTRY_COMPARE(boxes.boxes.size(), 2); // the double-click's and the pop-up's
        QVERIFY2(boxes.boxes.last().text.contains(box), qPrintable(boxes.boxes.last().text));
    }
}

// Enter opens the schedule; the arrow keys still recalculate, and the selection goes back to
// the centre as it always has.
void TestSpreadCommands::enterKeepsTheArrowKeys() {
    open();
    grid()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid(), Qt::Key_Return);
    QTRY_COMPARE(scheduleWindows().size(), 1);
    QCOMPARE(label(scheduleWindows().first(), "loanValue"), QStringLiteral("$100,000.00"));
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    grid()->setFocus(Qt::OtherFocusReason);
    // A scribble that only a recalculation puts right: 95000 at 7.25 % pays 648.07.
    grid()->setCell(1, 1, QStringLiteral("scribble"));
    QTest::keyClick(grid(), Qt::Key_Return);
    QCOMPARE(grid()->cell(1, 1), QStringLiteral("scribble"));
    QTRY_COMPARE(scheduleWindows().size(), 2);
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    grid()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid(), Qt::Key_Right);
    QCOMPARE(grid()->cell(1, 1), QStringLiteral(" $648.07"));
    QCOMPARE(grid()->currentIndex(), grid()->model()->index(6, 4));
}

// The new commands are added: the old ones keep their places, and each new one has its
// shortcut or its key, a status hint, and the enabled state of printing.
void TestSpreadCommands::commandsSitBesideTheOldOnes() {
    open();
    QMenu* file = w_->menuBar()->actions().value(0)->menu();
    QVERIFY(file);
    QStringList texts;
    for (QAction* a : file->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(texts, (QStringList{"&Open Loan…", "&Recent Loans", "-", "Prin&t Setup...", "&Print",
                                 "&Export Spread...", "Compare Loa&ns...", "-", "E&xit"}));
    texts.clear();
    for (QAction* a : popup()->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(texts, (QStringList{"&Print Preview", "&About...", "-", "Payment &Schedule...",
                                 "&Copy Spread", "-", "E&xit"}));
    QCOMPARE(action("exportSpreadAction")->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(action("copySpreadAction")->shortcut(), QKeySequence(QKeySequence::Copy));
    for (const char* name : {"scheduleAction", "copySpreadAction", "exportSpreadAction"}) {
        QAction* a = action(name);
        QVERIFY2(a->statusTip().startsWith(QLatin1Char(' ')), name);
        QVERIFY(a->isEnabled());
        action("printAction")->setEnabled(false);
        QVERIFY2(!a->isEnabled(), name);
        action("printAction")->setEnabled(true);
    }
    QVERIFY(grid()->accessibleDescription().contains(QStringLiteral("payment schedule")));
}

// The desktop's keys for printing and quitting, on File > Print and File > Exit themselves
// (so the menu shows them); Quit closes the window.
void TestSpreadCommands::printAndQuitKeys() {
    open();
    QAction* print = action("printAction");
    QAction* exit = action("exitAction");
    // The desktop's bindings where it has them, else Ctrl+P and Ctrl+Q.
    const auto expected = [](QKeySequence::StandardKey key, const char* fallback) {
        const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(fallback)} : keys;
    };
    QCOMPARE(print->shortcuts(), expected(QKeySequence::Print, "Ctrl+P"));
    QCOMPARE(exit->shortcuts(), expected(QKeySequence::Quit, "Ctrl+Q"));
    QMenu* file = w_->menuBar()->actions().value(0)->menu();
    QVERIFY(file->actions().contains(print) && file->actions().contains(exit));

    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QTest::keySequence(w_.get(), exit->shortcut());
    QTRY_VERIFY(!w_->isVisible());
}

void TestSpreadCommands::copyPutsTheSpreadOnTheClipboard() {
    open();
    QGuiApplication::clipboard()->clear();
    // Ctrl+C in an entry field copies the field's text, not the spread.
    auto* loan = find<QLineEdit>("loanField");
    loan->setFocus(Qt::TabFocusReason);
    loan->selectAll();
    QTest::keySequence(loan, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), loan->selectedText());

    clickCell(3, 2);
    QTest::keySequence(grid(), QKeySequence::Copy);
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    QVERIFY(clip && clip->hasText() && clip->hasHtml());
    const QStringList lines = clip->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), SpreadRows);
    for (int r = 0; r < SpreadRows; ++r) {
        QStringList shown;
        for (int c = 0; c < SpreadColumns; ++c)
            shown << grid()->cell(c, r);
        QCOMPARE(lines[r], shown.join(QLatin1Char('\t')));
    }
    // The centre as the default spread shows it, leading blank included.
    QCOMPARE(lines[6].split(QLatin1Char('\t')).value(4), QStringLiteral(" $786.70"));
    const QString html = clip->html();
    QCOMPARE(html.count(QStringLiteral("<tr>")), SpreadRows);
    // The corner a text; the rate 7.25 % the fraction 0.0725 in a percent format.
    QVERIFY2(
        html.contains(QStringLiteral("<td> Loan / Rate</td><td sdval=\"0.0725\" "
                                     "sdnum=\"1033;1033;0.00%\" x:num=\"0.0725\">  7.25%</td>")),
        qPrintable(html.left(600)));
    QVERIFY(html.contains(QStringLiteral("x:num=\"786.70\"> $786.70</td>")));
}

void TestSpreadCommands::exportWritesTheToolsCsv_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("filter"); // the save dialog's file type: numbers first
    QTest::addColumn<QStringList>("args");
    QTest::newRow("payment, numbers by default")
        << int(CalcMode::Payment) << -1 << QStringList{"--format", "csv", "--values"};
    QTest::newRow("rate, numbers by default")
        << int(CalcMode::Rate) << -1
        << QStringList{"--mode", "rate", "--format", "csv", "--values"};
    QTest::newRow("payment, numbers picked")
        << int(CalcMode::Payment) << 0 << QStringList{"--format", "csv", "--values"};
    QTest::newRow("payment, texts picked")
        << int(CalcMode::Payment) << 1 << QStringList{"--format", "csv"};
    QTest::newRow("rate, texts picked")
        << int(CalcMode::Rate) << 1 << QStringList{"--mode", "rate", "--format", "csv"};
}

void TestSpreadCommands::exportWritesTheToolsCsv() {
    QFETCH(int, mode);
    QFETCH(int, filter);
    QFETCH(QStringList, args);
    const QString path = dir_.filePath(QStringLiteral("spread.csv"));
    QFile::remove(path);
    open();
    pickMode(static_cast<CalcMode>(mode));
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QTest::keySequence(w_.get(), QKeySequence::Save);
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = w_->findChild<QFileDialog*>("exportSpreadDialog")) != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->nameFilters().size(), 2);
    QVERIFY(dialog->nameFilters()[0].contains("numbers"));
    if (filter >= 0)
        dialog->selectNameFilter(dialog->nameFilters()[filter]);
    QVERIFY(answerFileDialog(*dialog, path)); // as a user types the name and saves
    const QByteArray csv = readFile(path);
    QCOMPARE(csv, toolOutput(args));
    QCOMPARE(csv.count("\r\n"), SpreadRows);
}

void TestSpreadCommands::exportFailureNamesThePath() {
    open();
    BoxAnswerer boxes;
    const QString path = dir_.filePath(QStringLiteral("missing/folder/spread.csv"));
    QVERIFY(!w_->exportSpread(path));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].icon, QMessageBox::Warning);
    QVERIFY2(boxes.boxes[0].text.contains(path), qPrintable(boxes.boxes[0].text));
    QVERIFY(!QFile::exists(path));
}

void TestSpreadCommands::scheduleCsvIsTheTools_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("centre") << 4 << 6 << QStringList{"--schedule", "--format", "csv"};
    QTest::newRow("corner cell") << 7 << 11
                                 << QStringList{"--schedule", "--loan",   "105000", "--rate",
                                                "10.25",      "--format", "csv"};
}

// The schedule window's CSV of a cell is what the command line prints for the same loan.
void TestSpreadCommands::scheduleCsvIsTheTools() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QStringList, args);
    open();
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(column, row));
    QTRY_COMPARE(scheduleWindows().size(), 1);
    const QString path = dir_.filePath(QStringLiteral("schedule.csv"));
    QFile::remove(path);
    // Ctrl+E in the schedule window is its own Save as CSV, not the main window's export.
    QWidget* s = scheduleWindows().first();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QTest::keySequence(s, QKeySequence(Qt::CTRL | Qt::Key_E));
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = s->findChild<QFileDialog*>("saveCsvDialog")) != nullptr);
    QVERIFY(!w_->findChild<QFileDialog*>("exportSpreadDialog"));
    QVERIFY(answerFileDialog(*dialog, path)); // as a user types the name and saves
    const QByteArray csv = readFile(path);
    QCOMPARE(csv, toolOutput(args));
    QCOMPARE(csv.count("\r\n"), 361);
}

// The tool's CSV of plain numbers as a locale with a decimal comma writes it: ";" between the
// fields, a comma in the numbers (none of its texts has either).
QByteArray withDecimalComma(QByteArray csv) {
    return csv.replace(',', ';').replace('.', ',');
}

void TestSpreadCommands::csvInTheUsersConventions_data() {
    QTest::addColumn<bool>("schedule"); // the schedule window's Save as CSV, or File > Export
    QTest::addColumn<int>("filter");    // the file type picked; -1 the one offered first
    QTest::addColumn<QByteArray>("expected");
    const QByteArray spread = toolOutput({"--format", "csv", "--values"});
    const QByteArray months = toolOutput({"--schedule", "--format", "csv"});
    QTest::newRow("export, the user's conventions first")
        << false << -1 << withDecimalComma(spread);
    QTest::newRow("export, numbers with a point picked") << false << 1 << spread;
    QTest::newRow("schedule, the user's conventions first")
        << true << -1 << withDecimalComma(months);
    QTest::newRow("schedule, a point picked") << true << 1 << months;
}

// German conventions: both save dialogs offer the CSV in them first, named by its separators,
// then the plain one that tarnwick-spread --values writes.
void TestSpreadCommands::csvInTheUsersConventions() {
    QFETCH(bool, schedule);
    QFETCH(int, filter);
    QFETCH(QByteArray, expected);
    MainWindowOptions options = test::mainWindowOptions(dir_);
    options.regional.currencySymbol = "\u20ac";
    options.regional.positiveCurrencyFormat = 3;
    options.regional.negativeCurrencyFormat = 8;
    options.regional.thousandSeparator = ".";
    options.regional.decimalSeparator = ",";
    test::openMainWindow(w_, options);
    QWidget* window = w_.get();
    if (schedule) {
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(4, 6));
        QTRY_COMPARE(scheduleWindows().size(), 1);
        window = scheduleWindows().first();
    }
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The schedule's CSV is Ctrl+E; the spread's export Ctrl+S.
    QTest::keySequence(window, schedule ? QKeySequence(Qt::CTRL | Qt::Key_E)
                                        : QKeySequence(QKeySequence::Save));
    QFileDialog* dialog = nullptr;
    const char* name = schedule ? "saveCsvDialog" : "exportSpreadDialog";
    QTRY_VERIFY((dialog = window->findChild<QFileDialog*>(name)) != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    const QStringList types = dialog->nameFilters();
    QCOMPARE(types.size(), 3);
    QVERIFY2(types[0].contains("your conventions: \",\" for decimals, \";\" between fields"),
             qPrintable(types[0]));
    QVERIFY2(types[1].contains("a point"), qPrintable(types[1]));
    if (filter >= 0)
        dialog->selectNameFilter(types[filter]);
    const QString path = dir_.filePath(QStringLiteral("numbers.csv"));
    QFile::remove(path);
    QVERIFY(answerFileDialog(*dialog, path)); // as a user types the name and saves
    QCOMPARE(readFile(path), expected);
}

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);
    TestSpreadCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spreadcommands.moc"
