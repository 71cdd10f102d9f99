// SPDX-License-Identifier: GPL-3.0-or-later
// The rate and term field: its rendering, reading its text back, what typing may leave in
// it, and when leaving it counts as an exit.

#include "calc/errors.h"
#include "platform/decimaledit.h"
#include "testwindow.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using tarnwick::ConversionError;
using tarnwick::DecimalEdit;

// Drives a DecimalEdit with key, mouse and focus events and checks three things: the text it
// shows, the number value() reads from that text, and how often exited arrives. Qt Test calls init
// and cleanup around each data row, so a row starts with a newly opened window and nothing carries
// over from the one before. A test with a _data partner fetches its columns by name, so names and
// types must agree in both. Decimals are set before the value or the typing they apply to, and
// spies are created before the action they count.
class TestFnpNumericEdit : public QObject, private FieldWindow<DecimalEdit> {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setValueRenders_data();
    void setValueRenders();
    void typedTextIsReadAndRerendered_data();
    void typedTextIsReadAndRerendered();
    void readingANonNumberFails_data();
    void readingANonNumberFails();
    void exitsOncePerFocusMove();
    void deactivationRerendersWithoutExit();
    void followsRegionalSettings();
};

void TestFnpNumericEdit::init() {
    // A failure here makes Qt Test skip the test function, so no test runs on a window that did
    // not open.
    QVERIFY(openFieldWindow());
}

void TestFnpNumericEdit::cleanup() {
    closeFieldWindow();
}

void TestFnpNumericEdit::setValueRenders_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("rate at start") << 3 << 8.75 << "8.750";
    QTest::newRow("term at start") << 0 << 360.0 << "360";
    QTest::newRow("rate rounded") << 3 << 8.750218 << "8.750";
    // 359.5 is exact in binary, so this is a true tie between 359 and 360, not a value already off
    // by a rounding error.
    QTest::newRow("term rounded half up") << 0 << 359.5 << "360";
    QTest::newRow("negative rate") << 3 << -1.25 << "-1.250";
    // The rounded value is zero and must lose its sign: "-0.000" is what plain formatting of the
    // negative number would give.
    QTest::newRow("tiny negative is zero") << 3 << -0.0001 << "0.000";
}

void TestFnpNumericEdit::setValueRenders() {
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);
    QSignalSpy exited(edit, &DecimalEdit::exited);
    edit->setDecimals(decimals);
    edit->setValue(value);
    QCOMPARE(edit->text(), text);
    // Rendering a value set by the program is not an exit, even though the text changes.
    QCOMPARE(exited.count(), 0);
}

void TestFnpNumericEdit::typedTextIsReadAndRerendered_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("keys");
    // The text left in the field while it still has the focus; shownAfter is the text once Tab has
    // left it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("rate") << 3 << "8.5"
                          << "8.5" << 8.5 << "8.500";
    QTest::newRow("rate rounded to its decimals") << 3 << "7.12345"
                                                  << "7.12345" << 7.12345 << "7.123";
    QTest::newRow("negative rate") << 3 << "-2.25"
                                   << "-2.25" << -2.25 << "-2.250";
    // Only the offending key is dropped and typing goes on: the 3 after the refused point still
    // lands, giving 1.23.
    QTest::newRow("second point refused") << 3 << "1.2.3"
                                          << "1.23" << 1.23 << "1.230";
    QTest::newRow("letters refused") << 3 << "a7b"
                                     << "7" << 7.0 << "7.000";
    QTest::newRow("minus only in front") << 0 << "3-6"
                                         << "36" << 36.0 << "36";
    // With no decimals the point is refused but the digit after it is not, so 36.5 turns into 365
    // and is neither cut to 36 nor rounded to 37.
    QTest::newRow("term takes no point") << 0 << "36.5"
                                         << "365" << 365.0 << "365";
    // Fifteen characters are the limit. The 15 digits lie below 2^53, so the double holds them
    // exactly and the comparison has no rounding to allow for.
    QTest::newRow("sixteenth character refused")
        << 0 << "1234567890123456"
        << "123456789012345" << 123456789012345.0 << "123456789012345";
}

void TestFnpNumericEdit::typedTextIsReadAndRerendered() {
    QFETCH(int, decimals);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shownAfter);
    edit->setDecimals(decimals);
    // Gives the field an old text; the expected texts show no trace of it, so the typed keys must
    // replace it and not be added to it.
    edit->setValue(1);
    typeInto(keys);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(edit->value(), value); // read from the text, before leaving too
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), shownAfter);
    // Leaving also rounds what is read: 7.12345 before Tab has become 7.123 after it, because the
    // value comes from the text.
    QCOMPARE(edit->value(), shownAfter.toDouble());
}

void TestFnpNumericEdit::readingANonNumberFails_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "'' is not a valid floating point value";
    QTest::newRow("lone minus") << "-"
                                << "'-' is not a valid floating point value";
    QTest::newRow("lone point") << "."
                                << "'.' is not a valid floating point value";
}

void TestFnpNumericEdit::readingANonNumberFails() {
    QFETCH(QString, keys);
    QFETCH(QString, message);
    QSignalSpy exited(edit, &DecimalEdit::exited);
    edit->setDecimals(3);
    // A valid text stands here first, so the empty row shows that clearing the field does not
    // bring 8.750 back.
    edit->setValue(8.75);
    typeInto(keys);
    QCOMPARE(edit->text(), keys); // such texts may stand
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), keys); // and are not re-rendered
    // An unreadable text does not hold back the signal, so a receiver of exited must expect
    // value() to throw.
    QCOMPARE(exited.count(), 1);
    try {
        edit->value();
        // Reached only when value() returns normally; a ConversionError goes to the handler below,
        // where both the message and the bare text are compared.
        QFAIL("reading did not fail");
    } catch (const ConversionError& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
        QCOMPARE(QString::fromStdString(error.text()), keys);
    }
}

// The count runs on through three ways of leaving: Tab, a click on the other field and a focus
// change by the program. Each must add exactly one.
void TestFnpNumericEdit::exitsOncePerFocusMove() {
    QSignalSpy exited(edit, &DecimalEdit::exited);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(exited.count(), 1);
    edit->setFocus();
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(exited.count(), 2);
    edit->setFocus();
    other->setFocus();
    QCOMPARE(exited.count(), 3);
}

void TestFnpNumericEdit::deactivationRerendersWithoutExit() {
    QSignalSpy exited(edit, &DecimalEdit::exited);
    edit->setDecimals(3);
    typeInto("9.5");
    QWidget box;
    box.resize(100, 50);
    // Activating a second window takes the focus from the field without moving it inside its own
    // window. The text is rendered as on leaving, 9.5 to 9.500, but no exit is counted.
    QVERIFY(showActive(box));
    QCOMPARE(edit->text(), QString("9.500"));
    QCOMPARE(exited.count(), 0);
    box.hide();
    QVERIFY(showActive(*window));
    // The focus comes back through the event loop after activation, so this waits; moving on too
    // early would leave no focus to lose in the next step.
    QTRY_VERIFY(edit->hasFocus());
    other->setFocus();
    QCOMPARE(exited.count(), 1);
}

void TestFnpNumericEdit::followsRegionalSettings() {
    tarnwick::RegionalSettings german;
    german.decimalSeparator = ",";
    german.thousandSeparator = ".";
    edit->setRegionalSettings(german);
    edit->setDecimals(3);
    edit->setValue(8.75);
    QCOMPARE(edit->text(), QString("8,750"));
    // The point is the grouping character here and is refused while typing, whereas the comma is
    // taken as the decimal separator: 6.2,5 leaves 62,5, read as 62.5.
    typeInto("6.2,5");
    QCOMPARE(edit->text(), QString("62,5"));
    QCOMPARE(edit->value(), 62.5);
}

QTEST_MAIN(TestFnpNumericEdit)
#include "tst_decimaledit.moc"
