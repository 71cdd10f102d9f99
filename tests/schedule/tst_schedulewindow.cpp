// The schedule window, driven as a user and an assistive tool would.

#include "boxanswerer.h"
#include "calc/schedule_cell.h"
#include "calc/spread.h"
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
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("loan");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("payment");
    const QString months360 = "360 months (30 years)";
    // Payments worked out in exact decimal arithmetic: 95000 at 7.25 % -> 648.07,
    // 105000 at 10.25 % -> 940.91.
    QTest::newRow("payment spread centre") << int(CalcMode::Payment) << 4 << 6 << "$100,000.00"
                                           << "8.750%" << months360 << "$786.70";
    QTest::newRow("payment spread top left") << int(CalcMode::Payment) << 1 << 1 << "$95,000.00"
                                             << "7.250%" << months360 << "$648.07";
    QTest::newRow("payment spread bottom right")
        << int(CalcMode::Payment) << 7 << 11 << "$105,000.00"
        << "10.250%" << months360 << "$940.91";
    // CalcPV(360, 0, 8.75, 786.70) = 99999.948 -> 99999.95
    QTest::newRow("loan spread centre") << int(CalcMode::Loan) << 4 << 6 << "$99,999.95"
                                        << "8.750%" << months360 << "$786.70";
    // 411.70 a month at 7.25 % over 360 months repays 60350.9697
    QTest::newRow("loan spread top left") << int(CalcMode::Loan) << 1 << 1 << "$60,350.97"
                                          << "7.250%" << months360 << "$411.70";
    // CalcIR(360, 100000, 0, 786.70) = 8.749994 -> shown to three decimals
    QTest::newRow("rate spread centre") << int(CalcMode::Rate) << 4 << 6 << "$100,000.00"
                                        << "8.750%" << months360 << "$786.70";
    QTest::newRow("rate spread top left") << int(CalcMode::Rate) << 1 << 1 << "$95,000.00"
                                          << "5.871%" << months360 << "$561.70";
    // 360.0009 months rounded up
    QTest::newRow("term spread centre") << int(CalcMode::Term) << 4 << 6 << "$100,000.00"
                                        << "8.750%"
                                        << "361 months (30 years 1 month)"
                                        << "$786.70";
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
    QCOMPARE(html.count("sdval="), (lines - 1) * 5);
    // The titles and the date stay texts; months and amounts carry their numbers.
    QVERIFY(html.contains("<tr><td>Month</td><td>Date</td><td>Payment</td>"));
    const auto amount = [](const char* value, const char* shown) {
        return QStringLiteral(
                   "<td sdval=\"%1\" sdnum=\"1033;0;[$$-409]#,##0.00;-[$$-409]#,##0.00\" "
                   "x:num=\"%1\">%2</td>")
            .arg(QLatin1String(value), QLatin1String(shown));
    };
    const QString month1 =
        "<tr><td sdval=\"1\" sdnum=\"1033;0;0\" x:num=\"1\">1</td><td>Jan 2027</td>" +
        amount("786.70", "$786.70") + amount("729.17", "$729.17") + amount("57.53", "$57.53") +
        amount("99942.47", "$99,942.47") + "</tr>";
    QVERIFY2(html.contains(month1), qPrintable(html.left(1200)));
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
