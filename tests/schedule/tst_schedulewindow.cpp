// The schedule window, driven as a user and an assistive tool would.

#include "boxanswerer.h"
#include "calc/schedule_cell.h"
#include "calc/spread.h"
#include "cellvalues.h"
#include "schedule/schedulechart.h"
#include "schedule/schedulewindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tarnwick;

namespace {

const SpreadInputs Defaults{100000, 8.75, 360, 786.7};
const RegionalSettings US = RegionalSettings::UnitedStates();

QString label(const QWidget* window, const char* name) {
    const auto* l = window->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Opens the window of the default loan, first payment January 2027, and waits for it.
std::unique_ptr<ScheduleWindow> openDefault(ScheduleRequest q = {100000, 8.75, 360}) {
    std::unique_ptr<ScheduleWindow> w(ScheduleWindow::open(q, US));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setFirstPayment(QDate(2027, 1, 1));
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("schedule window not exposed");
    return w;
}

} // namespace

class TestScheduleWindow : public QObject {
    Q_OBJECT
private slots:
    void fourValuesOfTheCell_data();
    void fourValuesOfTheCell();
    void extraPaymentUpdatesTotals_data();
    void extraPaymentUpdatesTotals();
    void firstPaymentDatesTheRows();
    void chartFollowsTheSchedule();
    void copyPutsBothFormatsOnTheClipboard_data();
    void copyPutsBothFormatsOnTheClipboard();
    void saveAsCsvWritesTheToolsCsv();
    void saveFailureNamesThePath();
    void requestWithoutScheduleOpensNothing();
    void eachOpeningIsAFreshModelessWindow();
    void tabLeavesTheTable();
    void screenReaderSeesAWindow();
};

void TestScheduleWindow::fourValuesOfTheCell_data() {
    test::addCellValueRows();
}

void TestScheduleWindow::fourValuesOfTheCell() {
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, row);
    const SpreadTable table = BuildSpreadTable(
        SpreadRequest{static_cast<CalcMode>(mode), Defaults, 360, 1000, 0.5, 75}, US);
    const auto request =
        ScheduleRequestForCell(static_cast<CalcMode>(mode), table, Defaults, column, row);
    QVERIFY(request);
    auto w = openDefault(*request);
    QTEST(label(w.get(), "loanValue"), "loan");
    QTEST(label(w.get(), "rateValue"), "rate");
    QTEST(label(w.get(), "termValue"), "term");
    QTEST(label(w.get(), "paymentValue"), "payment");
    // The accessible name of a value is its caption.
    QCOMPARE(w->findChild<QLabel*>("paymentValue")->accessibleName(), QString("Monthly payment"));
}

void TestScheduleWindow::extraPaymentUpdatesTotals_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("typed, then Tab") << "tab";
    QTest::newRow("typed, then Enter") << "enter";
    QTest::newRow("assistive tool sets the text") << "accessible";
    QTest::newRow("public operation") << "api";
}

void TestScheduleWindow::extraPaymentUpdatesTotals() {
    QFETCH(QString, how);
    auto w = openDefault();
    // Without an extra payment: 360 months, 183,212.97 of interest (exact decimal arithmetic).
    QCOMPARE(label(w.get(), "monthsValue"), QString("360 months (30 years)"));
    QCOMPARE(label(w.get(), "totalInterestValue"), QString("$183,212.97"));
    QCOMPARE(label(w.get(), "totalPaidValue"), QString("$283,212.97"));
    QCOMPARE(label(w.get(), "savingsValue"), QString("no extra payment"));

    auto* field = w->findChild<QLineEdit*>("extraPaymentField");
    QVERIFY(field);
    if (how == "api") {
        w->setExtraPayment(100);
    } else {
        w->activateWindow();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        if (how == "accessible") {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), QString("Extra payment per month"));
            QVERIFY(iface->editableTextInterface());
            iface->editableTextInterface()->replaceText(0, iface->textInterface()->characterCount(),
                                                        "100");
            QTest::keyClick(field, Qt::Key_Tab);
        } else {
            field->selectAll();
            QTest::keyClicks(field, "100");
            QTest::keyClick(field, how == "tab" ? Qt::Key_Tab : Qt::Key_Return);
        }
    }
    QCOMPARE(w->extraPayment(), 100.0);
    // With 100 more a month: 238 months, 110,882.68 of interest.
    QCOMPARE(label(w.get(), "monthsValue"), QString("238 months (19 years 10 months)"));
    QCOMPARE(label(w.get(), "totalInterestValue"), QString("$110,882.68"));
    QCOMPARE(label(w.get(), "totalPaidValue"), QString("$210,882.68"));
    QCOMPARE(label(w.get(), "paidOffValue"), QString("October 2046"));
    QCOMPARE(label(w.get(), "savingsValue"),
             QString("122 months (10 years 2 months) sooner, $72,330.29 less interest"));
    QCOMPARE(w->findChild<QTableView*>("scheduleTable")->model()->rowCount(), 238);
}

void TestScheduleWindow::firstPaymentDatesTheRows() {
    auto w = openDefault();
    auto* table = w->findChild<QTableView*>("scheduleTable");
    QCOMPARE(table->model()->index(0, 1).data().toString(), QString("Jan 2027"));
    QCOMPARE(table->model()->index(359, 1).data().toString(), QString("Dec 2056"));
    QCOMPARE(label(w.get(), "paidOffValue"), QString("December 2056"));

    // The month goes up by the keyboard in the month section.
    auto* field = w->findChild<QDateEdit*>("firstPaymentField");
    w->activateWindow();
    field->setFocus();
    field->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(w->firstPayment(), QDate(2027, 2, 1));
    QCOMPARE(table->model()->index(0, 1).data().toString(), QString("Feb 2027"));
    QCOMPARE(label(w.get(), "paidOffValue"), QString("January 2057"));
}

void TestScheduleWindow::chartFollowsTheSchedule() {
    auto w = openDefault();
    w->setExtraPayment(100);
    auto* chart = w->findChild<ScheduleChart*>("scheduleChart");
    QVERIFY(chart);
    QVERIFY(!chart->accessibleName().isEmpty());
    // A month before the first payment the whole loan is owed; after the 238th nothing. The
    // sums end at the totals: 110,882.68 of interest and the loan's 100,000 of principal.
    const QList<QPointF> balance = chart->balancePoints();
    const QList<QPointF> interest = chart->interestPoints();
    const QList<QPointF> principal = chart->principalPoints();
    QCOMPARE(balance.size(), 239);
    QCOMPARE(interest.size(), 239);
    QCOMPARE(principal.size(), 239);
    QCOMPARE(balance.first().y(), 100000.0);
    QCOMPARE(balance.last().y(), 0.0);
    QCOMPARE(interest.first().y(), 0.0);
    QCOMPARE(interest.last().y(), 110882.68);
    QCOMPARE(principal.last().y(), 100000.0);
    // Month 1: 729.17 interest, 157.53 principal (786.70 + 100 paid).
    QCOMPARE(interest[1].y(), 729.17);
    QCOMPARE(principal[1].y(), 157.53);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(balance.last().x())).date(), QDate(2046, 10, 1));
    QVERIFY(!w->grab().isNull());
}

void TestScheduleWindow::copyPutsBothFormatsOnTheClipboard_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("selectedRows");
    QTest::addColumn<int>("lines");
    QTest::newRow("Ctrl+C, nothing selected: all") << "keys" << 0 << 361;
    QTest::newRow("Ctrl+C, two rows selected") << "keys" << 2 << 3;
    QTest::newRow("assistive tool presses Copy") << "accessible" << 2 << 3;
    QTest::newRow("rows clicked, then the Copy button") << "mouse" << 2 << 3;
}

void TestScheduleWindow::copyPutsBothFormatsOnTheClipboard() {
    QFETCH(QString, how);
    QFETCH(int, selectedRows);
    QFETCH(int, lines);
    QGuiApplication::clipboard()->clear();
    auto w = openDefault();
    auto* table = w->findChild<QTableView*>("scheduleTable");
    w->activateWindow();
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    table->clearSelection();
    if (how == "mouse") {
        QWidget* cells = table->viewport();
        QTest::mouseClick(cells, Qt::LeftButton, {},
                          table->visualRect(table->model()->index(0, 2)).center());
        QTest::mouseClick(cells, Qt::LeftButton, Qt::ShiftModifier,
                          table->visualRect(table->model()->index(1, 3)).center());
        QCOMPARE(table->selectionModel()->selectedRows().size(), selectedRows);
    } else if (selectedRows > 0) {
        table->setCurrentIndex(table->model()->index(0, 0));
        table->selectRow(0);
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(table->selectionModel()->selectedRows().size(), selectedRows);
    }
    if (how == "keys") {
        QTest::keySequence(table, QKeySequence::Copy);
    } else if (how == "mouse") {
        QTest::mouseClick(w->findChild<QToolButton*>("copyActionButton"), Qt::LeftButton);
    } else {
        auto* button = w->findChild<QToolButton*>("copyActionButton");
        QVERIFY(button);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->text(QAccessible::Name), QString("Copy"));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    QVERIFY(clip);
    const QStringList text = clip->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(text.size(), lines);
    QCOMPARE(text[0], QString("Month\tDate\tPayment\tInterest\tPrincipal\tBalance"));
    // Month 1 of the default loan worked by hand: 729.17 interest, 57.53 principal.
    QCOMPARE(text[1], QString("1\tJan 2027\t$786.70\t$729.17\t$57.53\t$99,942.47"));
    const QString html = clip->html();
    QVERIFY(html.contains("<table>"));
    QCOMPARE(html.count("<tr>"), lines);
    QVERIFY(html.contains("<tr><td>1</td><td>Jan 2027</td><td>$786.70</td><td>$729.17</td>"
                          "<td>$57.53</td><td>$99,942.47</td></tr>"));
}

void TestScheduleWindow::saveAsCsvWritesTheToolsCsv() {
    QTemporaryDir dir;
    const QString path = dir.filePath("default.csv");
    auto w = openDefault();
    w->activateWindow();
    QTest::keySequence(w.get(), QKeySequence::Save);
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = w->findChild<QFileDialog*>("saveCsvDialog")) != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal() || dialog->windowModality() == Qt::WindowModal);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    // The same text as tarnwick-spread --schedule --format csv: header, 360 months, CR LF.
    QVERIFY(csv.startsWith("Month,Payment,Interest,Principal,Balance\r\n"
                           "1,786.70,729.17,57.53,99942.47\r\n"
                           "2,786.70,728.75,57.95,99884.52\r\n"));
    // The last month, worked in exact decimal arithmetic: 781.97 owed plus 5.70 interest.
    QVERIFY(csv.endsWith("\r\n360,787.67,5.70,781.97,0.00\r\n"));
    QCOMPARE(csv.count("\r\n"), 361);
    QCOMPARE(csv.count('\n'), 361);
}

void TestScheduleWindow::saveFailureNamesThePath() {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/folder/schedule.csv");
    auto w = openDefault();
    BoxAnswerer answerer;
    QVERIFY(!w->saveCsv(path));
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY2(answerer.boxes[0].text.contains(path), qPrintable(answerer.boxes[0].text));
    QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
    QVERIFY(!QFile::exists(path));
}

void TestScheduleWindow::requestWithoutScheduleOpensNothing() {
    BoxAnswerer answerer;
    // A term field of 360.5 months has no whole-month schedule.
    QCOMPARE(ScheduleWindow::open({100000, 8.75, 360.5}, US), nullptr);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QString("Information"));
    QVERIFY(answerer.boxes[0].text.contains("whole number of months"));
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ScheduleWindow*>(top));
}

void TestScheduleWindow::eachOpeningIsAFreshModelessWindow() {
    QWidget owner;
    owner.show();
    QPointer<ScheduleWindow> a = ScheduleWindow::open({100000, 8.75, 360}, US, &owner);
    QPointer<ScheduleWindow> b = ScheduleWindow::open({95000, 7.25, 360}, US, &owner);
    QVERIFY(a && b && a != b);
    QVERIFY(a->isWindow() && b->isWindow());
    QVERIFY(!a->isModal() && !b->isModal());
    QVERIFY(a->isVisible() && b->isVisible());
    QCOMPARE(label(b, "loanValue"), QString("$95,000.00"));
    // Escape closes one; it is gone, the other stays.
    b->activateWindow();
    QTRY_VERIFY(b->isActiveWindow());
    QTest::keyClick(b, Qt::Key_Escape);
    QTRY_VERIFY(b.isNull());
    QVERIFY(a && a->isVisible());
}

// The table of months is one stop of the tab chain: Tab from it goes on to the next control
// (the arrow keys move within it), and Shift+Tab comes back out, so no key sequence is trapped
// among 360 rows of cells.
void TestScheduleWindow::tabLeavesTheTable() {
    auto w = openDefault();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    auto* table = w->findChild<QTableView*>(QStringLiteral("scheduleTable"));
    QVERIFY(table);
    QTRY_COMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != table);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Backtab);
    QVERIFY(QApplication::focusWidget() != table);
}

// A screen reader announces a window by its role and title when it opens or is switched to;
// a plain widget reads as a nameless pane.
void TestScheduleWindow::screenReaderSeesAWindow() {
    auto w = openDefault();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.get());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), w->windowTitle());
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("Payment Schedule")));
}

QTEST_MAIN(TestScheduleWindow)
#include "tst_schedulewindow.moc"
