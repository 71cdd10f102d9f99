// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window's fees: the "Fees…" group behind its button, driven by keys as a user
// would, and the APR, amount financed and finance charge it gives, read as a screen reader
// reads them.

#include "boxanswerer.h"
#include "platform/currencyedit.h"
#include "platform/decimaledit.h"
#include "schedule/schedulewindow.h"
#include "services/scheduledates.h"

#include <QAccessible>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tarnwick;

namespace {

const RegionalSettings US = RegionalSettings::UnitedStates();

std::unique_ptr<ScheduleWindow> openWindow(LoanPlan q, QDate first = QDate(2027, 1, 1)) {
    q.firstPayment = toScheduleDate(first);
    std::unique_ptr<ScheduleWindow> w(ScheduleWindow::open(q, US));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("schedule window not exposed");
    w->activateWindow();
    if (!QTest::qWaitFor([&] { return w->isActiveWindow(); }))
        qWarning("schedule window not active");
    return w;
}

// What a screen reader hears of a value label.
QString heard(const QWidget* w, const char* name) {
    auto* label = w->findChild<QLabel*>(QLatin1String(name));
    if (!label)
        return QStringLiteral("<no %1>").arg(QLatin1String(name));
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
}

// Types text into the field that has the focus and leaves it with Tab.
void typeAndTab(const QString& text) {
    QWidget* field = QApplication::focusWidget();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

} // namespace

class TestScheduleFees : public QObject {
    Q_OBJECT
private slots:
    void feesButtonShowsTheGroup();
    void typedPointsAndFeesGiveTheApr_data();
    void typedPointsAndFeesGiveTheApr();
    void loanWithCostsOpensWithTheGroupOpen();
    void advanceDateShowsTheDefaultUntilPicked();
    void feesOfTheWholeLoanHaveNoApr();
    void pointsAbove100AreRefused();
};

// Alt+F opens and closes the group while no cost is set; the fields are then on the keyboard
// path after the button, named after their captions.
void TestScheduleFees::feesButtonShowsTheGroup() {
    auto w = openWindow({100000, 8.75, 360});
    auto* group = w->findChild<QGroupBox*>("feesGroup");
    auto* button = w->findChild<QPushButton*>("feesButton");
    QVERIFY(group && button);
    QCOMPARE(button->text(), QString("&Fees…"));
    QVERIFY(!group->isVisible());
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(group->isVisible());
    QVERIFY(button->isChecked());
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    const QStringList names{"Points", "Fees at closing", "Financed fees", "Advance date"};
    for (const QString& name : names) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                     ->text(QAccessible::Name),
                 name);
    }
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(!group->isVisible());
    QVERIFY(!button->isChecked());
}

void TestScheduleFees::typedPointsAndFeesGiveTheApr_data() {
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("fees");
    QTest::addColumn<QString>("financed");
    QTest::addColumn<QString>("apr");
    QTest::addColumn<QString>("amountFinanced");
    QTest::addColumn<QString>("financeCharge");
    // A calculator maker's worked example: 733.76 a month (the last 740.63, by hand from the
    // balance) on 93,000 financed: 8.78 %; 359 x 733.76 + 740.63 - 93,000 = 171,160.47.
    QTest::newRow("points and fees") << 100000.0 << 8.0 << 360.0 << "2"
                                     << "5000"
                                     << "0"
                                     << "8.78 %"
                                     << "$93,000.00"
                                     << "$171,160.47";
    // 300 financed with 10,000 at 6 % over 12 months: 886.48 a month on 10,300, the last
    // 886.54; 10,000 financed at 11.5715... % (mpmath, 40 digits); 10,637.82 - 10,000.
    QTest::newRow("financed fees") << 10000.0 << 6.0 << 12.0 << "0"
                                   << "0"
                                   << "300"
                                   << "11.57 %"
                                   << "$10,000.00"
                                   << "$637.82";
    // Nothing charged beside the interest: the rate, but for the payment's rounding; the
    // finance charge is the interest, 359 x 733.76 + 740.63 - 100,000.
    QTest::newRow("none") << 100000.0 << 8.0 << 360.0 << "0"
                          << "0"
                          << "0"
                          << "8.00 %"
                          << "$100,000.00"
                          << "$164,160.47";
}

// Typed into the group by keys: the terms follow at once, and the group stays open while it
// holds a cost.
void TestScheduleFees::typedPointsAndFeesGiveTheApr() {
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(QString, points);
    QFETCH(QString, fees);
    QFETCH(QString, financed);
    QFETCH(QString, apr);
    QFETCH(QString, amountFinanced);
    QFETCH(QString, financeCharge);
    auto w = openWindow({loan, rate, term});
    auto* button = w->findChild<QPushButton*>("feesButton");
    QVERIFY(button);
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    auto* pointsField = w->findChild<DecimalEdit*>("pointsField");
    QTRY_VERIFY(pointsField->isVisible());
    pointsField->setFocus();
    QTRY_VERIFY(pointsField->hasFocus());
    typeAndTab(points);
    typeAndTab(fees);
    typeAndTab(financed);
    QCOMPARE(heard(w.get(), "aprValue"), "APR: " + apr);
    QCOMPARE(heard(w.get(), "amountFinancedValue"), "Amount financed: " + amountFinanced);
    QCOMPARE(heard(w.get(), "financeChargeValue"), "Finance charge: " + financeCharge);
    QCOMPARE(w->plan().points, points.toDouble());
    QCOMPARE(w->plan().fees, fees.toDouble());
    QCOMPARE(w->plan().financedFees, financed.toDouble());
    // Closing it would hide what the APR is worked out from.
    const bool costs = points != "0" || fees != "0" || financed != "0";
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->isChecked(), costs);
    QCOMPARE(w->findChild<QGroupBox*>("feesGroup")->isVisible(), costs);
}

void TestScheduleFees::loanWithCostsOpensWithTheGroupOpen() {
    LoanPlan q{10000, 6, 12};
    q.financedFees = 300;
    auto w = openWindow(q);
    QVERIFY(w->findChild<QGroupBox*>("feesGroup")->isVisible());
    QVERIFY(w->findChild<QPushButton*>("feesButton")->isChecked());
    QCOMPARE(w->findChild<CurrencyEdit*>("financedFeesField")->text(), QString("$300.00"));
    QCOMPARE(heard(w.get(), "loanValue"), QString("Loan amount: $10,300.00"));
    QCOMPARE(heard(w.get(), "amountFinancedValue"), QString("Amount financed: $10,000.00"));
}

// The field shows one payment period before the first payment, following the frequency, until
// the user picks a day; then the odd days count. 1,000 at 12 % over 3 months from 2024-03-01,
// advanced 2024-01-15: 340.02, 340.02 and 340.03, each whole months and 17 days (to 02-01)
// after it, make 1,000 at 9.3324315555 % (mpmath, 40 digits).
void TestScheduleFees::advanceDateShowsTheDefaultUntilPicked() {
    auto w = openWindow({1000, 12, 3}, QDate(2024, 3, 1));
    auto* field = w->findChild<QDateEdit*>("advanceDateField");
    QVERIFY(field);
    QCOMPARE(field->date(), QDate(2024, 2, 1));
    w->setFrequency(PaymentFrequency::Biweekly);
    QCOMPARE(field->date(), QDate(2024, 2, 16));
    w->setFrequency(PaymentFrequency::Monthly);
    QCOMPARE(field->date(), QDate(2024, 2, 1));
    QVERIFY(!w->plan().advanceDate);
    QCOMPARE(heard(w.get(), "aprValue"), QString("APR: 12.00 %"));

    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(field->isVisible());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(field, Qt::Key_Down); // 2024-01-01
    // The day of the month ("d" of the long format), not the weekday ("dddd", which steps
    // within its week only).
    const QStringList sections = field->displayFormat().split(
        QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts);
    QVERIFY(sections.contains(QStringLiteral("d")));
    field->setCurrentSectionIndex(int(sections.indexOf(QStringLiteral("d"))));
    for (int day = 1; day < 15; ++day)
        QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->date(), QDate(2024, 1, 15));
    QVERIFY(w->plan().advanceDate == toScheduleDate(QDate(2024, 1, 15)));
    QCOMPARE(heard(w.get(), "aprValue"), QString("APR: 9.33 %"));
    // A picked day stays as the first payment moves; no later day than the first payment's
    // eve can be picked.
    w->setFirstPayment(QDate(2024, 4, 1));
    QCOMPARE(field->date(), QDate(2024, 1, 15));
    QCOMPARE(field->maximumDate(), QDate(2024, 3, 31));
}

void TestScheduleFees::feesOfTheWholeLoanHaveNoApr() {
    LoanPlan q{1000, 12, 3};
    q.fees = 1000;
    auto w = openWindow(q);
    QCOMPARE(heard(w.get(), "aprValue"),
             QString("APR: no APR: The points and fees take the whole loan, so nothing is "
                     "financed."));
    QCOMPARE(heard(w.get(), "amountFinancedValue"), QString("Amount financed: $0.00"));
    // 340.02 + 340.02 + 340.03 paid for nothing financed.
    QCOMPARE(heard(w.get(), "financeChargeValue"), QString("Finance charge: $1,020.07"));
}

// A value the schedule refuses is reported over the window, and the field goes back to the
// schedule shown.
void TestScheduleFees::pointsAbove100AreRefused() {
    auto w = openWindow({100000, 8.75, 360});
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    auto* pointsField = w->findChild<DecimalEdit*>("pointsField");
    QTRY_VERIFY(pointsField->isVisible());
    pointsField->setFocus();
    QTRY_VERIFY(pointsField->hasFocus());
    const LoanPlan kept = w->plan();
    BoxAnswerer answerer;
    typeAndTab(QStringLiteral("150"));
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("The points must be from 0 to 100."));
    QVERIFY(w->plan() == kept);
    QCOMPARE(pointsField->text(), QString("0.000"));
}

QTEST_MAIN(TestScheduleFees)
#include "tst_schedulefees.moc"
