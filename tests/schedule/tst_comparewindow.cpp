// SPDX-License-Identifier: GPL-3.0-or-later
// The Compare Loans window, driven as a user and an assistive tool would.
//
// The loans, all of 100,000 over 360 months from 2027-02-01, worked out by hand:
//   plain    8.75 %: 786.70 a month, 183,212.97 of interest, paid off January 2057; with 100
//            on top of every payment 238 months, 72,330.29 less interest: 110,882.68, paid
//            off November 2046.
//   points   7.5 % with 2 points (2,000.00): 699.21 a month; the points are earned back after
//            payment 20 of the plain loan (September 2028), when its interest so far, 14,500.03,
//            passes this one's 12,408.49 + 2,000.00.
//   dear     9 % compounded semi-annually: more interest than the plain loan from the first
//            month on (0.7363 % against 0.7292 % a month), so it never breaks even.
#include "../print/previewdriver.h"
#include "boxanswerer.h"
#include "loanfile/loanfile.h"
#include "print/previewwindow.h"
#include "print/printcontroller.h"
#include "report/report.h"
#include "reports/comparisonreport.h"
#include "schedule/comparewindow.h"
#include "schedule/schedulewindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace tarnwick;

namespace {

// The expected texts, such as "$786.70" and "January 2057", follow these settings. They are passed
// to the schedule windows and to the comparison alike, so the tests name the format themselves.
const RegionalSettings US = RegionalSettings::UnitedStates();
// Payment n falls n - 1 months after this date, which is what turns payment numbers into the month
// names the tests expect.
const ScheduleDate FirstPayment = std::chrono::year{2027} / 2 / 1;

// The loan the others are measured against wherever it is opened first. Without the date set here
// the break-even and paid-off months would not be the ones expected below.
LoanPlan plainLoan() {
    LoanPlan p{100000, 8.75, 360};
    p.firstPayment = FirstPayment;
    return p;
}

// Points are a percentage of the loan: 2 % of 100,000 is the 2,000.00 that the lower interest has
// to earn back.
LoanPlan pointsLoan() {
    LoanPlan p{100000, 7.5, 360};
    p.points = 2;
    p.firstPayment = FirstPayment;
    return p;
}

// Compounding twice a year makes 1.045 the factor for six months; its sixth root is 1.007363, or
// 0.7363 % a month. That is less than the 0.75 % of monthly compounding, yet still above the plain
// loan's rate.
LoanPlan dearLoan() {
    LoanPlan p{100000, 9, 360};
    p.compounding = Compounding::SemiAnnually;
    p.firstPayment = FirstPayment;
    return p;
}

// The cell of a row and a loan's column, as an assistive tool reads it from the table.
QString cellText(CompareWindow& w, ComparisonRow row, int column) {
    auto* view = w.findChild<QTableWidget*>("comparisonTable");
    // Qt keeps the interface and hands out a pointer, so nothing here deletes it. A view that was
    // not found gives a null interface, which ends as "<no table>".
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    // The QtTest macros return without a value and so cannot be used in a function that returns
    // text. A marker takes their place: the caller's QCOMPARE fails and shows it.
    if (!table || !table->tableInterface())
        return QStringLiteral("<no table>");
    // A ComparisonRow is one higher than its row in the table: the value 1 reads row 0. Columns
    // need no such shift, since column 0 already is the first loan.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(int(row) - 1, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

// Counts the loans shown side by side. The captions of the rows are not among the columns, so
// three checked loans give 3.
int columns(CompareWindow& w) {
    return w.findChild<QTableWidget*>("comparisonTable")->columnCount();
}

// An owner with schedule windows over it, as the main window has them.
struct Desk {
    QWidget owner;
    // A schedule window is deleted when it is closed, which one test does; a QPointer then turns
    // null instead of dangling.
    std::vector<QPointer<ScheduleWindow>> windows;
    // The order of the plans matters: the tests take the first as column 0, the loan the others
    // are compared against.
    explicit Desk(std::initializer_list<LoanPlan> plans) {
        owner.show();
        for (const LoanPlan& plan : plans)
            windows.emplace_back(ScheduleWindow::open(plan, US, &owner));
    }
    // Opens the comparison over the owner and waits until it is on the screen. The print handler
    // may be left out; the last of the empty fields is the help handler that the F1 test fills.
    // The caller gets a plain pointer and deletes the window at the end of the test.
    CompareWindow* compare(CompareWindow::PrintHandler print = {}) {
        CompareWindow* w = CompareWindow::open(&owner, {US, std::move(print), {}, {}, {}});
        // The wait gives up after a time and returns false. This helper must return a window, so
        // it only warns, and the test's own checks decide.
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("compare window not exposed");
        return w;
    }
};

} // namespace

// QtTest runs the private slots in the order declared, and a slot ending in _data fills the table
// for the slot of the same name. The tests share no windows: each sets up its own, so one that
// fails leaves nothing open for the next.
class TestCompareWindow : public QObject {
    Q_OBJECT
private slots:
    void columnsShowTheFigures_data();
    void columnsShowTheFigures();
    void theOpenWindowsAreCheckedUpToFour();
    void changingAScheduleWindowUpdatesItsColumn();
    void closingAScheduleWindowRemovesItsLoan();
    void byKeyboard();
    void throughAnAssistiveTool();
    void addFileAddsItsLoan();
    void addFileByKeyboard();
    void aFileThatCannotBeReadChangesNothing_data();
    void aFileThatCannotBeReadChangesNothing();
    void copyGivesTextsAndNumbers();
    void printShowsOnePageInThePreview();
    void aWindowOfItsOwnComparesItself();
    void f1AsksForTheWindowsTopic();
};

// Columns 0, 1 and 2 are the plain, the points and the dear loan, in the order in which the test
// opens them.
void TestCompareWindow::columnsShowTheFigures_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // The row travels as an int, a type QFETCH knows without registration, and is cast back to
    // ComparisonRow in the test.
    const auto add = [](const char* name, ComparisonRow row, int column, const char* text) {
        QTest::newRow(name) << int(row) << column << QString::fromUtf8(text);
    };
    add("plain payment", ComparisonRow::Payment, 0, "$786.70");
    // The lowest payment of the three: 699.21 against 786.70 and, for the dear loan, about 793.
    add("points payment is the best", ComparisonRow::Payment, 1, "$699.21 (best)");
    add("points and fees", ComparisonRow::PointsAndFees, 1, "$2,000.00");
    // The dear loan has no points either, so the lowest figure is shared; the mark is checked in
    // the plain loan's column.
    add("no points is the best", ComparisonRow::PointsAndFees, 0, "$0.00 (best)");
    add("plain total interest", ComparisonRow::TotalInterest, 0, "$183,212.97");
    // Payment 360 falls 359 months after February 2027, in January 2057. All three loans run that
    // long, and with nothing to tell them apart the cell carries no mark.
    add("plain paid off", ComparisonRow::LastPayment, 0, "January 2057");
    add("the first is compared against", ComparisonRow::BreakEven, 0, "compared against");
    // Payment 20 falls 19 months after February 2027: twelve to February 2028, seven more to
    // September.
    add("points earned back", ComparisonRow::BreakEven, 1, "payment 20 (September 2028)");
    add("dearer never breaks even", ComparisonRow::BreakEven, 2, "never");
    add("compounding", ComparisonRow::Compounding, 2, "Semi-annually");
}

// Runs once for a row of the table above, with windows opened afresh. The number of columns is
// checked first, so that a missing loan is not mistaken for a wrong figure.
void TestCompareWindow::columnsShowTheFigures() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    Desk desk{plainLoan(), pointsLoan(), dearLoan()};
    CompareWindow* w = desk.compare();
    QCOMPARE(columns(*w), 3);
    QCOMPARE(cellText(*w, ComparisonRow(row), column), text);
    // A QObject deleted directly leaves its parent's list of children, so the owner does not
    // delete it a second time when the desk goes.
    delete w;
}

void TestCompareWindow::theOpenWindowsAreCheckedUpToFour() {
    // Two of the plans are repeated on purpose: loans are counted by window, not by plan, so equal
    // ones are still five.
    Desk desk{plainLoan(), pointsLoan(), dearLoan(), plainLoan(), pointsLoan()};
    CompareWindow* w = desk.compare();
    QCOMPARE(w->loanCount(), 5);
    for (int i = 0; i < 4; ++i)
        QVERIFY(w->isChecked(i));
    QVERIFY(!w->isChecked(4));
    QCOMPARE(columns(*w), 4);
    // A fifth waits until one of the four is unchecked.
    auto* fifth = w->findChild<QCheckBox*>("loanBox5");
    // The boxes' object names count from 1 while isChecked() and setChecked() count from 0:
    // loanBox5 is loan 4.
    QVERIFY(fifth && !fifth->isEnabled());
    w->setChecked(1, false);
    QVERIFY(fifth->isEnabled());
    // The fifth box may now be checked but is not checked by itself, so three columns remain.
    QCOMPARE(columns(*w), 3);
    // A schedule window opened since joins the list: checked as the fourth, so that the next
    // waits unchecked.
    ScheduleWindow::open(dearLoan(), US, &desk.owner);
    // Read without waiting: the list has to be up to date by the time open() returns. Loans 0, 2,
    // 3 and the new 5 are now the four checked.
    QCOMPARE(w->loanCount(), 6);
    QVERIFY(w->isChecked(5));
    QCOMPARE(columns(*w), 4);
    ScheduleWindow::open(dearLoan(), US, &desk.owner);
    QCOMPARE(w->loanCount(), 7);
    QVERIFY(!w->isChecked(6));
    // Opened again, the window is the same one.
    QCOMPARE(CompareWindow::open(&desk.owner, {US, {}, {}, {}, {}}), w);
    delete w;
}

// The change is made in the schedule window, and the comparison is read right after it without a
// wait, so the update has to arrive within the call.
void TestCompareWindow::changingAScheduleWindowUpdatesItsColumn() {
    Desk desk{plainLoan(), pointsLoan()};
    CompareWindow* w = desk.compare();
    QCOMPARE(cellText(*w, ComparisonRow::TotalInterest, 0), QStringLiteral("$183,212.97"));
    // The points loan starts with the mark, 31,490.98 below the plain one, so that the next check
    // sees the mark move and not just a figure change.
    QCOMPARE(cellText(*w, ComparisonRow::TotalInterest, 1), QStringLiteral("$151,721.99 (best)"));
    desk.windows[0]->setExtraPayment(100);
    // 183,212.97 less the 72,330.29 saved by the extra 100 a month, which is now below the other
    // loan's 151,721.99.
    QCOMPARE(cellText(*w, ComparisonRow::TotalInterest, 0), QStringLiteral("$110,882.68 (best)"));
    // 238 payments end 237 months after February 2027. The two loans no longer end together, so
    // this row gets a mark as well.
    QCOMPARE(cellText(*w, ComparisonRow::LastPayment, 0), QStringLiteral("November 2046 (best)"));
    // The other column stays as it was.
    QCOMPARE(cellText(*w, ComparisonRow::Payment, 1), QStringLiteral("$699.21 (best)"));
    delete w;
}

void TestCompareWindow::closingAScheduleWindowRemovesItsLoan() {
    Desk desk{plainLoan(), pointsLoan(), dearLoan()};
    CompareWindow* w = desk.compare();
    QCOMPARE(w->loanCount(), 3);
    desk.windows[0]->close(); // deleted on close
    // The deletion waits for the event loop, so the count is tried again until it drops; a plain
    // QCOMPARE could look too early.
    QTRY_COMPARE(w->loanCount(), 2);
    QCOMPARE(columns(*w), 2);
    // The points loan is now the one compared against.
    QCOMPARE(cellText(*w, ComparisonRow::BreakEven, 0), QStringLiteral("compared against"));
    // The points loan moved from column 1 to column 0 and still has the lowest payment of the two
    // that are left.
    QCOMPARE(cellText(*w, ComparisonRow::Payment, 0), QStringLiteral("$699.21 (best)"));
    delete w;
}

// Ctrl+Shift+C in a schedule window opens the comparison; Tab reaches the check boxes, Space
// unchecks one, Escape closes the window.
void TestCompareWindow::byKeyboard() {
    Desk desk{plainLoan(), pointsLoan()};
    ScheduleWindow* schedule = desk.windows[1];
    schedule->activateWindow();
    // The window system grants activation in its own time, and a shortcut is matched against the
    // active window, so the key must not be sent before that.
    QTRY_VERIFY(schedule->isActiveWindow());
    QTest::keyClick(schedule, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    auto* w = desk.owner.findChild<CompareWindow*>();
    QVERIFY(w);
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(columns(*w), 2);
    auto* first = w->findChild<QCheckBox*>("loanBox1");
    QWidget* focus = nullptr;
    // Ten tabs at most, so that a check box out of reach ends in the failed comparison below and
    // not in an endless loop. Just after opening nothing may have the focus; the key then goes to
    // the window itself.
    for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != first; ++tabs) {
        focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(!first->isChecked());
    QCOMPARE(columns(*w), 1);
    // With the plain loan unchecked the points loan is first, so its "payment 20" gives way to the
    // text of the reference.
    QCOMPARE(cellText(*w, ComparisonRow::BreakEven, 0), QStringLiteral("compared against"));
    // Escape has to delete the window, not merely hide it; the guard turns null when that happens.
    // For the same reason this test has no delete at its end.
    QPointer<CompareWindow> guard = w;
    QTest::keyClick(first, Qt::Key_Escape);
    QTRY_VERIFY(!guard);
}

// A screen reader presses the schedule window's button, then toggles a loan's check box.
void TestCompareWindow::throughAnAssistiveTool() {
    Desk desk{plainLoan(), pointsLoan(), dearLoan()};
    auto* button = desk.windows[0]->findChild<QToolButton*>("compareActionButton");
    QVERIFY(button);
    QAccessibleInterface* press = QAccessible::queryAccessibleInterface(button);
    // The name a screen reader speaks, which must be there whatever the button shows.
    QCOMPARE(press->text(QAccessible::Name), QStringLiteral("Compare Loans..."));
    press->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto* w = desk.owner.findChild<CompareWindow*>();
    QVERIFY(w);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Compare Loans"));
    auto* second = w->findChild<QCheckBox*>("loanBox2");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(second);
    QCOMPARE(box->role(), QAccessible::CheckBox);
    // The box starts checked, so the toggle can be seen to change it. state() returns a fresh copy
    // on every call, which lets the second reading notice the change.
    QVERIFY(box->state().checked);
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!box->state().checked);
    QCOMPARE(columns(*w), 2);
    // The dear loan moved to the second column.
    QCOMPARE(cellText(*w, ComparisonRow::BreakEven, 1), QStringLiteral("never"));
    delete w;
}

void TestCompareWindow::addFileAddsItsLoan() {
    QTemporaryDir dir;
    LoanFile file;
    file.name = QStringLiteral("Offer B");
    file.plan = pointsLoan();
    const QString path = dir.filePath("offer.tarnwick");
    // WriteLoanFile returns its message, so an empty string is success, and a failure prints the
    // message itself.
    QCOMPARE(WriteLoanFile(path, file), QString());
    Desk desk{plainLoan()};
    CompareWindow* w = desk.compare();
    QVERIFY(w->addFile(path));
    QCOMPARE(w->loanCount(), 2);
    QCOMPARE(w->loanName(1), QStringLiteral("Offer B"));
    QCOMPARE(columns(*w), 2);
    QCOMPARE(w->findChild<QTableWidget*>("comparisonTable")->horizontalHeaderItem(1)->text(),
             QStringLiteral("Offer B"));
    // The month and the payment number come out right only if the points and the first payment
    // date survived the way through the file.
    QCOMPARE(cellText(*w, ComparisonRow::BreakEven, 1),
             QStringLiteral("payment 20 (September 2028)"));
    delete w;
}

// Ctrl+O asks for the files, window-modal; the loan of the one chosen is added.
void TestCompareWindow::addFileByKeyboard() {
    QTemporaryDir dir;
    LoanFile file;
    file.plan = dearLoan();
    const QString path = dir.filePath("dear.tarnwick");
    QCOMPARE(WriteLoanFile(path, file), QString());
    Desk desk{plainLoan()};
    CompareWindow* w = desk.compare();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keySequence(w, QKeySequence::Open);
    QFileDialog* dialog = nullptr;
    // The macro evaluates its expression again on each try, so the search is repeated and the
    // pointer is set once the dialog exists. The dialog does not block the key press, which is why
    // the test can go on to answer it.
    QTRY_VERIFY((dialog = w->findChild<QFileDialog*>("addFileDialog")) != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(answerFileDialog(*dialog, path)); // as a user types the name and opens it
    // The loan is added after the dialog has closed, hence the repeated tries.
    QTRY_COMPARE(w->loanCount(), 2);
    // A file without a name goes by its own.
    QCOMPARE(w->loanName(1), QStringLiteral("dear"));
    QCOMPARE(cellText(*w, ComparisonRow::BreakEven, 1), QStringLiteral("never"));
    delete w;
}

// Two different refusals: text that does not parse, and a well-formed file whose loan cannot be
// scheduled.
void TestCompareWindow::aFileThatCannotBeReadChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    QTest::newRow("not JSON") << QByteArray("{\"format\": \"tarnwick-loan\",\n\"rate\": }")
                              << QStringLiteral("Line 2, column");
    QTest::newRow("no schedule")
        << QByteArray(R"({"format": "tarnwick-loan", "version": 1, "loan": "0.001"})")
        << QStringLiteral("at least half a cent");
}

void TestCompareWindow::aFileThatCannotBeReadChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QFile out(dir.filePath("bad.tarnwick"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closing writes out what is still buffered; addFile() would otherwise meet a file without its
    // bytes.
    out.close();
    Desk desk{plainLoan(), pointsLoan()};
    CompareWindow* w = desk.compare();
    // Has to exist before addFile(), so that it is there to record the message box raised during
    // the call.
    BoxAnswerer answerer;
    QVERIFY(!w->addFile(out.fileName()));
    // One box and no more: the user is told of the failure once.
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY2(answerer.boxes[0].text.contains(says), qPrintable(answerer.boxes[0].text));
    QVERIFY2(answerer.boxes[0].text.contains(out.fileName()), qPrintable(answerer.boxes[0].text));
    QCOMPARE(w->loanCount(), 2);
    QCOMPARE(columns(*w), 2);
    delete w;
}

void TestCompareWindow::copyGivesTextsAndNumbers() {
    Desk desk{plainLoan(), pointsLoan()};
    CompareWindow* w = desk.compare();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keySequence(w, QKeySequence::Copy);
    // The clipboard owns this object; the test reads it and must not delete it.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    const QStringList lines = copied->text().split('\n');
    // The names head the columns; the rows are the figures as shown, without the marks.
    // (the title as shown: without the placeholder of the unsaved mark)
    const QString title = desk.windows[0]->windowTitle().remove(QStringLiteral("[*]"));
    // The line opens with a tab because the column of captions has no name of its own above it.
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("\t") + title), qPrintable(lines.value(0)));
    QVERIFY(lines.contains(QStringLiteral("Payment\t$786.70\t$699.21")));
    QVERIFY(lines.contains(QStringLiteral("Break-even with the first\tcompared against\t"
                                          "payment 20 (September 2028)")));
    const QString html = copied->html();
    // A spreadsheet that knows the sdval attribute takes the cell as the number 699.21 and not as
    // text with a dollar sign.
    QVERIFY2(html.contains(QStringLiteral("sdval=\"699.21\"")), qPrintable(html));
    // For a break-even the number is the payment alone, 20, without the words and the month around
    // it.
    QVERIFY(html.contains(QStringLiteral("sdval=\"20\"")));
    delete w;
}

void TestCompareWindow::printShowsOnePageInThePreview() {
    Desk desk{plainLoan(), pointsLoan(), dearLoan()};
    PrintController controller(&desk.owner);
    std::optional<LoanComparisonPrintout> printed;
    CompareWindow* w = desk.compare([&](const PrintJob& job) {
        // std::get throws if the job holds any other kind of printout, so a wrong job cannot pass
        // unnoticed. The copy is kept for the checks after the preview has closed.
        printed = std::get<LoanComparisonPrintout>(job);
        controller.preview(job);
    });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("comparison.pdf"));
    QString pageLabel, title;
    // Set up before the print key, because the preview is modal and holds up the test until it
    // closes. What the preview shows is copied into the locals above and checked once it is gone.
    auto watcher = whenModal<PreviewWindow>([&](PreviewWindow& preview) {
        title = preview.windowTitle();
        if (auto* label = preview.findChild<QLabel*>("pageLabel"))
            pageLabel = label->text();
        // Save as PDF, answering its dialog as a user does.
        const Watcher answer = whenModal<QFileDialog>(
            [&](QFileDialog& dialog) { QVERIFY(answerFileDialog(dialog, pdf)); });
        // The file dialog opens inside this click, so its answer had to be waiting already.
        if (auto* save = preview.findChild<QToolButton*>("savePdfButton"))
            QTest::mouseClick(save, Qt::LeftButton);
        // Ends the modal preview, so that the key press below can return.
        preview.close();
    });
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keySequence(w, QKeySequence::Print);
    QCOMPARE(pageLabel, QStringLiteral("Page 1 of 1"));
    QVERIFY2(title.contains(QStringLiteral("Loan Comparison")), qPrintable(title));
    QVERIFY(printed);
    QCOMPARE(printed->loans.size(), std::size_t{3});
    QFile saved(pdf);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.read(5) == "%PDF-");
    saved.close();
    // The tool may not be installed. The text of the PDF is then left unread, and the page laid
    // out further down still checks the wording.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess text;
        // The dash sends the text to standard output instead of to a file.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* expected : {"Loan Comparison", "payment 20 (September 2028)", "never"})
            QVERIFY2(words.contains(QLatin1String(expected)), expected);
    }
    // The page holds the table: every loan's break-even.
    ComparisonReport report;
    // Lays out the captured job a second time without a printer, to read the items of the page
    // directly.
    report.setData(*printed);
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                         QPageLayout::Millimeter);
    const QRectF paint = a4.paintRect(QPageLayout::Point);
    // The layout gives points and prepare() takes the report's units. A QRectF cannot be
    // multiplied by a number, so its corner and size are scaled separately.
    const auto pages = report.report().prepare(
        a4.fullRect(QPageLayout::Point).size() * report::UnitsPerPoint,
        QRectF(paint.topLeft() * report::UnitsPerPoint, paint.size() * report::UnitsPerPoint));
    QVERIFY(pages);
    QCOMPARE(pages->size(), std::size_t{1});
    QStringList texts;
    for (const report::PageItem& item : pages->front().items)
        texts << item.text;
    // A QStringList contains a text only as a whole entry, so "$699.21 (best)" must be one item of
    // the page, mark included.
    for (const char* text : {"Loan Comparison", "compared against", "payment 20 (September 2028)",
                             "never", "$699.21 (best)", "Break-even with the first"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    delete w;
}

// A schedule window with no main window over it compares its own loan, and the files added.
void TestCompareWindow::aWindowOfItsOwnComparesItself() {
    std::unique_ptr<ScheduleWindow> alone(ScheduleWindow::open(pointsLoan(), US));
    // The unique_ptr owns this window; were it also to delete itself on closing, it would be
    // deleted twice.
    alone->setAttribute(Qt::WA_DeleteOnClose, false);
    alone->compareLoans();
    // The comparison is a child of the schedule window here and goes with it, so nothing deletes
    // it separately.
    auto* w = alone->findChild<CompareWindow*>();
    QVERIFY(w);
    QCOMPARE(w->loanCount(), 1);
    // A single loan has nothing to be better than, so the mark is absent.
    QCOMPARE(cellText(*w, ComparisonRow::Payment, 0), QStringLiteral("$699.21"));
}

void TestCompareWindow::f1AsksForTheWindowsTopic() {
    Desk desk{plainLoan()};
    QList<int> asked;
    // The handler only notes the context it is given. Comparing the whole list afterwards also
    // proves that one key press asks once.
    CompareWindow* w =
        CompareWindow::open(&desk.owner, {US, {}, {}, {}, [&](int context) { asked << context; }});
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keyClick(w, Qt::Key_F1);
    // The topic of context 36 is compare.html (help/helptopics.h).
    QCOMPARE(asked, QList<int>{36});
    delete w;
}

// Supplies main() with the QApplication that widgets need. The .moc file follows because the class
// with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
