// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window's events, driven as a user and an assistive tool would: every committed
// edit recalculates the schedule, its totals, the chart and the marks; an event that leaves no
// schedule is named under the table with the last good schedule kept; undo goes back step by
// step; the printed schedule lists the events and marks their rows.

#include "boxanswerer.h"
#include "calc/schedule_writers.h"
#include "celltyping.h"
#include "report/report.h"
#include "reports/schedulereport.h"
#include "schedule/chartlegend.h"
#include "schedule/eventsmodel.h"
#include "schedule/schedulechart.h"
#include "schedule/schedulemodel.h"
#include "schedule/schedulewindow.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace tarnwick;

namespace {

const RegionalSettings US = RegionalSettings::UnitedStates();

// 100,000 at 8 % over 360 months, paid from January 2027: the published example's loan, whose
// payment is 733.76.
std::unique_ptr<ScheduleWindow> openAt8Percent() {
    LoanPlan plan{100000, 8, 360};
    plan.firstPayment = std::chrono::year(2027) / std::chrono::January / 1;
    std::unique_ptr<ScheduleWindow> w(ScheduleWindow::open(plan, US));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("schedule window not exposed");
    return w;
}

// The loan worked out by hand in cents: 8 % a year is b / 150 a month, rounded half up; each
// period pays 733.76 and what lump adds to it, and the last one the balance with its interest.
struct HandSchedule {
    int periods = 0;
    std::int64_t interest = 0;
};
HandSchedule byHand(std::int64_t lumpAtFirst) {
    HandSchedule out;
    std::int64_t balance = 10'000'000;
    for (int t = 1; t <= 360; ++t) {
        const std::int64_t interest = (2 * balance + 150) / 300;
        const std::int64_t paid = 73376 + (t == 1 ? lumpAtFirst : 0);
        out.interest += interest;
        out.periods = t;
        if (t == 360 || balance + interest <= paid)
            break;
        balance -= paid - interest;
    }
    return out;
}

QTableView* eventsTable(const ScheduleWindow& w) {
    return w.findChild<QTableView*>(QStringLiteral("eventsTable"));
}

QString text(const ScheduleWindow& w, const char* name) {
    const auto* label = w.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

using tarnwick::test::typeInto;

// A lump sum added with Insert: its place and amount typed.
void addLump(QTableView* table, const QString& place, const QString& amount) {
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Insert);
    const int row = table->currentIndex().row();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor, "Insert opened no editor");
    QTest::keyClick(editor, Qt::Key_Escape);
    typeInto(table, row, EventsModel::PlaceColumn, place);
    typeInto(table, row, EventsModel::ValueColumn, amount);
}

QString money(std::int64_t cents) {
    return QString::fromStdString(ScheduleCurrency(cents, US));
}

} // namespace

class TestScheduleEvents : public QObject {
    Q_OBJECT
private slots:
    void lumpSumRecalculatesEverything();
    void faultIsNamedUnderTheTable_data();
    void faultIsNamedUnderTheTable();
    void incompleteRowKeepsTheOtherFields();
    void rowsTheEventsTouchAreMarked();
    void undoGoesBackThroughTheSchedules();
    void recastIsOneChoiceForThePlan();
    void printedScheduleListsTheEvents();
    void copyCarriesTheEventColumn();
    void manyEventsFitTheFirstPage();
    void tabGoesThroughTheEvents();
    void errorLineInTheUsersLanguage_data();
    void errorLineInTheUsersLanguage();
};

void TestScheduleEvents::lumpSumRecalculatesEverything() {
    auto w = openAt8Percent();
    QCOMPARE(w->schedule().payment, 73376);
    QCOMPARE(text(*w, "eventsValue"), QStringLiteral("no events"));
    auto* chart = w->findChild<ScheduleChart*>();
    QVERIFY(chart->points(ScheduleChart::PlainBalance).isEmpty());

    addLump(eventsTable(*w), "1", "5000");
    // 5,000 more with the first payment: paid off after 300 payments, 60 months sooner.
    const HandSchedule plain = byHand(0), lump = byHand(500000);
    QCOMPARE(plain.periods, 360);
    QCOMPARE(lump.periods, 300);
    QCOMPARE(w->schedule().rows.size(), std::size_t(300));
    QCOMPARE(std::int64_t(w->schedule().totalInterest), lump.interest);
    QCOMPARE(text(*w, "monthsValue"), QStringLiteral("300 months (25 years)"));
    QCOMPARE(text(*w, "paidOffValue"), QStringLiteral("December 2051"));
    QCOMPARE(text(*w, "eventsValue"),
             QStringLiteral("60 months (5 years) sooner, %1 less interest, paid off December 2051")
                 .arg(money(plain.interest - lump.interest)));
    // The chart: the balance with the lump sum, and dashed, the one without, to its end.
    const QList<QPointF> without = chart->points(ScheduleChart::PlainBalance);
    QCOMPARE(without.size(), 361);
    QCOMPARE(without.first().y(), 100000.0);
    QCOMPARE(without.last().y(), 0.0);
    QCOMPARE(chart->points(ScheduleChart::Balance).size(), 301);
    QCOMPARE(chart->timeRange().y(), 2057.0); // room for the longer line, to December 2056
    // Dashed, in the balance's colour, and named in the legend.
    const QList<QAbstractSeries*> lines = w->findChild<QChartView*>()->chart()->series();
    const auto line = [&](const QString& name) -> QLineSeries* {
        for (QAbstractSeries* series : lines)
            if (series->name() == name)
                return qobject_cast<QLineSeries*>(series);
        return nullptr;
    };
    QLineSeries* dashed = line(QStringLiteral("Balance without events"));
    QVERIFY(dashed && line(QStringLiteral("Balance")));
    QCOMPARE(dashed->pen().style(), Qt::DashLine);
    QCOMPARE(dashed->pen().color(), line(QStringLiteral("Balance"))->color());
    QVERIFY(
        w->findChild<ChartLegend*>()->names().contains(QStringLiteral("Balance without events")));
}

void TestScheduleEvents::faultIsNamedUnderTheTable_data() {
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("expected");
    // 8 % of 100,000 a month is 666.67.
    QTest::newRow("below the interest")
        << "300"
        << "Event 2: the payment of $300.00 does not cover the interest of $666.67.";
    QTest::newRow("the interest exactly")
        << "666.67"
        << "Event 2: the payment of $666.67 does not cover the interest of $666.67.";
}

void TestScheduleEvents::faultIsNamedUnderTheTable() {
    QFETCH(QString, payment);
    QFETCH(QString, expected);
    auto w = openAt8Percent();
    BoxAnswerer boxes;
    QTableView* table = eventsTable(*w);
    addLump(table, "12", "1000");
    const Schedule good = w->schedule();
    QCOMPARE(good.plan.events.size(), std::size_t(1));

    // A second event: the payment becomes too small from payment 1.
    QTest::keyClick(table, Qt::Key_Insert);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    typeInto(table, 1, EventsModel::PlaceColumn, "1");
    table->setCurrentIndex(table->model()->index(1, EventsModel::KindColumn));
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Extra from here
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Payment becomes
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() == table);
    typeInto(table, 1, EventsModel::ValueColumn, payment);

    auto* line = w->findChild<QLabel*>(QStringLiteral("eventsError"));
    QVERIFY(line);
    QCOMPARE(line->text(), expected);
    QVERIFY(line->isVisible());
    QCOMPARE(line->accessibleName(), expected);
    QVERIFY(boxes.boxes.isEmpty()); // no message box while typing
    // The last good schedule stays on screen, and every typed value in its cell.
    QCOMPARE(w->schedule().rows, good.rows);
    QCOMPARE(w->plan().events, good.plan.events);
    QCOMPARE(table->model()->index(1, EventsModel::ValueColumn).data().toString(),
             money(std::llround(payment.toDouble() * 100)));
    QCOMPARE(table->model()->index(1, EventsModel::NumberColumn).data(Qt::AccessibleTextRole),
             QVariant(QStringLiteral("Event 2: not applied, see the line under the table")));

    // Mended: the line clears and the schedule follows.
    typeInto(table, 1, EventsModel::ValueColumn, "900");
    QCOMPARE(line->text(), QString());
    QVERIFY(!line->isVisible());
    QCOMPARE(w->plan().events.size(), std::size_t(2));
    QCOMPARE(w->schedule().rows.front().payment, 90000);
    QVERIFY(boxes.boxes.isEmpty());
}

void TestScheduleEvents::incompleteRowKeepsTheOtherFields() {
    auto w = openAt8Percent();
    QTableView* table = eventsTable(*w);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Insert); // a lump sum with no amount yet
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    auto* line = w->findChild<QLabel*>(QStringLiteral("eventsError"));
    QCOMPARE(line->text(), QStringLiteral("Event 1: enter the amount."));
    QVERIFY(w->plan().events.empty());
    // The extra payment still applies meanwhile, and the line still says what is missing.
    w->setExtraPayment(100);
    QCOMPARE(w->schedule().extra, 10000);
    QVERIFY(w->plan().events.empty());
    QCOMPARE(line->text(), QStringLiteral("Event 1: enter the amount."));
    typeInto(table, 0, EventsModel::ValueColumn, "2500");
    QCOMPARE(line->text(), QString());
    QCOMPARE(w->plan().events,
             (std::vector<LoanEvent>{{.kind = LoanEventKind::Lump, .at = 1, .amount = 2500}}));
    QCOMPARE(w->plan().extra, 100.0);
}

void TestScheduleEvents::rowsTheEventsTouchAreMarked() {
    auto w = openAt8Percent();
    w->setEvents({{.kind = LoanEventKind::Lump, .at = 12, .amount = 1000},
                  {.kind = LoanEventKind::Extra, .at = 24, .amount = 50, .until = 26},
                  {.kind = LoanEventKind::Balloon, .at = 900}});
    auto* schedule = w->findChild<QTableView*>(QStringLiteral("scheduleTable"));
    QAbstractItemModel* model = schedule->model();
    QCOMPARE(model->columnCount(), int(ScheduleModel::ColumnCount));
    QCOMPARE(model->headerData(ScheduleModel::EventColumn, Qt::Horizontal).toString(),
             QStringLiteral("Event"));
    const struct {
        int period;
        const char* marks;
    } rows[] = {{11, ""},
                {12, "1 Lump sum"},
                {13, ""},
                {24, "2 Extra from here"},
                {26, "2 Extra from here"},
                {27, ""}};
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(schedule)->tableInterface();
    for (const auto& row : rows) {
        QCOMPARE(model->index(row.period - 1, ScheduleModel::EventColumn).data().toString(),
                 QString::fromLatin1(row.marks));
        // What a screen reader reads of the cell: the mark, not a colour.
        QCOMPARE(cells->cellAt(row.period - 1, ScheduleModel::EventColumn)->text(QAccessible::Name),
                 QString::fromLatin1(row.marks));
    }
    // The balloon after the last payment is not reached, and its row says so.
    QTableView* events = eventsTable(*w);
    QCOMPARE(events->model()->index(2, EventsModel::NumberColumn).data(Qt::AccessibleTextRole),
             QVariant(QStringLiteral("Event 3: not reached, the loan is repaid before it")));
    QCOMPARE(events->model()->index(1, EventsModel::NumberColumn).data(Qt::AccessibleTextRole),
             QVariant(QStringLiteral("Event 2: payments 24 to 26")));
    // Without events, the schedule's columns are as they were.
    w->setEvents({});
    QCOMPARE(model->columnCount(), int(ScheduleModel::EventColumn));
    QVERIFY(w->findChild<ScheduleChart*>()->points(ScheduleChart::PlainBalance).isEmpty());
}

void TestScheduleEvents::undoGoesBackThroughTheSchedules() {
    auto w = openAt8Percent();
    QTableView* table = eventsTable(*w);
    // Two steps: the row, which is at payment 1 already, and its amount.
    addLump(table, "1", "5000");
    QCOMPARE(w->schedule().rows.size(), std::size_t(300));
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(w->schedule().rows.size(), std::size_t(360));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier); // the removal
    QCOMPARE(w->schedule().rows.size(), std::size_t(300));
    // The amount: the row lacks it, so the schedule stays the last one that had a whole plan.
    auto* line = w->findChild<QLabel*>(QStringLiteral("eventsError"));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(line->text(), QStringLiteral("Event 1: enter the amount."));
    QCOMPARE(w->schedule().rows.size(), std::size_t(300));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier); // the row
    QVERIFY(w->plan().events.empty());
    QCOMPARE(line->text(), QString());
    QCOMPARE(w->schedule().rows.size(), std::size_t(360));
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w->schedule().rows.size(), std::size_t(300));
}

void TestScheduleEvents::recastIsOneChoiceForThePlan() {
    auto w = openAt8Percent();
    w->setEvents({{.kind = LoanEventKind::Lump, .at = 1, .amount = 5000}}, AfterLump::Recast);
    // Recast: payments 2 to 360 repay the balance after payment 1 over the 359 left. After
    // payment 1 the balance is 100,000 - (733.76 + 5,000 - 666.67) = 94,932.91.
    const Schedule& s = w->schedule();
    QCOMPARE(s.rows.size(), std::size_t(360));
    QCOMPARE(s.rows[0].balance, 9'493'291);
    // P' = 94,932.91 j / (1 - (1 + j)^-359), j = 0.08 / 12, worked out in long double.
    const long double j = 0.08L / 12, b = 94932.91L;
    const long double p = b * j / (1 - std::pow(1 + j, -359.0L));
    QCOMPARE(s.rows[1].payment, std::int64_t(std::llround(p * 100)));
    auto* choice = w->findChild<QWidget*>(QStringLiteral("afterLumpField"));
    QVERIFY(choice);
    QCOMPARE(choice->accessibleName(), QStringLiteral("After a lump sum"));
}

void TestScheduleEvents::printedScheduleListsTheEvents() {
    auto w = openAt8Percent();
    w->setEvents({{.kind = LoanEventKind::Lump, .at = 1, .amount = 5000},
                  {.kind = LoanEventKind::Balloon, .at = 400}});
    ScheduleReport printed;
    printed.setData(w->printout());
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                         QPageLayout::Millimeter);
    const QRectF paint = a4.paintRect(QPageLayout::Point);
    const auto pages = printed.report().prepare(
        a4.fullRect(QPageLayout::Point).size() * report::UnitsPerPoint,
        QRectF(paint.topLeft() * report::UnitsPerPoint, paint.size() * report::UnitsPerPoint));
    QVERIFY(pages && !pages->empty());
    const QStringList first = pages->front().texts();
    QVERIFY(first.contains(QStringLiteral("Events:")));
    QVERIFY(first.contains(QStringLiteral("[1] Lump sum of $5,000.00 at payment 1")));
    // The balloon is beyond the last payment: listed, and said to be not reached.
    const QString balloon =
        QStringLiteral("[2] Balloon: the whole balance paid at payment 400 (not reached)");
    QVERIFY2(first.contains(balloon), qPrintable(first.join('|')));
    // The events' list ends above the column captions.
    const auto top = [&](const QString& t) {
        for (const report::PageItem& item : pages->front().items)
            if (item.text == t)
                return item.rect.top();
        return qreal(-1);
    };
    const qreal listEnd = top(balloon);
    QVERIFY(listEnd > 0 && listEnd + 14 <= top(ScheduleReport::columnCaptions().front()));
    // The row of payment 1 carries its number; the balloon, beyond the last payment, none.
    int lumpMarks = 0, balloonMarks = 0;
    for (const report::ReportPage& page : *pages) {
        lumpMarks += int(page.texts().count(QStringLiteral("[1]")));
        balloonMarks += int(page.texts().count(QStringLiteral("[2]")));
    }
    QCOMPARE(lumpMarks, 1);
    QCOMPARE(balloonMarks, 0);
    const HandSchedule plain = byHand(0), lump = byHand(500000);
    QVERIFY(pages->back().texts().contains(
        QStringLiteral("The events change the loan: 60 months (5 years) sooner, %1 less interest, "
                       "paid off December 2051.")
            .arg(money(plain.interest - lump.interest))));
}

void TestScheduleEvents::copyCarriesTheEventColumn() {
    QGuiApplication::clipboard()->clear();
    auto w = openAt8Percent();
    w->setEvents({{.kind = LoanEventKind::Lump, .at = 2, .amount = 1000}});
    auto* table = w->findChild<QTableView*>(QStringLiteral("scheduleTable"));
    table->setCurrentIndex(table->model()->index(0, 0));
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    w->copyRows();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    QVERIFY(clip);
    const QStringList text = clip->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(text.size(), 3);
    QCOMPARE(text[0], QStringLiteral("Month\tDate\tPayment\tInterest\tPrincipal\tBalance\tEvent"));
    // Payment 1 by hand: 666.67 interest, 67.09 principal; payment 2 on 99,932.91: 666.22
    // interest, with the lump sum 1,067.54 principal.
    QCOMPARE(text[1], QStringLiteral("1\tJan 2027\t$733.76\t$666.67\t$67.09\t$99,932.91\t"));
    QCOMPARE(text[2],
             QStringLiteral("2\tFeb 2027\t$1,733.76\t$666.22\t$1,067.54\t$98,865.37\t1 Lump sum"));
    // The event's text stays a text for a spreadsheet; the amounts keep their numbers.
    QCOMPARE(clip->html().count(QStringLiteral("sdval=")), 2 * 6);
    QVERIFY(clip->html().contains(QStringLiteral("<td>1 Lump sum</td>")));
}

// More events than the title band lists: the last line says how many more, and the table
// still starts on the first page.
void TestScheduleEvents::manyEventsFitTheFirstPage() {
    auto w = openAt8Percent();
    std::vector<LoanEvent> events;
    for (int i = 1; i <= 50; ++i)
        events.push_back({.kind = LoanEventKind::Extra, .at = i, .amount = 0});
    w->setEvents(events);
    ScheduleReport printed;
    printed.setData(w->printout());
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    const QRectF paint = letter.paintRect(QPageLayout::Point);
    const auto pages = printed.report().prepare(
        letter.fullRect(QPageLayout::Point).size() * report::UnitsPerPoint,
        QRectF(paint.topLeft() * report::UnitsPerPoint, paint.size() * report::UnitsPerPoint));
    QVERIFY(pages && !pages->empty());
    const QStringList first = pages->front().texts();
    QVERIFY(first.contains(QStringLiteral("[29] $0.00 more on every payment from payment 29 on")));
    QVERIFY(!first.contains(QStringLiteral("[30] $0.00 more on every payment from payment 30 on")));
    QVERIFY(first.contains(QStringLiteral("... and 21 more events, marked in the table")));
    QVERIFY(first.contains(ScheduleReport::columnCaptions().front()));
    QVERIFY(first.contains(QStringLiteral("Jan 2027")));
}

void TestScheduleEvents::tabGoesThroughTheEvents() {
    auto w = openAt8Percent();
    w->setEvents({{.kind = LoanEventKind::Lump, .at = 12, .amount = 1000}}); // Remove enabled
    w->activateWindow();
    auto* byYear = w->findChild<QWidget*>(QStringLiteral("byYearField"));
    byYear->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), byYear);
    QStringList path;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        path << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(path, (QStringList{"eventsTable", "addEventActionButton", "removeEventActionButton",
                                "afterLumpField", "scheduleTable"}));
    // The table's caption takes the focus to it with its access key.
    QTest::keyClick(w.get(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), eventsTable(*w));
}

void TestScheduleEvents::errorLineInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("texts"); // the add button, a kind, a column, the choice
    QTest::newRow("de") << "de"
                        << QStringLiteral("Ereignis 2: Die Rate von 300,00 € deckt die Zinsen von "
                                          "666,67 € nicht.")
                        << QStringList{"Ereignis &hinzufügen", "Sondertilgung", "Ereignis",
                                       "Verkürzen: Rate beibehalten"};
    QTest::newRow("fr") << "fr"
                        << QStringLiteral("Événement 2 : l’échéance de 300,00 € ne couvre pas "
                                          "les intérêts de 666,67 €.")
                        << QStringList{"A&jouter un événement", "Remboursement anticipé",
                                       "Événement", "Raccourcir : conserver l’échéance"};
}

void TestScheduleEvents::errorLineInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QFETCH(QStringList, texts);
    QTranslator translator;
    QVERIFY(translator.load(QLocale(language), QStringLiteral("tarnwick"), QStringLiteral("_"),
                            QStringLiteral(TARNWICK_QM_DIR)));
    QCoreApplication::installTranslator(&translator);
    RegionalSettings euro;
    euro.currencySymbol = "€";
    euro.positiveCurrencyFormat = 3; // n $
    euro.thousandSeparator = ".";
    euro.decimalSeparator = ",";
    LoanPlan plan{100000, 8, 360};
    plan.firstPayment = std::chrono::year(2027) / std::chrono::January / 1;
    std::unique_ptr<ScheduleWindow> w(ScheduleWindow::open(plan, euro));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->setEvents({{.kind = LoanEventKind::Lump, .at = 12, .amount = 1000}});
    QTableView* table = eventsTable(*w);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, EventsModel::PlaceColumn));
    QTest::keyClick(table, Qt::Key_Insert);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    typeInto(table, 1, EventsModel::PlaceColumn, "1");
    table->setCurrentIndex(table->model()->index(1, EventsModel::KindColumn));
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() == table);
    typeInto(table, 1, EventsModel::ValueColumn, "300");
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("eventsError"))->text(), expected);
    QCOMPARE(table->model()->index(1, EventsModel::ValueColumn).data().toString(),
             QStringLiteral("300,00 €"));
    QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("addEventActionButton"))->text(), texts[0]);
    QCOMPARE(table->model()->index(0, EventsModel::KindColumn).data().toString(), texts[1]);
    QCOMPARE(table->model()->headerData(EventsModel::KindColumn, Qt::Horizontal).toString(),
             texts[2]);
    QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("afterLumpField"))->currentText(), texts[3]);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestScheduleEvents)
#include "tst_scheduleevents.moc"
