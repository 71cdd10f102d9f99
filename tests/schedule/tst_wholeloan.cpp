// SPDX-License-Identifier: GPL-3.0-or-later
// A loan with everything at once - points, fees at closing, financed fees, an advance date
// with odd days, semi-annual compounding and events - through the schedule window, its file,
// and the Compare Loans window, driven as a user and an assistive tool would.
//
// The loan: 200,000 at 6 % compounded semi-annually over 300 months from 2027-03-01, with 1.5
// points (3,000.00), 1,200.00 at closing and 500.00 financed, paid out on 2027-01-20 (one
// month and 12 days before the first payment), 10,000 more with payment 12 and 100 more on
// every payment from 24 to 83. Its figures are worked out below in the test, in long double:
// the monthly rate (1.03)^(1/6) - 1, each period's interest rounded to the cent half away from
// zero, and the APR by bisection on the actuarial sum of the payments.

#include "../loanfile/writtenfiles.h"
#include "../print/previewdriver.h"
#include "boxanswerer.h"
#include "calc/loan_cost.h"
#include "calc/schedule_writers.h"
#include "celltyping.h"
#include "loanfile/loanfile.h"
#include "platform/currencyedit.h"
#include "platform/decimaledit.h"
#include "schedule/comparewindow.h"
#include "schedule/eventsmodel.h"
#include "schedule/schedulechart.h"
#include "schedule/schedulewindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace tarnwick;

namespace {

const RegionalSettings US = RegionalSettings::UnitedStates();

// The file as Tarnwick writes it: the keys in their order, four spaces, a final newline.
const QByteArray Mortgage = R"({
    "format": "tarnwick-loan",
    "version": 1,
    "name": "Lakeside",
    "notes": "Offer of the savings bank",
    "loan": "200000",
    "rate": "6.0",
    "term": 300,
    "payment": null,
    "frequency": "monthly",
    "compounding": "semi-annually",
    "first_payment": "2027-03-01",
    "extra": "0",
    "points": "1.5",
    "fees": "1200",
    "financed_fees": "500.00",
    "advance_date": "2027-01-20",
    "after_lump": "shorten",
    "events": [
        "12:lump:10000",
        "24:extra:100:83"
    ],
    "x-broker": "Hale"
}
)";

// Another in the same form: no name, biweekly, compounded continuously, events at dates and of
// every kind, recast after a lump sum.
const QByteArray Biweekly = R"({
    "format": "tarnwick-loan",
    "version": 1,
    "name": null,
    "notes": null,
    "loan": "85000.50",
    "rate": "4.125",
    "term": 240,
    "payment": null,
    "frequency": "biweekly",
    "compounding": "continuous",
    "first_payment": "2027-05-07",
    "extra": "25.00",
    "points": "0.75",
    "fees": "0",
    "financed_fees": "0",
    "advance_date": null,
    "after_lump": "recast",
    "events": [
        "2028-01-01:lump:2500.50",
        "40:extra:50:90",
        "2030-03-15:rate:5.5:keep",
        "100:interest-only:4",
        "130:payment:700",
        "400:balloon"
    ]
}
)";

std::int64_t roundCents(long double cents) {
    return static_cast<std::int64_t>(cents < 0 ? -std::floor(-cents + 0.5L)
                                               : std::floor(cents + 0.5L));
}

// The loan worked out by hand: payments of each period in cents, and the totals.
struct HandLoan {
    std::int64_t payment = 0; // the regular one
    std::vector<std::int64_t> paid;
    std::int64_t totalPaid = 0, totalInterest = 0;
};

// principal in cents at j a month over n months; lump (cents) with payment lumpAt, extra
// (cents) on payments from..until.
HandLoan byHand(std::int64_t principal, long double j, int n, int lumpAt, std::int64_t lump,
                int extraFrom, int extraUntil, std::int64_t extra) {
    HandLoan out;
    out.payment = roundCents(principal * j / (1 - std::pow(1 + j, -static_cast<long double>(n))));
    std::int64_t balance = principal;
    for (int t = 1; t <= n && balance > 0; ++t) {
        const std::int64_t interest = roundCents(balance * j);
        std::int64_t due = out.payment + (t == lumpAt ? lump : 0) +
                           (t >= extraFrom && t <= extraUntil ? extra : 0);
        if (t == n || balance + interest <= due)
            due = balance + interest;
        balance -= due - interest;
        out.paid.push_back(due);
        out.totalPaid += due;
        out.totalInterest += interest;
    }
    return out;
}

const long double Monthly = std::pow(1.03L, 1.0L / 6) - 1;

HandLoan lakeside(std::int64_t lump = 1'000'000) {
    return byHand(20'050'000, Monthly, 300, 12, lump, 24, 83, 10'000);
}
HandLoan lakesideWithoutEvents() {
    return byHand(20'050'000, Monthly, 300, 0, 0, 0, 0, 0);
}

// The APR in percent: the monthly i at which the payments, each discounted over its whole
// months t (payment k: k months) and the 12 odd days over 30, repay the amount financed.
long double aprByHand(const std::vector<std::int64_t>& paid, std::int64_t amountFinanced) {
    const auto value = [&](long double i) {
        long double sum = 0;
        for (std::size_t k = 0; k < paid.size(); ++k)
            sum +=
                paid[k] / ((1 + 12.0L / 30 * i) * std::pow(1 + i, static_cast<long double>(k + 1)));
        return sum;
    };
    long double low = 0, high = 0.1L;
    for (int step = 0; step < 200; ++step) {
        const long double mid = (low + high) / 2;
        (value(mid) > amountFinanced ? low : high) = mid;
    }
    return 1200 * low;
}

QString money(std::int64_t cents) {
    return QString::fromStdString(ScheduleCurrency(cents, US));
}

// A rate as the window and the comparison show it in the United States: "6.197%".
QString percent(long double value, int decimals) {
    return QString::number(static_cast<double>(value), 'f', decimals) + QLatin1Char('%');
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a screen reader hears of a value label: its caption and value.
QString heard(const QWidget& w, const char* name) {
    auto* label = w.findChild<QLabel*>(QLatin1String(name));
    if (!label)
        return QStringLiteral("<no %1>").arg(QLatin1String(name));
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
}

ScheduleWindow* prepared(ScheduleWindow* w) {
    if (!w)
        return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("schedule window not exposed");
    w->activateWindow();
    return w;
}

QTableView* eventsTable(const QWidget& w) {
    return w.findChild<QTableView*>(QStringLiteral("eventsTable"));
}

QString eventCell(const QWidget& w, int row, int column) {
    const QAbstractItemModel* model = eventsTable(w)->model();
    return model->data(model->index(row, column)).toString();
}

using tarnwick::test::typeInto;

// Types into a field of the fees group by keys, and leaves it with Tab.
void typeIntoField(QWidget* field, const QString& typed) {
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Answers the next message box with a button, recording its text.
class ButtonAnswerer : public QObject {
public:
    explicit ButtonAnswerer(QMessageBox::StandardButton which) : which_(which) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == last_)
                return;
            last_ = box;
            texts << box->text();
            if (QAbstractButton* button = box->button(which_))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                box->reject();
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QMessageBox::StandardButton which_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

bool answerSaveDialog(QWidget* w, const QString& path) {
    QFileDialog* dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = w->findChild<QFileDialog*>("saveLoanDialog")); }))
        return false;
    if (!QTest::qWaitFor([&] { return dialog->isVisible(); }))
        return false;
    return answerFileDialog(*dialog, path);
}

} // namespace

class TestWholeLoan : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }
    void fileShowsEveryPart();
    void savedUnchangedWritesTheSameBytes_data();
    void savedUnchangedWritesTheSameBytes();
    void editsMarkTheLoan_data();
    void editsMarkTheLoan();
    void undoBackToTheSavedLoanClearsTheMark();
    void typedFeesAndEventsAreSaved();
    void compareFollowsFeesAndEvents();
    void fileOpenedLaterJoinsTheComparison();
    void againstMonthlyPaymentsWithEvents_data();
    void againstMonthlyPaymentsWithEvents();

private:
    ScheduleWindow* openMortgage() {
        const QString path = dir_.filePath("lakeside.tarnwick");
        if (!writeBytes(path, Mortgage))
            return nullptr;
        return prepared(ScheduleWindow::openFile(path, US));
    }

    QTemporaryDir dir_;
};

void TestWholeLoan::fileShowsEveryPart() {
    std::unique_ptr<ScheduleWindow> w(openMortgage());
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Lakeside[*] - Payment Schedule"));
    QVERIFY(!w->isWindowModified());

    // The fields.
    QCOMPARE(w->findChild<QComboBox*>("frequencyField")->currentText(), QStringLiteral("Monthly"));
    QCOMPARE(w->findChild<QComboBox*>("compoundingField")->currentText(),
             QStringLiteral("Semi-annually"));
    QCOMPARE(w->findChild<QDateEdit*>("firstPaymentField")->date(), QDate(2027, 3, 1));
    QCOMPARE(w->findChild<CurrencyEdit*>("extraPaymentField")->value(), 0.0);
    // The fees group is open, with the costs of the file.
    QVERIFY(w->findChild<QGroupBox*>("feesGroup")->isVisible());
    QVERIFY(w->findChild<QPushButton*>("feesButton")->isChecked());
    QCOMPARE(w->findChild<DecimalEdit*>("pointsField")->value(), 1.5);
    QCOMPARE(w->findChild<CurrencyEdit*>("feesField")->text(), QStringLiteral("$1,200.00"));
    QCOMPARE(w->findChild<CurrencyEdit*>("financedFeesField")->text(), QStringLiteral("$500.00"));
    QCOMPARE(w->findChild<QDateEdit*>("advanceDateField")->date(), QDate(2027, 1, 20));

    // The events, a row each.
    QCOMPARE(eventsTable(*w)->model()->rowCount(), 2);
    QCOMPARE(eventCell(*w, 0, EventsModel::PlaceColumn), QStringLiteral("12"));
    QCOMPARE(eventCell(*w, 0, EventsModel::KindColumn), QStringLiteral("Lump sum"));
    QCOMPARE(eventCell(*w, 1, EventsModel::PlaceColumn), QStringLiteral("24"));
    QCOMPARE(eventCell(*w, 1, EventsModel::KindColumn), QStringLiteral("Extra from here"));
    QCOMPARE(eventCell(*w, 1, EventsModel::UntilColumn), QStringLiteral("83"));

    // The terms, worked out by hand.
    const HandLoan loan = lakeside(), plain = lakesideWithoutEvents();
    const std::int64_t amountFinanced = 20'000'000 - 300'000 - 120'000;
    QCOMPARE(heard(*w, "loanValue"), "Loan amount: " + money(20'050'000));
    QCOMPARE(heard(*w, "paymentValue"), "Monthly payment: " + money(loan.payment));
    QCOMPARE(heard(*w, "effectiveRateValue"), QStringLiteral("Effective rate: 6.090%"));
    QCOMPARE(heard(*w, "monthsValue").section(' ', 1, 1), QString::number(loan.paid.size()));
    QCOMPARE(heard(*w, "totalPaidValue"), "Total paid: " + money(loan.totalPaid));
    QCOMPARE(heard(*w, "totalInterestValue"), "Total interest: " + money(loan.totalInterest));
    QCOMPARE(heard(*w, "amountFinancedValue"), "Amount financed: " + money(amountFinanced));
    QCOMPARE(heard(*w, "financeChargeValue"),
             "Finance charge: " + money(loan.totalPaid - amountFinanced));
    // The APR with its space before the sign, as a disclosure writes it.
    QCOMPARE(heard(*w, "aprValue"),
             "APR: " + percent(aprByHand(loan.paid, amountFinanced), 2).replace("%", " %"));
    QCOMPARE(w->schedule().rows.size(), loan.paid.size());
    QCOMPARE(w->schedule().rows.back().payment, loan.paid.back());

    // The chart: the balance with the events, and dashed the one without them, which runs
    // through the whole term.
    auto* chart = w->findChild<ScheduleChart*>();
    QCOMPARE(chart->points(ScheduleChart::Balance).size(), qsizetype(loan.paid.size() + 1));
    QCOMPARE(chart->points(ScheduleChart::PlainBalance).size(), qsizetype(plain.paid.size() + 1));
    QCOMPARE(chart->points(ScheduleChart::PlainBalance).front().y(), 200'500.0);
    QCOMPARE(chart->points(ScheduleChart::PlainBalance).back().y(), 0.0);
}

void TestWholeLoan::savedUnchangedWritesTheSameBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("costs, semi-annual, events") << Mortgage;
    QTest::newRow("biweekly, continuous, dated events") << Biweekly;
}

void TestWholeLoan::savedUnchangedWritesTheSameBytes() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath("same.tarnwick");
    QVERIFY(writeBytes(path, bytes));
    std::unique_ptr<ScheduleWindow> w(prepared(ScheduleWindow::openFile(path, US)));
    QVERIFY(w);
    QVERIFY(!w->isWindowModified());
    QVERIFY(w->plan() == ParseLoanFile(bytes).plan);
    // Gone from the disk, so that only the save can bring it back.
    QVERIFY(QFile::remove(path));
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QTRY_VERIFY(QFile::exists(path));
    keepWrittenLoanFile(path);
    QCOMPARE(readBytes(path), bytes);
    QVERIFY(!w->isWindowModified());
    // Saved as a new file, the same bytes again.
    const QString copy = dir_.filePath("copy.tarnwick");
    QVERIFY(w->saveLoanTo(copy));
    QCOMPARE(readBytes(copy), bytes);
}

void TestWholeLoan::editsMarkTheLoan_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("a fee") << "fee";
    QTest::newRow("the points") << "points";
    QTest::newRow("an event's amount") << "event";
    QTest::newRow("an event added") << "added";
    QTest::newRow("an event removed") << "removed";
    QTest::newRow("an event not whole yet") << "incomplete";
    QTest::newRow("after a lump sum") << "recast";
}

// Every edit of the costs and events marks the loan, and closing it then asks.
void TestWholeLoan::editsMarkTheLoan() {
    QFETCH(QString, what);
    QPointer<ScheduleWindow> w(openMortgage());
    QVERIFY(w);
    const std::int64_t totalBefore = w->schedule().totalPaid;
    QTableView* table = eventsTable(*w);
    if (what == "fee") {
        typeIntoField(w->findChild<CurrencyEdit*>("feesField"), "1500");
        QCOMPARE(w->plan().fees, 1500.0);
    } else if (what == "points") {
        typeIntoField(w->findChild<DecimalEdit*>("pointsField"), "2");
        QCOMPARE(w->plan().points, 2.0);
    } else if (what == "event") {
        typeInto(table, 0, EventsModel::ValueColumn, "20000");
        QVERIFY(w->schedule().totalPaid < totalBefore);
    } else if (what == "added") {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(1, 0));
        QTest::keyClick(table, Qt::Key_Insert);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), "36");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == table);
        typeInto(table, 2, EventsModel::ValueColumn, "5000");
        QCOMPARE(w->plan().events.size(), std::size_t(3));
    } else if (what == "incomplete") {
        // A lump sum without its amount: not in the plan, but typed.
        table->setFocus();
        table->setCurrentIndex(table->model()->index(1, 0));
        QTest::keyClick(table, Qt::Key_Insert);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), "36");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == table);
        QCOMPARE(w->plan().events.size(), std::size_t(2));
    } else if (what == "removed") {
        table->setFocus();
        table->selectRow(0);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(w->plan().events.size(), std::size_t(1));
    } else if (what == "recast") {
        auto* after = w->findChild<QComboBox*>("afterLumpField");
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Down);
        QCOMPARE(w->plan().afterLump, AfterLump::Recast);
    }
    QVERIFY(w->isWindowModified());
    ButtonAnswerer answerer(QMessageBox::Cancel);
    QTest::keySequence(w.data(), QKeySequence::Close);
    QTRY_COMPARE(answerer.texts.size(), 1);
    QCOMPARE(answerer.texts[0], QStringLiteral("Save the changes to Lakeside before closing?"));
    QVERIFY(w->isVisible());
    delete w.data();
}

// Ctrl+Z in the events back to the loan of the file: nothing to save any more.
void TestWholeLoan::undoBackToTheSavedLoanClearsTheMark() {
    std::unique_ptr<ScheduleWindow> w(openMortgage());
    QVERIFY(w);
    const LoanPlan opened = w->plan();
    QTableView* table = eventsTable(*w);
    typeInto(table, 0, EventsModel::ValueColumn, "20000");
    typeInto(table, 1, EventsModel::UntilColumn, "");
    QVERIFY(w->isWindowModified());
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->isWindowModified());
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->plan() == opened);
    QVERIFY(!w->isWindowModified());
    QCOMPARE(heard(*w, "totalPaidValue"), "Total paid: " + money(lakeside().totalPaid));
    BoxAnswerer answerer;
    QVERIFY(w->close());
    QVERIFY(answerer.boxes.isEmpty());
}

// A loan from a cell with its fees and events typed in: saved, the file holds them, is valid
// by the schema and reads back as the window's loan.
void TestWholeLoan::typedFeesAndEventsAreSaved() {
    LoanPlan cell{200000, 6, 300};
    cell.firstPayment = std::chrono::year(2027) / 3 / 1;
    std::unique_ptr<ScheduleWindow> w(prepared(ScheduleWindow::open(cell, US)));
    w->setCompounding(Compounding::SemiAnnually);
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(w->findChild<QGroupBox*>("feesGroup")->isVisible());
    typeIntoField(w->findChild<DecimalEdit*>("pointsField"), "1.5");
    typeIntoField(w->findChild<CurrencyEdit*>("feesField"), "1200");
    typeIntoField(w->findChild<CurrencyEdit*>("financedFeesField"), "500");
    auto* advance = w->findChild<QDateEdit*>("advanceDateField");
    advance->setFocus();
    QTRY_VERIFY(advance->hasFocus());
    advance->setDate(QDate(2027, 1, 20)); // as a pick in its calendar
    QTableView* table = eventsTable(*w);
    table->setFocus();
    for (const auto& [place, kind, value, until] :
         {std::tuple("12", 0, "10000", ""), std::tuple("24", 1, "100", "83")}) {
        QTest::keyClick(table, Qt::Key_Insert);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        const int row = table->currentIndex().row();
        typeInto(table, row, EventsModel::PlaceColumn, place);
        table->setCurrentIndex(table->model()->index(row, EventsModel::KindColumn));
        QTest::keyClick(table, Qt::Key_F2);
        for (int down = 0; down < kind; ++down) // Lump sum, Extra from here, ...
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == table);
        typeInto(table, row, EventsModel::ValueColumn, value);
        if (*until)
            typeInto(table, row, EventsModel::UntilColumn, until);
    }
    QCOMPARE(w->plan().events.size(), std::size_t(2));
    const HandLoan loan = lakeside();
    QCOMPARE(w->schedule().totalPaid, loan.totalPaid);

    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    const QString path = dir_.filePath("typed.tarnwick");
    QVERIFY(answerSaveDialog(w.get(), path));
    QTRY_VERIFY(QFile::exists(path));
    keepWrittenLoanFile(path);
    const LoanFile read = ReadLoanFile(path);
    QVERIFY(read.plan == w->plan());
    QCOMPARE(read.plan.points, 1.5);
    QCOMPARE(read.plan.fees, 1200.0);
    QCOMPARE(read.plan.financedFees, 500.0);
    QVERIFY(read.plan.advanceDate == std::optional<ScheduleDate>(std::chrono::year(2027) / 1 / 20));
    QCOMPARE(read.eventTexts, (QStringList{"12:lump:10000", "24:extra:100:83"}));
    QVERIFY(!w->isWindowModified());
    // Opened again, the same schedule.
    std::unique_ptr<ScheduleWindow> again(prepared(ScheduleWindow::openFile(path, US)));
    QCOMPARE(again->schedule().totalPaid, loan.totalPaid);
    QCOMPARE(heard(*again, "aprValue"), heard(*w, "aprValue"));
}

// The Compare Loans window over two schedule windows with costs and events: a column follows
// an edit of its window's events and fees at once.
void TestWholeLoan::compareFollowsFeesAndEvents() {
    QWidget owner;
    owner.show();
    const QString path = dir_.filePath("lakeside.tarnwick");
    QVERIFY(writeBytes(path, Mortgage));
    QPointer<ScheduleWindow> first = ScheduleWindow::openFile(path, US, &owner);
    LoanPlan other{200000, 5.75, 300};
    other.firstPayment = std::chrono::year(2027) / 3 / 1;
    QPointer<ScheduleWindow> second = ScheduleWindow::open(other, US, &owner);
    QVERIFY(first && second);
    CompareWindow* compare = CompareWindow::open(&owner, {US, {}, {}, {}, {}});
    QVERIFY(QTest::qWaitForWindowExposed(compare));
    auto* view = compare->findChild<QTableWidget*>("comparisonTable");
    QCOMPARE(view->columnCount(), 2);
    const auto cell = [&](ComparisonRow row, int column) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        QAccessibleInterface* c = table->tableInterface()->cellAt(int(row) - 1, column);
        return c ? c->text(QAccessible::Name).remove(QStringLiteral(" (best)"))
                 : QStringLiteral("<no cell>");
    };
    const std::int64_t amountFinanced = 20'000'000 - 300'000 - 120'000;
    HandLoan loan = lakeside();
    QCOMPARE(cell(ComparisonRow::PointsAndFees, 0), money(300'000 + 120'000 + 50'000));
    QCOMPARE(cell(ComparisonRow::Apr, 0), percent(aprByHand(loan.paid, amountFinanced), 3));
    QCOMPARE(cell(ComparisonRow::TotalPaid, 0), money(loan.totalPaid));

    // The lump sum of the first loan doubled in its window.
    first->activateWindow();
    QTRY_VERIFY(first->isActiveWindow());
    typeInto(eventsTable(*first), 0, EventsModel::ValueColumn, "20000");
    loan = lakeside(2'000'000);
    QCOMPARE(cell(ComparisonRow::TotalPaid, 0), money(loan.totalPaid));
    QCOMPARE(cell(ComparisonRow::Apr, 0), percent(aprByHand(loan.paid, amountFinanced), 3));
    // Fees typed into the second.
    second->activateWindow();
    QTRY_VERIFY(second->isActiveWindow());
    QTest::keyClick(second.data(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(second->findChild<QGroupBox*>("feesGroup")->isVisible());
    typeIntoField(second->findChild<CurrencyEdit*>("feesField"), "2500");
    QCOMPARE(cell(ComparisonRow::PointsAndFees, 1), money(250'000));
    // 5.75 % compounded with each monthly payment: 5.75 / 12 % a month.
    const HandLoan plainOther = byHand(20'000'000, 0.0575L / 12, 300, 0, 0, 0, 0, 0);
    // Paid out a month before the first payment: no odd days.
    long double low = 0, high = 0.1L;
    for (int step = 0; step < 200; ++step) {
        const long double mid = (low + high) / 2;
        long double sum = 0;
        for (std::size_t k = 0; k < plainOther.paid.size(); ++k)
            sum += plainOther.paid[k] / std::pow(1 + mid, static_cast<long double>(k + 1));
        (sum > 20'000'000 - 250'000 ? low : high) = mid;
    }
    QCOMPARE(cell(ComparisonRow::Apr, 1), percent(1200 * low, 3));
    for (ScheduleWindow* w : {first.data(), second.data()})
        w->setAttribute(Qt::WA_DeleteOnClose, false);
    delete compare;
    delete first.data();
    delete second.data();
}

// A loan file opened while the Compare Loans window is open joins its list, checked, as a
// schedule window of a cell does.
void TestWholeLoan::fileOpenedLaterJoinsTheComparison() {
    QWidget owner;
    owner.show();
    LoanPlan cell{200000, 5.75, 300};
    cell.firstPayment = std::chrono::year(2027) / 3 / 1;
    QPointer<ScheduleWindow> first = ScheduleWindow::open(cell, US, &owner);
    CompareWindow* compare = CompareWindow::open(&owner, {US, {}, {}, {}, {}});
    QVERIFY(QTest::qWaitForWindowExposed(compare));
    QCOMPARE(compare->loanCount(), 1);
    const QString path = dir_.filePath("lakeside.tarnwick");
    QVERIFY(writeBytes(path, Mortgage));
    QPointer<ScheduleWindow> opened = ScheduleWindow::openFile(path, US, &owner);
    QVERIFY(opened);
    QCOMPARE(compare->loanCount(), 2);
    QVERIFY(compare->isChecked(1));
    QCOMPARE(compare->loanName(1), QStringLiteral("Lakeside - Payment Schedule"));
    auto* view = compare->findChild<QTableWidget*>("comparisonTable");
    QCOMPARE(view->columnCount(), 2);
    for (ScheduleWindow* w : {first.data(), opened.data()})
        w->setAttribute(Qt::WA_DeleteOnClose, false);
    delete compare;
    delete first.data();
    delete opened.data();
}

void TestWholeLoan::againstMonthlyPaymentsWithEvents_data() {
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<int>("kind"); // the events table's kind: 0 lump sum, 2 a new payment
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("heard");
    QTest::newRow("monthly") << PaymentFrequency::Monthly << 0 << "2000"
                             << "the payments are monthly";
    // 400 every two weeks covers a fortnight's interest on 100,000 at 8.75 % (336.54), but
    // not a month's (729.17): paid monthly, the new payment leaves no schedule.
    QTest::newRow("a new payment below a month's interest")
        << PaymentFrequency::Biweekly << 2 << "400"
        << "none: paid monthly, the events leave no schedule";
    // Biweekly, 100,000 at 8.75 % over 360 months is 780 payments of 362.95 at 8.75 / 26 % a
    // period (362.9463 to 40 digits); 2,000 with the first payment holds paid monthly too, and
    // the line compares.
    QTest::newRow("a lump sum that holds monthly") << PaymentFrequency::Biweekly << 0 << "2000"
                                                   << "$362.95 biweekly: paid off";
}

// The line against monthly payments says what is true of a plan with events.
void TestWholeLoan::againstMonthlyPaymentsWithEvents() {
    QFETCH(PaymentFrequency, frequency);
    QFETCH(int, kind);
    QFETCH(QString, amount);
    QFETCH(QString, heard);
    LoanPlan plan{100000, 8.75, 360};
    plan.firstPayment = std::chrono::year(2027) / 2 / 1;
    plan.frequency = frequency;
    std::unique_ptr<ScheduleWindow> w(prepared(ScheduleWindow::open(plan, US)));
    QTableView* table = eventsTable(*w);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Insert);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    typeInto(table, 0, EventsModel::PlaceColumn, "1");
    table->setCurrentIndex(table->model()->index(0, EventsModel::KindColumn));
    QTest::keyClick(table, Qt::Key_F2);
    for (int down = 0; down < kind; ++down)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() == table);
    typeInto(table, 0, EventsModel::ValueColumn, amount);
    QCOMPARE(w->plan().events.size(), std::size_t(1));
    const QString line = ::heard(*w, "comparisonValue");
    QVERIFY2(line.startsWith("Against monthly payments: " + heard), qPrintable(line));
}

QTEST_MAIN(TestWholeLoan)
#include "tst_wholeloan.moc"
