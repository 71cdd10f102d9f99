// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window, driven as a user and an assistive tool would.

#include "../print/previewdriver.h"
#include "boxanswerer.h"
#include "calc/schedule_cell.h"
#include "calc/spread.h"
#include "cellvalues.h"
#include "print/previewwindow.h"
#include "print/printcontroller.h"
#include "report/report.h"
#include "reports/schedulereport.h"
#include "schedule/schedulechart.h"
#include "schedule/schedulemodel.h"
#include "schedule/schedulewindow.h"
#include "services/loanterms.h"
#include "services/scheduledates.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <malloc.h>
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
// The report's pages on A4 with margins of 10 mm; none when it printed nothing.
std::vector<report::ReportPage> preparedOnA4(report::Report& r) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                         QPageLayout::Millimeter);
    const QRectF paint = a4.paintRect(QPageLayout::Point);
    auto prepared = r.prepare(
        a4.fullRect(QPageLayout::Point).size() * report::UnitsPerPoint,
        QRectF(paint.topLeft() * report::UnitsPerPoint, paint.size() * report::UnitsPerPoint));
    return prepared ? std::move(*prepared) : std::vector<report::ReportPage>{};
}

std::unique_ptr<ScheduleWindow> openDefault(LoanPlan q = {100000, 8.75, 360}) {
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
    void chartDrawsTheLinesThroughFewerPoints();
    void copyPutsBothFormatsOnTheClipboard_data();
    void copyPutsBothFormatsOnTheClipboard();
    void saveAsCsvWritesTheToolsCsv();
    void saveFailureNamesThePath();
    void requestWithoutScheduleOpensNothing();
    void eachOpeningIsAFreshModelessWindow();
    void tabLeavesTheTable();
    void screenReaderSeesAWindow();
    void valuesAreSelectedWithTheMouse();
    void screenReaderReadsEveryValue_data();
    void screenReaderReadsEveryValue();
    void byYearShowsTheCalendarYears_data();
    void byYearShowsTheCalendarYears();
    void typingAnExtraPaymentKeepsTheWidth();
    void windowsCascadeOnTheScreen();
    void printShowsTheSchedulesPages_data();
    void printShowsTheSchedulesPages();
    void printOpensThePreviewWindow();
    void chartLeavesNothingBehind();
    void frequencyChangesTheSchedule_data();
    void frequencyChangesTheSchedule();
    void halfACentIsRepaidByTheCentsPayment();
    void compoundingChangesTheSchedule_data();
    void compoundingChangesTheSchedule();
    void compoundingThatNeverRepaysIsRefused();
    void firstPaymentEndsEveryScheduleBy9999_data();
    void firstPaymentEndsEveryScheduleBy9999();
    void acceleratedPastTheYear9999IsRefusedOverTheWindow();
    void firstColumnSaysWhatItCounts_data();
    void firstColumnSaysWhatItCounts();
    void closingThePreviewGoesBackToTheScheduleWindow_data();
    void closingThePreviewGoesBackToTheScheduleWindow();
    void printoutIsThePlanAsBuilt();
    void modelOfAScheduleWithoutDates();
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
    const auto request = LoanPlanForCell(static_cast<CalcMode>(mode), table, Defaults,
                                         Compounding::Payment, column, row);
    QVERIFY(request);
    auto w = openDefault(*request);
    QTEST(label(w.get(), "loanValue"), "loan");
    QTEST(label(w.get(), "rateValue"), "rate");
    QTEST(label(w.get(), "termValue"), "term");
    QTEST(label(w.get(), "paymentValue"), "payment");
    // A screen reader reads the value with its caption.
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(w->findChild<QLabel*>("paymentValue"));
    QVERIFY(iface);
    QFETCH(QString, payment);
    QCOMPARE(iface->text(QAccessible::Name), "Monthly payment: " + payment);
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
            QCOMPARE(iface->text(QAccessible::Name), QString("Extra on every payment"));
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
    const QList<QPointF> balance = chart->points(ScheduleChart::Balance);
    const QList<QPointF> interest = chart->points(ScheduleChart::InterestPaid);
    const QList<QPointF> principal = chart->points(ScheduleChart::PrincipalPaid);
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
    // The time axis counts years: October 2046 is 2046 + 9/12. It starts at the first
    // payment's year and ticks on whole years.
    QCOMPARE(balance.last().x(), 2046 + 9 / 12.0);
    QCOMPARE(interest[1].x(), 2027.0);
    const QPointF range = chart->timeRange();
    QCOMPARE(range.x(), 2027.0);
    QVERIFY(range.y() >= 2046 + 9 / 12.0 && range.y() == std::floor(range.y()));
    QCOMPARE(std::fmod(range.y() - range.x(), chart->timeTickInterval()), 0.0);
    // The amounts in the window's currency: the top, 110,882.68, rounds up to 125,000 in steps
    // of 25,000.
    QCOMPARE(chart->amountLabels(), QStringList({"$0.00", "$25,000.00", "$50,000.00", "$75,000.00",
                                                 "$100,000.00", "$125,000.00"}));
    QVERIFY(!w->grab().isNull());
}

// A 12000-month line has some thirty points to a pixel; the chart draws it through the few
// that shape it, each one of the line's own, from its first point to its last.
void TestScheduleWindow::chartDrawsTheLinesThroughFewerPoints() {
    auto w = openDefault({100000, 8.75, 12000});
    auto* chart = w->findChild<ScheduleChart*>("scheduleChart");
    for (ScheduleChart::Line line :
         {ScheduleChart::Balance, ScheduleChart::InterestPaid, ScheduleChart::PrincipalPaid}) {
        const QList<QPointF> points = chart->points(line);
        const QList<QPointF> drawn = chart->drawnPoints(line);
        QCOMPARE(points.size(), 12001);
        QVERIFY2(drawn.size() >= 2 && drawn.size() < 200,
                 qPrintable(QString::number(drawn.size())));
        QCOMPARE(drawn.first(), points.first());
        QCOMPARE(drawn.last(), points.last());
        qsizetype at = 0;
        for (const QPointF& p : drawn) {
            while (at < points.size() && points[at] != p)
                ++at;
            QVERIFY2(at < points.size(), "a drawn point that is not the line's, or out of order");
        }
    }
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
    QCOMPARE(html.count("sdval="), (lines - 1) * 6);
    // The titles stay texts; months, dates and amounts carry their numbers, the date as the
    // day number spreadsheets keep dates as (46388 is 1 January 2027) in a date format.
    QVERIFY(html.contains("<tr><td>Month</td><td>Date</td><td>Payment</td>"));
    const auto amount = [](const char* value, const char* shown) {
        return QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;1033;$#,##0.00;-$#,##0.00\" "
                              "x:num=\"%1\">%2</td>")
            .arg(QLatin1String(value), QLatin1String(shown));
    };
    const QString month1 =
        "<tr><td sdval=\"1\" sdnum=\"1033;1033;0\" x:num=\"1\">1</td>"
        "<td sdval=\"46388\" sdnum=\"1033;1033;MMM D, YYYY\" x:num=\"46388\">Jan 2027</td>" +
        amount("786.70", "$786.70") + amount("729.17", "$729.17") + amount("57.53", "$57.53") +
        amount("99942.47", "$99,942.47") + "</tr>";
    QVERIFY2(html.contains(month1), qPrintable(html.left(1200)));
}

void TestScheduleWindow::saveAsCsvWritesTheToolsCsv() {
    QTemporaryDir dir;
    const QString path = dir.filePath("default.csv");
    auto w = openDefault();
    w->activateWindow();
    // Ctrl+E: Ctrl+S saves the loan.
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = w->findChild<QFileDialog*>("saveCsvDialog")) != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal() || dialog->windowModality() == Qt::WindowModal);
    QVERIFY(answerFileDialog(*dialog, path)); // as a user types the name and saves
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
    // The title as shown: the placeholder of the mark of a changed loan ("[*]") is a "*" while
    // the loan differs from what was opened (its first payment was set), else nothing.
    QCOMPARE(iface->text(QAccessible::Name),
             w->windowTitle().replace(QStringLiteral("[*]"),
                                      w->isWindowModified() ? QStringLiteral("*") : QString()));
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("Payment Schedule")));
}

// A value is dragged over with the mouse and copied like any selectable text.
void TestScheduleWindow::valuesAreSelectedWithTheMouse() {
    auto w = openDefault();
    auto* value = w->findChild<QLabel*>("totalInterestValue");
    QVERIFY(value);
    const QFontMetrics metrics = value->fontMetrics();
    const int y = value->contentsRect().center().y();
    const QPoint from(value->contentsRect().left() + 1, y);
    const QPoint to(from.x() + metrics.horizontalAdvance(value->text()) + 4, y);
    QTest::mouseMove(value, from);
    QTest::mousePress(value, Qt::LeftButton, {}, from);
    QTest::mouseMove(value, to);
    QTest::mouseRelease(value, Qt::LeftButton, {}, to);
    QCOMPARE(value->selectedText(), value->text());
    QVERIFY(value->text().startsWith(QLatin1Char('$')));
}

void TestScheduleWindow::screenReaderReadsEveryValue_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("heard");
    // With 100 more a month, worked in exact decimal arithmetic: 238 months, 110,882.68 of
    // interest, 122 months and 72,330.29 saved.
    QTest::newRow("loan") << "loanValue"
                          << "Loan amount: $100,000.00";
    QTest::newRow("rate") << "rateValue"
                          << "Annual rate: 8.750%";
    QTest::newRow("term") << "termValue"
                          << "Term: 360 months (30 years)";
    QTest::newRow("payment") << "paymentValue"
                             << "Monthly payment: $786.70";
    QTest::newRow("months") << "monthsValue"
                            << "Payments: 238 months (19 years 10 months)";
    QTest::newRow("paid off") << "paidOffValue"
                              << "Paid off: October 2046";
    QTest::newRow("total paid") << "totalPaidValue"
                                << "Total paid: $210,882.68";
    QTest::newRow("total interest") << "totalInterestValue"
                                    << "Total interest: $110,882.68";
    QTest::newRow("savings") << "savingsValue"
                             << "Extra payment saves: 122 months (10 years 2 months) sooner, "
                                "$72,330.29 less interest";
}

// What a screen reader hears is kept current: read after the extra payment changed them.
void TestScheduleWindow::screenReaderReadsEveryValue() {
    QFETCH(QString, label);
    QFETCH(QString, heard);
    auto w = openDefault();
    w->setExtraPayment(100);
    auto* value = w->findChild<QLabel*>(label);
    QVERIFY(value);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(value);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), heard);
    QCOMPARE(iface->role(), QAccessible::StaticText);
}

void TestScheduleWindow::byYearShowsTheCalendarYears_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("paymentsInFirstYear");
    QTest::newRow("clicked, from January") << "mouse" << QDate(2027, 1, 1) << 30 << 12;
    QTest::newRow("Space, from July") << "keys" << QDate(2027, 7, 1) << 31 << 6;
    QTest::newRow("assistive tool toggles it") << "accessible" << QDate(2027, 1, 1) << 30 << 12;
}

void TestScheduleWindow::byYearShowsTheCalendarYears() {
    QFETCH(QString, how);
    QFETCH(QDate, first);
    QFETCH(int, years);
    QFETCH(int, paymentsInFirstYear);
    auto w = openDefault();
    w->setFirstPayment(first);
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    auto* box = w->findChild<QCheckBox*>("byYearField");
    QVERIFY(box);
    if (how == "mouse") // on the box itself; the widget is wider than its box and caption
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    else if (how == "keys") {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    } else
        QAccessible::queryAccessibleInterface(box)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
    QVERIFY(w->byYear());
    const QAbstractItemModel* model = w->findChild<QTableView*>("scheduleTable")->model();
    QCOMPARE(model->rowCount(), years);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Year"));
    QCOMPARE(model->index(0, 0).data().toString(), QString::number(first.year()));

    // The first year's interest, worked here in whole cents: each month the balance times
    // 8.75 / 1200, rounded half up, and 786.70 paid.
    std::int64_t balance = 10000000, interest = 0;
    for (int month = 0; month < paymentsInFirstYear; ++month) {
        const std::int64_t i = (balance * 875 + 60000) / 120000;
        interest += i;
        balance -= 78670 - i;
    }
    auto dollars = [](std::int64_t cents) {
        return QStringLiteral("$%L1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    };
    QCOMPARE(model->index(0, 1).data().toString(), dollars(78670 * paymentsInFirstYear));
    QCOMPARE(model->index(0, 2).data().toString(), dollars(interest));
    QCOMPARE(model->index(0, 4).data().toString(), dollars(balance));
    // The years add up to the totals.
    QCOMPARE(model->index(years - 1, 4).data().toString(), QString("$0.00"));
    // Ctrl+C copies the years as shown.
    QGuiApplication::clipboard()->clear();
    w->copyRows();
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), years + 1);
    QCOMPARE(copied[0], QString("Year\tPayments\tInterest\tPrincipal\tBalance"));
    QVERIFY(copied[1].startsWith(QString::number(first.year()) + "\t" +
                                 dollars(78670 * paymentsInFirstYear) + "\t" + dollars(interest)));

    // Back to the payments.
    w->setByYear(false);
    QCOMPARE(w->findChild<QTableView*>("scheduleTable")->model()->rowCount(), 360);
    QVERIFY(!box->isChecked());
}

void TestScheduleWindow::typingAnExtraPaymentKeepsTheWidth() {
    auto w = openDefault();
    const QSize before = w->size();
    // From the shortest savings text to long ones: 100 more saves "122 months (10 years 2
    // months) sooner, $72,330.29 less interest"; each a size the window already has.
    for (double extra : {100.0, 0.0, 1.0, 12345.67, 999999.0}) {
        w->setExtraPayment(extra);
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), before);
        QVERIFY(w->minimumSizeHint().width() <= before.width());
    }
}

void TestScheduleWindow::windowsCascadeOnTheScreen() {
    QWidget owner;
    owner.show();
    const QRect area = owner.screen()->availableGeometry();
    QList<QPointer<ScheduleWindow>> windows;
    for (int i = 0; i < 12; ++i) {
        windows << ScheduleWindow::open({100000, 8.75, 360}, US, &owner);
        QVERIFY(windows.last());
        QVERIFY(QTest::qWaitForWindowExposed(windows.last()));
        QVERIFY2(area.contains(windows.last()->frameGeometry()),
                 qPrintable(QStringLiteral("window %1 at %2,%3 %4x%5")
                                .arg(i)
                                .arg(windows.last()->frameGeometry().x())
                                .arg(windows.last()->frameGeometry().y())
                                .arg(windows.last()->frameGeometry().width())
                                .arg(windows.last()->frameGeometry().height())));
    }
    // The second is set off from the first, down and to the right.
    QVERIFY(windows[1]->frameGeometry().topLeft() != windows[0]->frameGeometry().topLeft());
    for (const auto& w : windows)
        delete w.data();
}

void TestScheduleWindow::printShowsTheSchedulesPages_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+P") << "keys";
    QTest::newRow("Print button clicked") << "mouse";
    QTest::newRow("assistive tool presses Print") << "accessible";
}

// The window hands what its printed schedule shows to the printing it was given; here that
// lays the report out on A4 and keeps the pages.
void TestScheduleWindow::printShowsTheSchedulesPages() {
    QFETCH(QString, how);
    auto w = openDefault();
    auto* button = w->findChild<QToolButton*>("printActionButton");
    QVERIFY(button);
    QVERIFY(!button->isEnabled()); // no printing given yet
    std::vector<report::ReportPage> pages;
    w->setPrintHandler([&](const PrintJob& job) {
        ScheduleReport printed;
        printed.setData(std::get<SchedulePrintout>(job));
        pages = preparedOnA4(printed.report());
    });
    QVERIFY(button->isEnabled());
    w->setExtraPayment(100);
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    if (how == "keys")
        QTest::keySequence(w.get(), QKeySequence::Print);
    else if (how == "mouse")
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    QVERIFY(!pages.empty());
    const QStringList first = pages.front().texts();
    QVERIFY(first.contains("Payment Schedule"));
    QVERIFY(first.contains("$100,000.00"));
    QVERIFY(first.contains(QString("Page 1 of %1").arg(pages.size())));
    const QStringList last = pages.back().texts();
    // 238 payments, 210,882.68 paid; what the extra payment saves under the totals.
    QVERIFY(last.contains("Total (238)"));
    QVERIFY(last.contains("$210,882.68"));
    QVERIFY(last.contains("The extra payment saves 122 months (10 years 2 months) sooner, "
                          "$72,330.29 less interest."));
}

// Through the program's print controller: the same preview window as the chart's.
void TestScheduleWindow::printOpensThePreviewWindow() {
    QWidget owner;
    owner.show();
    PrintController controller(&owner);
    QPointer<ScheduleWindow> w = ScheduleWindow::open({100000, 8.75, 360}, US, &owner);
    QVERIFY(w);
    w->setPrintHandler([&](const PrintJob& job) { controller.preview(job); });
    QString pageLabel;
    QString title;
    auto watcher = whenModal<PreviewWindow>([&](PreviewWindow& preview) {
        title = preview.windowTitle();
        if (auto* label = preview.findChild<QLabel*>("pageLabel"))
            pageLabel = label->text();
        preview.lastPage();
        preview.close();
    });
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keySequence(w, QKeySequence::Print);
    QVERIFY2(pageLabel.startsWith("Page 1 of "), qPrintable(pageLabel));
    QVERIFY(pageLabel.mid(10).toInt() > 1);
    QVERIFY(!title.isEmpty());
    delete w.data();
}

// A chart view made without its chart makes a default one, which setChart() releases without
// deleting: about 32 KB left on the heap by every chart. LeakSanitizer does not see it (Qt
// still points at it), so the heap in use is compared before and after.
void TestScheduleWindow::chartLeavesNothingBehind() {
    const Schedule schedule = BuildSchedule({100000, 8.75, 360});
    auto makeAndDelete = [&] {
        auto chart = std::make_unique<ScheduleChart>();
        chart->setSchedule(schedule, QDate(2027, 1, 1), US);
    };
    for (int i = 0; i < 3; ++i) // Qt's caches and themes, made once
        makeAndDelete();
    const std::size_t before = mallinfo2().uordblks;
    constexpr int charts = 20;
    for (int i = 0; i < charts; ++i)
        makeAndDelete();
    const auto grown =
        static_cast<std::ptrdiff_t>(mallinfo2().uordblks) - static_cast<std::ptrdiff_t>(before);
    QVERIFY2(grown / charts < 2048,
             qPrintable(QStringLiteral("%1 bytes a chart").arg(grown / charts)));
}

void TestScheduleWindow::frequencyChangesTheSchedule_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("perYear");
    QTest::addColumn<bool>("accelerated");
    QTest::addColumn<int>("daysApart"); // 0: monthly dates
    QTest::newRow("biweekly, picked by keys")
        << "keys" << int(PaymentFrequency::Biweekly) << "Biweekly" << 26 << false << 14;
    QTest::newRow("accelerated biweekly, by an assistive tool")
        << "accessible" << int(PaymentFrequency::AcceleratedBiweekly) << "Accelerated biweekly"
        << 26 << true << 14;
    QTest::newRow("accelerated weekly") << "api" << int(PaymentFrequency::AcceleratedWeekly)
                                        << "Accelerated weekly" << 52 << true << 7;
    QTest::newRow("quarterly") << "api" << int(PaymentFrequency::Quarterly) << "Quarterly" << 4
                               << false << 0;
}

// The schedule of each kind, worked here in whole cents: the payment (the monthly 786.70
// halved or quartered for the accelerated kinds; else the annuity for k payments a year over
// 360 k / 12 periods, rounded), each period's interest the balance times 8.75 / (100 k),
// rounded half up, until the balance is paid.
void TestScheduleWindow::frequencyChangesTheSchedule() {
    QFETCH(QString, how);
    QFETCH(int, frequency);
    QFETCH(QString, caption);
    QFETCH(int, perYear);
    QFETCH(bool, accelerated);
    QFETCH(int, daysApart);
    auto w = openDefault();
    auto* field = w->findChild<QComboBox*>("frequencyField");
    QVERIFY(field);
    QCOMPARE(field->count(), 8);
    const int index = field->findText(caption);
    QVERIFY(index >= 0);
    if (how == "keys") {
        w->activateWindow();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        for (int i = field->currentIndex(); i < index; ++i)
            QTest::keyClick(field, Qt::Key_Down);
    } else if (how == "accessible") {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        // On Linux a combo box is named by its text; its caption comes as the labelling label.
        QCOMPARE(iface->text(QAccessible::Value), QString("Monthly"));
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].first->text(QAccessible::Name), QString("Payment frequency:"));
        field->setCurrentIndex(index); // the list's item chosen, as a screen reader's pick does
        emit field->activated(index);
    } else {
        w->setFrequency(PaymentFrequency(frequency));
    }
    QCOMPARE(int(w->frequency()), frequency);

    const std::int64_t n = (360 * perYear + 11) / 12;
    std::int64_t payment;
    if (accelerated) {
        // 786.70 / 2 and / 4, rounded half up: 393.35 and 196.675 -> 196.68.
        payment = perYear == 26 ? (78670 + 1) / 2 : (78670 + 2) / 4;
    } else {
        const long double r = 8.75L / (100 * perYear);
        payment = std::llround(10000000 * r / (1 - std::pow(1 + r, -(long double)n)));
    }
    std::int64_t balance = 10000000, interest = 0, periods = 0;
    while (balance > 0) {
        const std::int64_t i = (balance * 875 + 50 * perYear * 100) / (100 * perYear * 100);
        ++periods;
        interest += i;
        if ((!accelerated && periods == n) || balance + i <= payment) {
            balance = 0;
        } else {
            balance -= payment - i;
        }
    }
    auto dollars = [](std::int64_t cents) {
        return QStringLiteral("$%L1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    };
    const QAbstractItemModel* model = w->findChild<QTableView*>("scheduleTable")->model();
    QCOMPARE(model->rowCount(), int(periods));
    QCOMPARE(label(w.get(), "monthsValue"), QStringLiteral("%1 payments").arg(periods));
    QCOMPARE(label(w.get(), "totalInterestValue"), dollars(interest));
    QCOMPARE(model->index(0, 2).data().toString(), dollars(payment));
    // The payments' dates from 1 January 2027.
    const QDate last = daysApart ? QDate(2027, 1, 1).addDays(daysApart * (periods - 1))
                                 : QDate(2027, 1, 1).addMonths(int(12 / perYear * (periods - 1)));
    QCOMPARE(label(w.get(), "paidOffValue"), QLocale().toString(last, "MMMM yyyy"));
    // Against monthly payments: 183,212.97 of interest, paid off December 2056.
    const QString comparison = label(w.get(), "comparisonValue");
    QVERIFY2(comparison.contains("paid off " + QLocale().toString(last, "MMMM yyyy")),
             qPrintable(comparison));
    const std::int64_t saved = 18321297 - interest;
    QVERIFY2(comparison.contains(saved >= 0 ? dollars(saved) + " less interest"
                                            : dollars(-saved) + " more interest"),
             qPrintable(comparison));
    QAccessibleInterface* heard =
        QAccessible::queryAccessibleInterface(w->findChild<QLabel*>("comparisonValue"));
    QCOMPARE(heard->text(QAccessible::Name), "Against monthly payments: " + comparison);
    // The year view: the first year's payments.
    w->setByYear(true);
    const QAbstractItemModel* years = w->findChild<QTableView*>("scheduleTable")->model();
    int inFirstYear = 0;
    for (int p = 0; p < periods; ++p)
        if ((daysApart ? QDate(2027, 1, 1).addDays(daysApart * p)
                       : QDate(2027, 1, 1).addMonths(12 / perYear * p))
                .year() == 2027)
            ++inFirstYear;
    QCOMPARE(years->index(0, 1).data().toString(), dollars(payment * inFirstYear));
}

// 0.005 at 99.9 % over 360 months, picked annually by the keys: the loan is a cent, its payment
// 0.999 -> 0.01 a year, and so is its interest, so the cent is owed until the 30th payment pays
// 0.02: 0.31 in all.
void TestScheduleWindow::compoundingChangesTheSchedule_data() {
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("caption"); // picked with the keyboard; the default when empty
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("effective");
    // The default, at each payment: 8.75 / 1200 a month, 1.00729166...^12 - 1 = 9.1095 %.
    QTest::newRow("with each payment") << 100000.0 << 8.75 << 360.0 << QString() << "$786.70"
                                       << "9.110%";
    // A mortgage guide's worked example: 500,000 at 5 % compounded semi-annually over 25 years
    // is repaid by 2,908.02 a month; 1.025^2 - 1 = 5.0625 %.
    QTest::newRow("semi-annually") << 500000.0 << 5.0 << 300.0 << "Semi-annually"
                                   << "$2,908.02"
                                   << "5.063%";
    // The same loan compounded monthly: 5 / 1200 a month, 2,922.95; 1.0041666...^12 - 1 =
    // 5.1162 %.
    QTest::newRow("monthly") << 500000.0 << 5.0 << 300.0 << "Monthly"
                             << "$2,922.95"
                             << "5.116%";
    // Continuously: j = e^(5 / 1200) - 1 = 0.41753593 %, the annuity of 500,000 over 300
    // months 500000 j / (1 - (1 + j)^-300) = 2,925.9897...; e^0.05 - 1 = 5.1271 %.
    QTest::newRow("continuous") << 500000.0 << 5.0 << 300.0 << "Continuous"
                                << "$2,925.99"
                                << "5.127%";
}

// The compounding is picked beside the frequency; the schedule, the effective rate in the
// loan's values and the printed terms follow it.
void TestScheduleWindow::compoundingChangesTheSchedule() {
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(QString, caption);
    QFETCH(QString, payment);
    QFETCH(QString, effective);
    auto w = openDefault({loan, rate, term});
    auto* field = w->findChild<QComboBox*>("compoundingField");
    QVERIFY(field);
    QCOMPARE(field->count(), 7);
    QCOMPARE(field->currentText(), QString("With each payment"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->text(QAccessible::Name), QString("Compounding:"));
    if (!caption.isEmpty()) {
        const int index = field->findText(caption);
        QVERIFY(index > 0);
        w->activateWindow();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        for (int i = field->currentIndex(); i < index; ++i)
            QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(field->currentText(), caption);
        QCOMPARE(int(w->compounding()), field->currentData().toInt());
    }
    const QAbstractItemModel* model = w->findChild<QTableView*>("scheduleTable")->model();
    QCOMPARE(model->rowCount(), int(term));
    QCOMPARE(model->index(0, 2).data().toString(), payment);
    QCOMPARE(label(w.get(), "effectiveRateValue"), effective);
    QAccessibleInterface* heard =
        QAccessible::queryAccessibleInterface(w->findChild<QLabel*>("effectiveRateValue"));
    QCOMPARE(heard->text(QAccessible::Name), "Effective rate: " + effective);
    // The printed terms say the same.
    const SchedulePrintout printout = w->printout();
    const std::vector<LoanTermText> terms = LoanTermTexts(printout.schedule, US);
    QCOMPARE(LoanTermValue(terms, LoanTerm::Compounding),
             caption.isEmpty() ? QString("With each payment") : caption);
    QCOMPARE(LoanTermValue(terms, LoanTerm::EffectiveRate), effective);
}

// Accelerated biweekly payments of 660.00 / 2 = 330.00 on 100,000 at 8.75 % compounded
// annually: the first fortnight's interest is 100000 (1.0875^(1/26) - 1) = 323.05, repaid in
// some 46 years. Compounded daily it is 100000 ((1 + 0.0875 / 365)^(365 / 26) - 1) = 337.06,
// more than the payment: refused over the window as a frequency is, and the choice goes back
// to the schedule shown.
void TestScheduleWindow::compoundingThatNeverRepaysIsRefused() {
    LoanPlan q{100000, 8.75, 360, 0, 660.0, PaymentFrequency::AcceleratedBiweekly};
    q.compounding = Compounding::Annually;
    auto w = openDefault(q);
    auto* field = w->findChild<QComboBox*>("compoundingField");
    QVERIFY(field);
    QCOMPARE(field->currentText(), QString("Annually"));
    QCOMPARE(label(w.get(), "effectiveRateValue"), QString("8.750%"));
    const LoanPlan kept = w->plan();
    BoxAnswerer answerer;
    w->setCompounding(Compounding::Daily);
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY2(answerer.boxes[0].text.contains("337.06"), qPrintable(answerer.boxes[0].text));
    QVERIFY(w->plan() == kept);
    QCOMPARE(field->currentText(), QString("Annually"));
    QCOMPARE(label(w.get(), "effectiveRateValue"), QString("8.750%"));
}

void TestScheduleWindow::halfACentIsRepaidByTheCentsPayment() {
    auto w = openDefault({0.005, 99.9, 360});
    QCOMPARE(label(w.get(), "loanValue"), QString("$0.01"));
    auto* field = w->findChild<QComboBox*>("frequencyField");
    w->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    while (field->currentText() != "Annually" && field->currentIndex() + 1 < field->count())
        QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(w->frequency(), PaymentFrequency::Annually);
    QCOMPARE(label(w.get(), "monthsValue"), QString("30 payments"));
    QCOMPARE(label(w.get(), "totalPaidValue"), QString("$0.31"));
    const QAbstractItemModel* model = w->findChild<QTableView*>("scheduleTable")->model();
    QCOMPARE(model->index(0, 2).data().toString(), QString("$0.01"));
    QCOMPARE(model->index(29, 2).data().toString(), QString("$0.02"));
}

void TestScheduleWindow::firstPaymentEndsEveryScheduleBy9999_data() {
    QTest::addColumn<double>("term");
    QTest::addColumn<QDate>("latest");
    // Worked by hand as in the library's test: the longest schedule that is not accelerated
    // ends on 9999-12-31 (360 months: semi-monthly, 359 months and 15 days later; 1 month:
    // biweekly and weekly, 28 days later).
    QTest::newRow("360 months") << 360.0 << QDate(9970, 1, 16);
    QTest::newRow("1 month") << 1.0 << QDate(9999, 12, 3);
}

// The date field goes no further than a first payment from which every schedule of the term
// that is not accelerated ends within the year 9999, so that no frequency is refused.
void TestScheduleWindow::firstPaymentEndsEveryScheduleBy9999() {
    QFETCH(double, term);
    QFETCH(QDate, latest);
    auto w = openDefault({100000, 8.75, term});
    auto* field = w->findChild<QDateEdit*>("firstPaymentField");
    QCOMPARE(field->maximumDate(), latest);
    // A year typed past it, then the year section stepped up: the field stays at the latest.
    w->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(field, "9999");
    QTest::keyClick(field, Qt::Key_Up);
    field->setDate(QDate(9999, 12, 31));
    QCOMPARE(w->firstPayment(), latest);
    BoxAnswerer answerer;
    for (PaymentFrequency f :
         {PaymentFrequency::Monthly, PaymentFrequency::SemiMonthly, PaymentFrequency::Biweekly,
          PaymentFrequency::Weekly, PaymentFrequency::Quarterly, PaymentFrequency::Annually,
          PaymentFrequency::AcceleratedBiweekly, PaymentFrequency::AcceleratedWeekly}) {
        w->setFrequency(f);
        QCOMPARE(w->frequency(), f);
        QCOMPARE(toQDate(*w->schedule().rows.front().date), latest);
        QVERIFY(toQDate(*w->schedule().rows.back().date) <= QDate(9999, 12, 31));
    }
    QCOMPARE(answerer.texts(), QStringList());
}

// 1.00 at 0 % over 20 months is 0.05 a month, and its quarter 0.0125 -> 0.01 a week: 100 weeks
// from the latest first payment of 20 months (9998-05-08) pass 9999-12-31. The window says so
// and keeps the schedule it had.
void TestScheduleWindow::acceleratedPastTheYear9999IsRefusedOverTheWindow() {
    auto w = openDefault({1, 0, 20});
    w->setFirstPayment(QDate(9999, 12, 31));
    QCOMPARE(w->firstPayment(), QDate(9998, 5, 8));
    BoxAnswerer answerer;
    w->setFrequency(PaymentFrequency::AcceleratedWeekly);
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY2(answerer.boxes[0].text.contains("9999-12-31"), qPrintable(answerer.boxes[0].text));
    QCOMPARE(w->frequency(), PaymentFrequency::Monthly);
    QCOMPARE(w->findChild<QComboBox*>("frequencyField")->currentText(), QString("Monthly"));
    QCOMPARE(label(w.get(), "monthsValue"), QString("20 months (1 year 8 months)"));
}

void TestScheduleWindow::firstColumnSaysWhatItCounts_data() {
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("shown"); // the table's heading and the clipboard's
    QTest::addColumn<QString>("csv");   // as tarnwick-spread heads the same schedule
    QTest::newRow("monthly: months") << int(PaymentFrequency::Monthly) << "Month"
                                     << "Month";
    QTest::newRow("semi-monthly") << int(PaymentFrequency::SemiMonthly) << "No."
                                  << "Period";
    QTest::newRow("biweekly") << int(PaymentFrequency::Biweekly) << "No."
                              << "Period";
    QTest::newRow("weekly") << int(PaymentFrequency::Weekly) << "No."
                            << "Period";
    QTest::newRow("quarterly") << int(PaymentFrequency::Quarterly) << "No."
                               << "Period";
    QTest::newRow("accelerated weekly") << int(PaymentFrequency::AcceleratedWeekly) << "No."
                                        << "Period";
}

// Payments several a month, or one a quarter, are dated by their day under a heading that
// counts payments, not months; the printed schedule numbers them all.
void TestScheduleWindow::firstColumnSaysWhatItCounts() {
    QFETCH(int, frequency);
    QFETCH(QString, shown);
    QFETCH(QString, csv);
    auto w = openDefault();
    w->setFrequency(PaymentFrequency(frequency));
    auto* table = w->findChild<QTableView*>("scheduleTable");
    QVERIFY(table);
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), shown);
    w->copyRows();
    const QString copied = QGuiApplication::clipboard()->mimeData()->text();
    QCOMPARE(copied.section(QLatin1Char('\t'), 0, 0), shown);
    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.csv");
    QVERIFY(w->saveCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readLine()).section(QLatin1Char(','), 0, 0), csv);
    ScheduleReport printed;
    printed.setData(w->printout());
    const std::vector<report::ReportPage> pages = preparedOnA4(printed.report());
    QVERIFY(!pages.empty());
    const QStringList texts = pages.front().texts();
    const qsizetype date = texts.indexOf("Date");
    QVERIFY(date > 0);
    QCOMPARE(texts[date - 1], QString("No."));
}

void TestScheduleWindow::closingThePreviewGoesBackToTheScheduleWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Close button clicked") << "mouse";
    QTest::newRow("assistive tool presses Close") << "accessible";
}

// The preview of a schedule stands over the schedule window it came from; closing it gives
// that window the focus again, not the main window behind.
void TestScheduleWindow::closingThePreviewGoesBackToTheScheduleWindow() {
    QFETCH(QString, how);
    QWidget owner;
    owner.setWindowTitle("main window");
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    owner.activateWindow();
    QTRY_VERIFY(owner.isActiveWindow());
    PrintController controller(&owner);
    QPointer<ScheduleWindow> w = ScheduleWindow::open({100000, 8.75, 360}, US, &owner);
    QVERIFY(w);
    w->setPrintHandler([&](const PrintJob& job) { controller.preview(job); });
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    bool closed = false;
    auto watcher = whenModal<PreviewWindow>([&](PreviewWindow& preview) {
        if (how == "escape") {
            QTest::keyClick(preview.focusWidget() ? preview.focusWidget() : &preview,
                            Qt::Key_Escape);
        } else {
            auto* close = preview.findChild<QToolButton*>("closeButton");
            if (how == "mouse")
                QTest::mouseClick(close, Qt::LeftButton);
            else
                QAccessible::queryAccessibleInterface(close)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
        }
        closed = !preview.isVisible();
    });
    QTest::keySequence(w, QKeySequence::Print);
    QVERIFY(closed);
    QVERIFY(w); // the schedule window stays open
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.data()));
    QVERIFY(w->isActiveWindow());
    QVERIFY(!owner.isActiveWindow());
    delete w.data();
}

// What the user changed reaches the printout with the schedule built from it; an edit the
// window refused does not.
void TestScheduleWindow::printoutIsThePlanAsBuilt() {
    using namespace std::chrono;
    auto w = openDefault();
    w->setExtraPayment(100);
    w->setFrequency(PaymentFrequency::Biweekly);
    w->setFirstPayment(QDate(2030, 3, 15));
    const LoanPlan edited{100000, 8.75, 360, 100, {}, PaymentFrequency::Biweekly, 2030y / 3 / 15};
    const SchedulePrintout printout = w->printout();
    QVERIFY(w->plan() == edited);
    QVERIFY(printout.schedule.plan == edited);
    QCOMPARE(printout.schedule.rows.front().date, std::optional(2030y / 3 / 15));
    QCOMPARE(printout.schedule.rows[1].date, std::optional(2030y / 3 / 29));
    const std::vector<LoanTermText> terms = LoanTermTexts(printout.schedule, US);
    QCOMPARE(LoanTermValue(terms, LoanTerm::Frequency), QString("Biweekly"));
    QCOMPARE(LoanTermValue(terms, LoanTerm::Extra), QString("$100.00"));

    // 0.01 a week from 9998-05-08 would pass 9999-12-31 (see above): refused.
    auto refused = openDefault({1, 0, 20});
    refused->setFirstPayment(QDate(9999, 12, 31));
    BoxAnswerer answerer;
    refused->setFrequency(PaymentFrequency::AcceleratedWeekly);
    QCOMPARE(answerer.boxes.size(), 1);
    const LoanPlan kept{1, 0, 20, 0, {}, PaymentFrequency::Monthly, 9998y / 5 / 8};
    QVERIFY(refused->printout().schedule.plan == kept);
    QCOMPARE(refused->printout().schedule.rows.size(), std::size_t{20});
}

// The table's model shows what its schedule holds: without a first payment the dates stay
// empty and are no numbers for a spreadsheet; the amounts are the worked example's.
void TestScheduleWindow::modelOfAScheduleWithoutDates() {
    ScheduleModel model;
    model.setSchedule(BuildSchedule({100000, 8.75, 360}), US);
    QCOMPARE(model.rowCount(), 360);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Month"));
    QCOMPARE(model.texts({0}).at(1),
             QStringList({"1", "", "$786.70", "$729.17", "$57.53", "$99,942.47"}));
    const CellTable cells = model.cells({0});
    QVERIFY(!cells.at(1).at(ScheduleModel::DateColumn).number.has_value());
    QVERIFY(cells.at(1).at(ScheduleModel::PaymentColumn).number.has_value());
}

QTEST_MAIN(TestScheduleWindow)
#include "tst_schedulewindow.moc"
