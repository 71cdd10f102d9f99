// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's loan files: File > Open Loan... by keys and by an assistive tool, Recent
// Loans in the settings file, a file that cannot be read or no longer exists, the question of
// an unsaved schedule window when the program ends, and the files named at start.

#include "../loanfile/writtenfiles.h"
#include "../print/previewdriver.h"
#include "app/commandline.h"
#include "boxanswerer.h"
#include "mainwindowfixture.h"
#include "platform/spreadgrid.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

using namespace tarnwick;

namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray loanNamed(const char* name, const char* loan = "100000") {
    return QByteArray(R"({"format": "tarnwick-loan", "version": 1, "name": ")") + name +
           R"(", "loan": ")" + loan + R"(", "first_payment": "2027-02-01"})";
}

QList<QWidget*> scheduleWindows() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("tarnwick::ScheduleWindow") && w->isVisible())
            found << w;
    return found;
}

QStringList titles() {
    QStringList t;
    for (QWidget* w : scheduleWindows())
        t << w->windowTitle();
    t.sort();
    return t;
}

// Presses the item of menu whose text is text, as an assistive tool does.
bool pressMenuItem(QMenu* menu, const QString& text) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        if (item->text(QAccessible::Name) == text && item->actionInterface()) {
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return true;
        }
    }
    return false;
}

} // namespace

class TestLoanFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;

    MainWindow& open() { return test::openMainWindow(w_, test::mainWindowOptions(dir_)); }
    QString file(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    QMenu* fileMenu() const { return w_->menuBar()->actions().value(0)->menu(); }
    QMenu* recentMenu() const { return w_->findChild<QMenu*>("recentLoansMenu"); }

private slots:
    void init() { QVERIFY(dir_.isValid()); }
    void cleanup() {
        for (QWidget* s : scheduleWindows())
            s->setWindowModified(false); // no question at the end of a test
        w_.reset();
        QTRY_VERIFY(scheduleWindows().isEmpty());
        QFile::remove(dir_.filePath("Tarnwk.ini"));
    }

    // Ctrl+O, the file's name typed, Enter: its schedule window, and the file first in the
    // recent loans, in a section of its own beside what the settings file had.
    void openLoanByKeyboard() {
        const QByteArray before = "; kept\r\n[LastValues]\r\nLoan=95000\r\n[Mine]\r\nKey=1\r\n";
        QVERIFY(writeBytes(file("Tarnwk.ini"), before));
        QVERIFY(writeBytes(file("house.tarnwick"), loanNamed("Our house")));
        open();
        QTest::keySequence(w_.get(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = w_->findChild<QFileDialog*>("openLoanDialog")) != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(answerFileDialog(*dialog, file("house.tarnwick")));
        QTRY_COMPARE(titles(), QStringList{"Our house[*] - Payment Schedule"});
        QCOMPARE(w_->recentLoans(), QStringList{file("house.tarnwick")});
        const QByteArray after = readBytes(file("Tarnwk.ini"));
        QVERIFY2(after.startsWith(before), after.constData());
        QVERIFY2(after.contains("[RecentLoans]"), after.constData());
        QVERIFY2(after.contains("File1=" + QFile::encodeName(file("house.tarnwick"))),
                 after.constData());
    }

    // An assistive tool presses File > Open Loan… and then an entry of Recent Loans.
    void openThroughAnAssistiveTool() {
        QVERIFY(writeBytes(file("a.tarnwick"), loanNamed("Offer A")));
        open();
        QVERIFY(pressMenuItem(fileMenu(), QStringLiteral("Open Loan…")));
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = w_->findChild<QFileDialog*>("openLoanDialog")) != nullptr);
        QVERIFY(answerFileDialog(*dialog, file("a.tarnwick")));
        QTRY_COMPARE(titles().size(), 1);
        scheduleWindows().first()->close();
        QTRY_VERIFY(scheduleWindows().isEmpty());
        emit recentMenu()->aboutToShow(); // as it is filled when it opens
        QVERIFY(pressMenuItem(recentMenu(), "1 " + file("a.tarnwick")));
        QTRY_COMPARE(titles(), QStringList{"Offer A[*] - Payment Schedule"});
    }

    // Up to eight, newest first; one opened again moves to the front, and a loan saved under
    // a new name joins them.
    void recentLoansKeepEightNewestFirst() {
        open();
        QStringList paths;
        for (int i = 1; i <= 9; ++i) {
            paths << file(qPrintable(QStringLiteral("loan%1.tarnwick").arg(i)));
            QVERIFY(writeBytes(paths.last(), loanNamed("x")));
            QVERIFY(w_->openLoanFile(paths.last()));
        }
        QCOMPARE(w_->recentLoans(), (QStringList{paths[8], paths[7], paths[6], paths[5], paths[4],
                                                 paths[3], paths[2], paths[1]}));
        QVERIFY(w_->openLoanFile(paths[4]));
        QCOMPARE(w_->recentLoans().first(), paths[4]);
        QCOMPARE(w_->recentLoans().size(), 8);
        emit recentMenu()->aboutToShow();
        QCOMPARE(recentMenu()->actions().size(), 8);
        QCOMPARE(recentMenu()->actions().first()->text(), "&1 " + paths[4]);
        // A click on a schedule window's "Save Loan As…", to a new file.
        QWidget* schedule = scheduleWindows().value(0);
        QVERIFY(schedule);
        auto* saveAs = schedule->findChild<QToolButton*>("saveLoanAsActionButton");
        QVERIFY(saveAs);
        QTest::mouseClick(saveAs, Qt::LeftButton);
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = schedule->findChild<QFileDialog*>("saveLoanDialog")) != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(answerFileDialog(*dialog, file("saved.tarnwick")));
        QTRY_COMPARE(w_->recentLoans().value(0), file("saved.tarnwick"));
        keepWrittenLoanFile(file("saved.tarnwick"));
        QCOMPARE(w_->recentLoans().value(1), paths[4]);
    }

    void missingRecentLoanLeavesTheList() {
        QVERIFY(writeBytes(file("gone.tarnwick"), loanNamed("Gone")));
        QVERIFY(writeBytes(file("kept.tarnwick"), loanNamed("Kept")));
        open();
        QVERIFY(w_->openLoanFile(file("kept.tarnwick")));
        QVERIFY(w_->openLoanFile(file("gone.tarnwick")));
        for (QWidget* s : scheduleWindows())
            s->close();
        QTRY_VERIFY(scheduleWindows().isEmpty());
        QVERIFY(QFile::remove(file("gone.tarnwick")));
        BoxAnswerer answerer;
        emit recentMenu()->aboutToShow();
        recentMenu()->actions().first()->trigger();
        QTRY_COMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes[0].text.contains(file("gone.tarnwick")),
                 qPrintable(answerer.boxes[0].text));
        QCOMPARE(w_->recentLoans(), QStringList{file("kept.tarnwick")});
        QVERIFY(scheduleWindows().isEmpty());
        emit recentMenu()->aboutToShow();
        QCOMPARE(recentMenu()->actions().size(), 1);
    }

    // A file that cannot be read says where and why; the spread, the windows and the recent
    // loans stay as they were.
    void unreadableFileChangesNothing() {
        QVERIFY(writeBytes(file("bad.tarnwick"),
                           "{\"format\": \"tarnwick-loan\", \"version\": 1,\n \"term\": \"x\"}"));
        open();
        const QString centre = w_->findChild<SpreadGrid*>("spreadGrid")->cell(4, 6);
        BoxAnswerer answerer;
        QVERIFY(!w_->openLoanFile(file("bad.tarnwick")));
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes[0].text.contains("\"term\" must be"),
                 qPrintable(answerer.boxes[0].text));
        QVERIFY(scheduleWindows().isEmpty());
        QVERIFY(w_->recentLoans().isEmpty());
        QCOMPARE(w_->findChild<SpreadGrid*>("spreadGrid")->cell(4, 6), centre);
    }

    void endingWithAnUnsavedLoan_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Cancel keeps the program") << QMessageBox::Cancel << false;
        QTest::newRow("Discard ends it") << QMessageBox::Discard << true;
        QTest::newRow("Save ends it") << QMessageBox::Save << true;
    }

    // Ctrl+Q with a changed loan asks for it first.
    void endingWithAnUnsavedLoan() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, ends);
        QVERIFY(writeBytes(file("house.tarnwick"), loanNamed("Our house")));
        open();
        QVERIFY(w_->openLoanFile(file("house.tarnwick")));
        QWidget* schedule = scheduleWindows().value(0);
        QVERIFY(schedule);
        // Another payment frequency picked with the arrow key.
        QTest::keyClick(schedule->findChild<QComboBox*>("frequencyField"), Qt::Key_Down);
        QTRY_VERIFY(schedule->isWindowModified());
        QStringList asked;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked << box->text();
                box->button(answer)->click();
            }
        });
        answerer.start(10);
        w_->activateWindow();
        QTest::keySequence(w_.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0], QStringLiteral("Save the changes to Our house before closing?"));
        QTRY_COMPARE(w_->isVisible(), !ends);
        QCOMPARE(scheduleWindows().isEmpty(), ends);
        if (answer == QMessageBox::Save)
            keepWrittenLoanFile(file("house.tarnwick"));
    }

    void fileArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("two files") << QStringList{"a.tarnwick", "/tmp/b.tarnwick"}
                                   << QStringList{"a.tarnwick", "/tmp/b.tarnwick"};
        QTest::newRow("options are no files")
            << QStringList{"--unknown", "a.tarnwick", "-x"} << QStringList{"a.tarnwick"};
        QTest::newRow("after --, every one is")
            << QStringList{"a.tarnwick", "--", "-odd.tarnwick", "--"}
            << QStringList{"a.tarnwick", "-odd.tarnwick", "--"};
    }

    // tarnwick FILE...: which arguments are loan files once Qt has taken its own.
    void fileArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        std::vector<QByteArray> bytes{"tarnwick"};
        for (const QString& a : arguments)
            bytes.push_back(a.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        QStringList found;
        for (const std::string& f : LoanFileArguments(int(argv.size()), argv.data()))
            found << QString::fromStdString(f);
        QCOMPARE(found, files);
    }
};

QTEST_MAIN(TestLoanFiles)
#include "tst_loanfiles.moc"
