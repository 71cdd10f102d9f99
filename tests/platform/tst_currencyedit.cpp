// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field: what it shows with and without the focus, what typing and pasting leave,
// and when leaving it counts as an exit.

#include "platform/currencyedit.h"
#include "testwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using tarnwick::CurrencyEdit;

namespace {

// Watches the focus-out events a widget gets, with their reasons.
class FocusOutRecorder : public QObject {
public:
    QList<Qt::FocusReason> reasons;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            reasons.append(static_cast<QFocusEvent*>(event)->reason());
        // Returning false lets the event go on to the widget, so watching doesn't change how the
        // field behaves.
        return false;
    }
};

} // namespace

// QObject has to be the first base class for moc. The test functions are private slots because Qt
// Test finds and runs them through the meta-object.
class TestNumEdit : public QObject, private FieldWindow<CurrencyEdit> {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so no row sees
    // text, value or focus left by another.
    void init();
    void cleanup();

    void showsCurrencyUnfocusedPlainFocused_data();
    void showsCurrencyUnfocusedPlainFocused();
    void typedTextBecomesValue_data();
    void typedTextBecomesValue();
    void pastedTextIsFiltered();
    void programTextKeepsDigitsOnLeaving();
    void untouchedTextKeepsFullValue_data();
    void untouchedTextKeepsFullValue();
    void exitsOncePerFocusMove();
    void setValueIsNoExit();
    void deactivationTakesValueWithoutExit();
    void popupMenuIsNoExit();
    void followsRegionalSettings();
};

void TestNumEdit::init() {
    // On success the focus is in the plain line edit, so each test starts with the amount field
    // unfocused.
    QVERIFY(openFieldWindow());
}

void TestNumEdit::cleanup() {
    // The two fields are children of the window and are deleted with it. Their pointers are set
    // again by the next init.
    closeFieldWindow();
}

void TestNumEdit::showsCurrencyUnfocusedPlainFocused_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unfocused");
    QTest::addColumn<QString>("focused");
    // The literals need their decimal point: Qt Test checks each cell against the column's type,
    // and an int is not accepted for a double.
    QTest::newRow("loan at start") << 100000.0 << "$100,000.00"
                                   << "100000";
    QTest::newRow("payment at start") << 786.7 << "$786.70"
                                      << "786.7";
    QTest::newRow("zero") << 0.0 << "$0.00"
                          << "0";
    // 0.125 is exact in binary and therefore a true tie. Rounding half to even would show $0.12.
    QTest::newRow("cents round half up") << 0.125 << "$0.13"
                                         << "0.125";
    QTest::newRow("millions grouped") << 1234567.891 << "$1,234,567.89"
                                      << "1234567.891";
    QTest::newRow("negative in brackets") << -2000.0 << "($2,000.00)"
                                          << "-2000";
}

void TestNumEdit::showsCurrencyUnfocusedPlainFocused() {
    QFETCH(double, value);
    QFETCH(QString, unfocused);
    QFETCH(QString, focused);
    edit->setValue(value);
    QCOMPARE(edit->text(), unfocused);
    edit->setFocus();
    QCOMPARE(edit->text(), focused);
    other->setFocus();
    QCOMPARE(edit->text(), unfocused);
    // The value must survive the round trip through the shown text: 1234567.891 must not come back
    // as the 1234567.89 seen without focus.
    QCOMPARE(edit->value(), value);
}

void TestNumEdit::typedTextBecomesValue_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shownWhileTyping");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("plain") << "250000"
                           << "250000" << 250000.0 << "$250,000.00";
    QTest::newRow("minus, comma and letter dropped") << "-1,234.5x"
                                                     << "1234.5" << 1234.5 << "$1,234.50";
    QTest::newRow("second point dropped") << "12.3.4"
                                          << "12.34" << 12.34 << "$12.34";
    QTest::newRow("empty is zero") << ""
                                   << "" << 0.0 << "$0.00";
    QTest::newRow("lone point is zero") << "."
                                        << "." << 0.0 << "$0.00";
    QTest::newRow("trailing point") << "7."
                                    << "7." << 7.0 << "$7.00";
    QTest::newRow("leading point") << ".5"
                                   << ".5" << 0.5 << "$0.50";
    // The field takes twelve digits, so the final 3 has no effect and the text before it stays.
    QTest::newRow("thirteenth digit refused")
        << "1234567890123"
        << "123456789012" << 123456789012.0 << "$123,456,789,012.00";
    QTest::newRow("all digits kept, display rounds") << "99.999"
                                                     << "99.999" << 99.999 << "$100.00";
}

void TestNumEdit::typedTextBecomesValue() {
    QFETCH(QString, keys);
    QFETCH(QString, shownWhileTyping);
    QFETCH(double, value);
    QFETCH(QString, shownAfter);
    // No row results in 5, so the old value can be told from the new one both before and after the
    // field is left, even in the rows that end at zero.
    edit->setValue(5);
    typeInto(keys);
    QCOMPARE(edit->text(), shownWhileTyping);
    QCOMPARE(edit->value(), 5.0); // typing alone changes nothing
    // Tab moves the focus to the line edit below, and that is the moment the text is turned into
    // the value.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->value(), value);
    QCOMPARE(edit->text(), shownAfter);
}

void TestNumEdit::pastedTextIsFiltered() {
    QApplication::clipboard()->setText("-$1,234.5x");
    // Typing nothing still focuses the field and deletes its old text, so the result comes from
    // the paste alone.
    typeInto("");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("1234.5"));
    other->setFocus();
    QCOMPARE(edit->value(), 1234.5);
}

// A text set by the program while the field is edited ends the same way as a typed one.
void TestNumEdit::programTextKeepsDigitsOnLeaving() {
    edit->setFocus();
    // Filtering drops the minus, the comma, the second point and the letter, which leaves 1234.56.
    edit->setText("-1,234.5.6x");
    other->setFocus();
    QCOMPARE(edit->value(), 1234.56);
    QCOMPARE(edit->text(), QString("$1,234.56"));
}

void TestNumEdit::untouchedTextKeepsFullValue_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("more digits than shown") << 1234.56789012345678;
    // Reading the text back under the typing rules would damage this value: without its letter,
    // 1E15 becomes 115. The row for -42.5 would lose its minus likewise. A field left untouched
    // must therefore keep its stored value.
    QTest::newRow("scientific plain form") << 1e15; // shown as "1E15" while edited
    QTest::newRow("small scientific") << 0.00001;
    QTest::newRow("negative") << -42.5;
}

void TestNumEdit::untouchedTextKeepsFullValue() {
    QFETCH(double, value);
    edit->setValue(value);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->value(), value);
}

void TestNumEdit::exitsOncePerFocusMove() {
    QSignalSpy exited(edit, &CurrencyEdit::exited);
    // The spy counts from its creation, and entering the field adds nothing. Leaving is then tried
    // by key, by mouse and by program, each adding one.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(exited.count(), 1);

    QTest::keyClick(other, Qt::Key_Backtab);
    QVERIFY(edit->hasFocus());
    QCOMPARE(exited.count(), 1);
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(other->hasFocus());
    QCOMPARE(exited.count(), 2);

    edit->setFocus();
    other->setFocus();
    QCOMPARE(exited.count(), 3);
    other->setFocus(); // the field is not left twice
    QCOMPARE(exited.count(), 3);
}

void TestNumEdit::setValueIsNoExit() {
    QSignalSpy exited(edit, &CurrencyEdit::exited);
    edit->setValue(360);
    edit->setFocus();
    edit->setValue(720);
    // While focused, a value set by the program appears in the plain form, not as $720.00.
    QCOMPARE(edit->text(), QString("720"));
    QCOMPARE(exited.count(), 0);
}

// A message box or another program coming up front takes the typed value but is no exit;
// the focus moving on after the return is one.
void TestNumEdit::deactivationTakesValueWithoutExit() {
    QSignalSpy exited(edit, &CurrencyEdit::exited);
    typeInto("4321");
    // The box has no parent, so showing it makes another top-level window active and takes the
    // focus from the field without moving it to a sibling.
    QWidget box;
    box.resize(100, 50);
    QVERIFY(showActive(box));
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->value(), 4321.0);
    QCOMPARE(edit->text(), QString("$4,321.00"));
    QCOMPARE(exited.count(), 0);

    box.hide();
    QVERIFY(showActive(*window));
    // Qt gives the focus back to the widget that had it when the window becomes active again. This
    // may take some event processing, hence the waiting check.
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QString("4321"));
    other->setFocus();
    // The exit was put off, not lost: it is counted once the focus moves on inside the window.
    QCOMPARE(exited.count(), 1);
}

void TestNumEdit::popupMenuIsNoExit() {
    QSignalSpy exited(edit, &CurrencyEdit::exited);
    typeInto("55");
    FocusOutRecorder focusOuts;
    edit->installEventFilter(&focusOuts);
    QMenu menu(window);
    menu.addAction("Paste");
    // popup returns at once, where exec would block the test until the menu closed.
    menu.popup(edit->mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY(menu.isVisible());
    // Waiting for this event proves that the field really lost the focus to the menu. Without it,
    // the next check could pass before anything had happened.
    QTRY_VERIFY(focusOuts.reasons.contains(Qt::PopupFocusReason));
    // The text stays plain instead of turning into $55.00, so editing can go on after the menu
    // closes.
    QCOMPARE(edit->text(), QString("55"));
    menu.close();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QString("55"));
    QCOMPARE(exited.count(), 0);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(exited.count(), 1);
    QCOMPARE(edit->value(), 55.0);
}

void TestNumEdit::followsRegionalSettings() {
    tarnwick::RegionalSettings german;
    german.currencySymbol = "€";
    german.positiveCurrencyFormat = 3; // n $
    german.thousandSeparator = ".";
    german.decimalSeparator = ",";
    edit->setRegionalSettings(german);
    edit->setValue(1234.5);
    QCOMPARE(edit->text(), QString("1.234,50 €"));
    // The separators swap roles here: the point is dropped as grouping and the comma is kept as
    // the decimal sign, giving 987,65. Under the default settings the same keys would leave
    // 98.765.
    typeInto("98.7,65");
    QCOMPARE(edit->text(), QString("987,65"));
    other->setFocus();
    QCOMPARE(edit->value(), 987.65);
    QCOMPARE(edit->text(), QString("987,65 €"));
}

// Supplies a main function that creates the application object the widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestNumEdit)
#include "tst_currencyedit.moc"
