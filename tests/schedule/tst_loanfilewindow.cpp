// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window's loan as a file, driven by keys, the mouse and an assistive tool:
// Save Loan and Save Loan As, the title's mark, the question when a changed loan closes
// answered each way, a folder that cannot be written and a file replaced while it was open.

#include "../loanfile/readonlyfolder.h"
#include "../loanfile/writtenfiles.h"
#include "../print/previewdriver.h"
#include "boxanswerer.h"
#include "loanfile/loanfile.h"
#include "schedule/schedulewindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace tarnwick;
using namespace std::chrono;

namespace {

// Every window the tests open gets these settings, so the expected title with $100,000.00 and
// 8.750% is written in their form.
const RegionalSettings US = RegionalSettings::UnitedStates();

// Gives a marker text instead of empty bytes when the file cannot be opened, so a comparison with
// the expected contents fails and shows why.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces whatever the path held, since WriteOnly truncates. The file closes on return, so the
// next reader finds the bytes on disk.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The tests rely on these exact bytes. The extra of 0.00 is the unchanged state that
// setExtraPayment(100) departs from and setExtraPayment(0) returns to, and fileReplacedWhileOpen
// searches for the quoted "8.75".
const QByteArray House = R"({"format": "tarnwick-loan", "version": 1, "name": "Our house",
    "loan": "100000.00", "rate": "8.75", "term": 360, "first_payment": "2027-02-01",
    "extra": "0.00", "x-bank": "Ost"})";

// How a test answers the close question or the question before replacing a file.
enum class Answer { Save, Discard, Cancel, Escape };

// Answers the next question box: a click on its button, Escape from the keyboard, or the
// button's press action through QAccessible; records the box's text.
class QuestionAnswerer : public QObject {
public:
    // Must exist before the action that raises the question: a box that runs its own event loop
    // holds up the test's next line, and only this timer, firing inside that loop, can answer it.
    QuestionAnswerer(Answer answer, bool accessible = false)
        : answer_(answer), accessible_(accessible) {
        connect(&timer_, &QTimer::timeout, this, [this] { tryAnswer(); });
        timer_.start(10);
    }
    // One entry for each box answered, so tests wait for a size of 1 and then read the text.
    QStringList texts;

private:
    // Runs on every tick and does nothing until a visible message box is the active modal widget.
    // Another kind of modal window, such as a file dialog, fails the cast and is left for the test
    // to answer.
    void tryAnswer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == last_)
            return;
        // Remembered before any input is sent, because sending input can run the event loop, and a
        // tick in there would otherwise answer and record the same box twice.
        last_ = box;
        texts << box->text();
        if (answer_ == Answer::Escape) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Escape has already returned above, so the last branch stands for Cancel alone.
        const QMessageBox::StandardButton which = answer_ == Answer::Save ? QMessageBox::Save
                                                  : answer_ == Answer::Discard
                                                      ? QMessageBox::Discard
                                                      : QMessageBox::Cancel;
        QAbstractButton* button = box->button(which);
        // A box without the wanted button is dismissed rather than left open, so the test goes on
        // to its own checks instead of waiting behind a modal box.
        if (!button) {
            box->reject();
            return;
        }
        if (accessible_)
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }

    Answer answer_;
    bool accessible_;
    QTimer timer_;
    // A QPointer turns null when its box is deleted, so a later box that happens to get the same
    // address still counts as new.
    QPointer<QMessageBox> last_;
};

// Walks the accessible tree breadth first: interfaces are taken from the front of the list and
// their children added at the back. Returns the first button whose name matches exactly, the "…"
// included, or nullptr. The interfaces belong to QAccessible, so the caller must not delete them.
QAccessibleInterface* accessibleButton(QWidget* window, const QString& name) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    QList<QAccessibleInterface*> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface* i = pending.takeFirst();
        if (i->role() == QAccessible::Button && i->text(QAccessible::Name) == name)
            return i;
        for (int c = 0; c < i->childCount(); ++c)
            pending << i->child(c);
    }
    return nullptr;
}

} // namespace

// Windows come from open() or openFile(), which switch off deletion on close so that a unique_ptr
// can own them. Tests that watch a window go away switch it on again and hold a QPointer, which
// turns null once the window is deleted. All tests share one folder, so each writes the file it
// opens first and does not count on what an earlier one left there.
class TestLoanFileWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row; a failure here skips that
    // test.
    void init() { QVERIFY(dir_.isValid()); }

    // A loan of a cell has no file: Ctrl+S asks for one, as Save Loan As does.
    void ctrlSAsksForAFileThenSaves() {
        std::unique_ptr<ScheduleWindow> w(open({100000, 8.75, 360}));
        QVERIFY(!w->isWindowModified());
        w->setExtraPayment(100);
        QVERIFY(w->isWindowModified());
        // windowTitle() returns the raw text with Qt's "[*]" placeholder whether or not the loan
        // is changed, so the mark itself is checked through isWindowModified() and the accessible
        // name.
        QVERIFY(w->windowTitle().endsWith("[*]"));
        // A screen reader hears the mark as the title shows it.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.get())->text(QAccessible::Name),
                 QStringLiteral("Payment Schedule - $100,000.00 at 8.750%*"));
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        const QString path = dir_.filePath("cell.tarnwick");
        // The save dialog must not block inside the shortcut's handler: keySequence has to return
        // with the dialog still open for this line to answer it.
        QVERIFY(answerSaveDialog(w.get(), path));
        QTRY_VERIFY(QFile::exists(path));
        keepWrittenLoanFile(path);
        const LoanFile read = ReadLoanFile(path);
        QCOMPARE(read.plan.extra, 100.0);
        QVERIFY(read.plan == w->plan());
        QVERIFY(!w->isWindowModified());
        // A loan that has no name of its own is titled by its file name; compare "Our house" for a
        // file with a "name" key.
        QCOMPARE(w->windowTitle(), QStringLiteral("cell.tarnwick[*] - Payment Schedule"));
        QCOMPARE(w->filePath(), path);
        // Now Ctrl+S saves there at once, without a dialog.
        w->setExtraPayment(250);
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // The file already exists with an extra of 100, so the wait is for the new value and not
        // for the file.
        QTRY_COMPARE(ReadLoanFile(path).plan.extra, 250.0);
        // The dialog of the first save may still be a hidden child of the window, so the check is
        // that none is visible, not that none exists.
        for (QFileDialog* d : w->findChildren<QFileDialog*>())
            QVERIFY(!d->isVisible());
        QVERIFY(!w->isWindowModified());
    }

    // An assistive tool presses "Save Loan As…"; the file opened keeps its name, its texts
    // and the keys Tarnwick does not know.
    void saveAsThroughAnAssistiveTool() {
        const QString from = dir_.filePath("house.tarnwick");
        QVERIFY(writeBytes(from, House));
        std::unique_ptr<ScheduleWindow> w(openFile(from));
        QCOMPARE(w->windowTitle(), QStringLiteral("Our house[*] - Payment Schedule"));
        QVERIFY(!w->isWindowModified());
        QAccessibleInterface* button = accessibleButton(w.get(), QStringLiteral("Save Loan As…"));
        QVERIFY(button);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const QString to = dir_.filePath("copy.tarnwick");
        QVERIFY(answerSaveDialog(w.get(), to));
        QTRY_VERIFY(QFile::exists(to));
        keepWrittenLoanFile(to);
        const QJsonObject saved = QJsonDocument::fromJson(readBytes(to)).object();
        QCOMPARE(saved.value("name").toString(), QStringLiteral("Our house"));
        QCOMPARE(saved.value("loan").toString(), QStringLiteral("100000.00"));
        QCOMPARE(saved.value("x-bank").toString(), QStringLiteral("Ost"));
        // Save As leaves the source file as it was, byte for byte, and the next check shows that
        // the window now belongs to the copy.
        QCOMPARE(readBytes(from), House);
        QCOMPARE(w->filePath(), to);
    }

    // Ctrl+Shift+S asks for a new file even where the loan has one.
    void ctrlShiftSSavesAs() {
        const QString from = dir_.filePath("keys.tarnwick");
        QVERIFY(writeBytes(from, House));
        std::unique_ptr<ScheduleWindow> w(openFile(from));
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        const QString to = dir_.filePath("keys-copy.tarnwick");
        QVERIFY(answerSaveDialog(w.get(), to));
        QTRY_COMPARE(w->filePath(), to);
        keepWrittenLoanFile(to);
        QCOMPARE(ReadLoanFile(to).name, QStringLiteral("Our house"));
    }

    void schedulesCsvIsCtrlE() {
        std::unique_ptr<ScheduleWindow> w(open({100000, 8.75, 360}));
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QTRY_VERIFY(w->findChild<QFileDialog*>("saveCsvDialog"));
        // Guards against Ctrl+E reaching the loan's save action; this window has saved nothing, so
        // not even a hidden loan dialog may exist.
        QVERIFY(!w->findChild<QFileDialog*>("saveLoanDialog"));
        w->findChild<QFileDialog*>("saveCsvDialog")->reject();
    }

    void unchangedLoanClosesAtOnce() {
        const QString path = dir_.filePath("house.tarnwick");
        QVERIFY(writeBytes(path, House));
        QPointer<ScheduleWindow> w = openFile(path);
        // openFile() switched this off; with it on, the QPointer turning null proves that the
        // window closed.
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        // Watches both closes below. Its empty list at the end of each is the proof that no box
        // appeared.
        BoxAnswerer answerer;
        QTest::keyClick(w.data(), Qt::Key_Escape); // the window's Close
        QTRY_VERIFY(w.isNull());
        QVERIFY(answerer.boxes.isEmpty());
        // A change undone is no change.
        QPointer<ScheduleWindow> again = openFile(path);
        again->setAttribute(Qt::WA_DeleteOnClose, true);
        again->setExtraPayment(50);
        again->setExtraPayment(0);
        // The mark follows a comparison with the file's loan, not a flag set by the first edit:
        // the extra goes from 0 to 50 and back to 0, which leaves nothing to save.
        QVERIFY(!again->isWindowModified());
        QVERIFY(again->close());
        QVERIFY(answerer.boxes.isEmpty());
    }

    // The two outcomes vary separately: Save closes and writes, Discard closes without writing,
    // and Cancel and Escape do neither.
    void closeQuestion_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Save") << Answer::Save << false << true << true;
        QTest::newRow("Save, by an assistive tool") << Answer::Save << true << true << true;
        QTest::newRow("Discard") << Answer::Discard << false << true << false;
        QTest::newRow("Discard, by an assistive tool") << Answer::Discard << true << true << false;
        QTest::newRow("Cancel") << Answer::Cancel << false << false << false;
        QTest::newRow("Escape") << Answer::Escape << false << false << false;
    }

    // A changed loan from a file asks when it closes; only Save writes, only Cancel and
    // Escape keep the window.
    void closeQuestion() {
        QFETCH(Answer, answer);
        QFETCH(bool, accessible);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        const QString path = dir_.filePath("house.tarnwick");
        QVERIFY(writeBytes(path, House));
        QPointer<ScheduleWindow> w = openFile(path);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->setExtraPayment(100);
        QuestionAnswerer answerer(answer, accessible);
        QTest::keySequence(w.data(), QKeySequence::Close); // Ctrl+W
        QTRY_COMPARE(answerer.texts.size(), 1);
        // The question uses the loan's "name" key, not the file name house.tarnwick.
        QCOMPARE(answerer.texts[0],
                 QStringLiteral("Save the changes to Our house before closing?"));
        // Deletion on close is deferred to the event loop, so the pointer may turn null only some
        // time after the answer.
        QTRY_COMPARE(w.isNull(), closed);
        if (saved)
            keepWrittenLoanFile(path);
        // The file started with an extra of 0.00 and the window holds 100, so the value read back
        // tells whether the change was written.
        QCOMPARE(ReadLoanFile(path).plan.extra, saved ? 100.0 : 0.0);
        if (!closed) {
            QVERIFY(w->isVisible());
            QVERIFY(w->isWindowModified());
            // Deleted directly, because close() would raise the question again for a loan that is
            // still changed, and a QPointer does not own its window.
            delete w.data();
        }
    }

    // Save on a loan of a cell asks for its file, and the window closes once it is written.
    void closeQuestionSaveOfACellAsksForAFile() {
        QPointer<ScheduleWindow> w = open({100000, 8.75, 360});
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->setExtraPayment(100);
        // Answers the question only. The file dialog that follows is no QMessageBox, so
        // answerSaveDialog handles it.
        QuestionAnswerer answerer(Answer::Save);
        QTest::keySequence(w.data(), QKeySequence::Close);
        QTRY_COMPARE(answerer.texts.size(), 1);
        // Without a name or a file the question falls back to "this loan".
        QCOMPARE(answerer.texts[0],
                 QStringLiteral("Save the changes to this loan before closing?"));
        const QString path = dir_.filePath("closed.tarnwick");
        QVERIFY(answerSaveDialog(w.data(), path));
        // No second close is requested here: the first one has to finish by itself after the file
        // is written.
        QTRY_VERIFY(w.isNull());
        keepWrittenLoanFile(path);
        QCOMPARE(ReadLoanFile(path).plan.extra, 100.0);
    }

    // A write the folder refuses says why with the file's name, and keeps the loan, its mark
    // and the old file.
    void readOnlyFolderKeepsTheLoanAndItsMark() {
        // A subfolder of its own, so that locking it leaves the shared folder writable for the
        // other tests.
        const QString folder = dir_.filePath("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/house.tarnwick";
        QVERIFY(writeBytes(path, House));
        std::unique_ptr<ScheduleWindow> w(openFile(path));
        w->setExtraPayment(100);
        // Locked only after the file is written and opened, as writeBytes would fail in a folder
        // that refuses writes.
        ReadOnlyFolder locked(folder);
        QVERIFY(locked.holds());
        BoxAnswerer answerer;
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QTRY_COMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
        QVERIFY2(answerer.boxes[0].text.contains(path), qPrintable(answerer.boxes[0].text));
        // The first letter is left out so that both "Permission" and "permission" match.
        QVERIFY2(answerer.boxes[0].text.contains("ermission"), qPrintable(answerer.boxes[0].text));
        QVERIFY(w->isWindowModified());
        QCOMPARE(w->plan().extra, 100.0);
        QCOMPARE(readBytes(path), House);
    }

    void fileReplacedWhileOpen_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replace it") << Answer::Save << true;
        QTest::newRow("keep the other program's") << Answer::Cancel << false;
    }

    // Another program puts a file of its own in place of the one the window opened; Save asks
    // before it replaces that file.
    void fileReplacedWhileOpen() {
        QFETCH(Answer, answer);
        QFETCH(bool, replaced);
        const QString path = dir_.filePath("house.tarnwick");
        QVERIFY(writeBytes(path, House));
        std::unique_ptr<ScheduleWindow> w(openFile(path));
        w->setExtraPayment(100);
        // As an editor saves: a new file renamed over the old one.
        QByteArray theirs = House;
        // Only the rate differs, 6.5 against the window's 8.75, so the rate found in the file
        // later tells whose version it holds.
        theirs.replace("\"8.75\"", "\"6.5\"");
        QVERIFY(writeBytes(path + ".new", theirs));
        // std::rename puts the new file over an existing one on POSIX systems, where QFile::rename
        // would refuse because the target exists.
        QVERIFY(std::rename(QFile::encodeName(path + ".new"), QFile::encodeName(path)) == 0);
        QuestionAnswerer answerer(answer);
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts[0].contains("changed by another program"),
                 qPrintable(answerer.texts[0]));
        // A completed save clears the mark; Cancel writes nothing, so the loan stays changed.
        QTRY_COMPARE(w->isWindowModified(), !replaced);
        if (replaced) {
            keepWrittenLoanFile(path);
            // The window's whole loan wins: its own rate of 8.75 comes back along with the new
            // extra, and nothing of the other program's 6.5 is merged in.
            QCOMPARE(ReadLoanFile(path).plan.rate, 8.75);
            QCOMPARE(ReadLoanFile(path).plan.extra, 100.0);
        } else {
            QCOMPARE(readBytes(path), theirs);
        }
    }

    void unreadableFileOpensNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("syntax") << QByteArray("{\n  \"format\": \"tarnwick-loan\",\n  x\n}")
                                << "Line 3, column 3";
        // The rate here is a JSON number, while the format writes it as a string, as in "8.75".
        QTest::newRow("field") << QByteArray(R"({"format": "tarnwick-loan", "version": 1,
            "rate": 8.75})") << "\"rate\" must be";
        QTest::newRow("newer") << QByteArray(R"({"format": "tarnwick-loan", "version": 2})")
                               << "made by a newer version of Tarnwick";
        // Read, but a yearly interest of 10^13 at 10^6 % (10^17) is past what a period holds.
        QTest::newRow("no schedule")
            << QByteArray(R"({"format": "tarnwick-loan", "version": 1, "loan": "10000000000000",
                "rate": "1000000", "frequency": "annually"})")
            << "has no payment schedule";
    }

    void unreadableFileOpensNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const QString path = dir_.filePath("bad.tarnwick");
        QVERIFY(writeBytes(path, bytes));
        BoxAnswerer answerer;
        // The count below is checked without waiting, so the box has to appear and be answered
        // before openFile returns, and the answerer must already be running.
        QCOMPARE(ScheduleWindow::openFile(path, US), nullptr);
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes[0].text.contains(path), qPrintable(answerer.boxes[0].text));
        QVERIFY2(answerer.boxes[0].text.contains(says), qPrintable(answerer.boxes[0].text));
        // A refused file must not leave a schedule window on screen either; other top-level
        // widgets are ignored.
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<ScheduleWindow*>(top) || !top->isVisible());
    }

private:
    // Passes nullptr through, so a file that could not be opened reaches the caller as such.
    // Activation matters because the tests send shortcuts, which Qt matches against the active
    // window.
    static ScheduleWindow* prepared(ScheduleWindow* w) {
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // Only a warning, since QVERIFY returns without a value and so cannot be used in a
        // function that returns a pointer.
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("schedule window not exposed");
        w->activateWindow();
        return w;
    }
    static ScheduleWindow* open(const LoanPlan& plan) {
        return prepared(ScheduleWindow::open(plan, US));
    }
    static ScheduleWindow* openFile(const QString& path) {
        return prepared(ScheduleWindow::openFile(path, US));
    }
    // Waits first for the dialog to exist under the window and then for it to be visible, because
    // input sent earlier could be lost. Returns false if either wait times out, which the callers
    // turn into a test failure.
    static bool answerSaveDialog(QWidget* w, const QString& path) {
        QFileDialog* dialog = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (dialog = w->findChild<QFileDialog*>("saveLoanDialog")); }))
            return false;
        return QTest::qWaitFor([&] { return dialog->isVisible(); }) &&
               answerFileDialog(*dialog, path);
    }

    // Lives as long as the test object and removes the folder with all its files when destroyed.
    QTemporaryDir dir_;
};

QTEST_MAIN(TestLoanFileWindow)
#include "tst_loanfilewindow.moc"
