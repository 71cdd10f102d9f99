// SPDX-License-Identifier: GPL-3.0-or-later
// The flat toolbar button: clicking it leaves the focus where it was, and a screen reader
// hears its hint without the blanks and the ellipsis.

#include "platform/currencyedit.h"
#include "platform/flatbutton.h"
#include "testwindow.h"

#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using tarnwick::FlatButton;

// Checks a FlatButton as a mouse user, a screen reader and a QAction see it. One test puts it in a
// window below a currency field and clicks it, to show that the field keeps the focus; the others
// need no window and ask the button's accessible interface for its name. The hint is kept
// unaltered as tool tip and status tip, and only the accessible name is trimmed from it.
class TestFlatButton : public QObject {
    Q_OBJECT

private slots:
    void clickLeavesFocusInField();
    void accessibleNameFromHint_data();
    void accessibleNameFromHint();
    void commandKeepsTheHint();
};

void TestFlatButton::clickLeavesFocusInField() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new tarnwick::CurrencyEdit(&window);
    auto* button = new FlatButton(&window);
    layout->addWidget(field);
    layout->addWidget(button);
    QVERIFY(showActive(window));
    field->setFocus();
    QTest::keyClicks(field, "12");

    // The spies start after the focus and typing steps, so they count only what the mouse click
    // causes.
    QSignalSpy clicked(button, &FlatButton::clicked);
    QSignalSpy exited(field, &tarnwick::CurrencyEdit::exited);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(field->hasFocus());
    // Were the button to take the focus, the field would report an exit in the middle of an edit.
    QCOMPARE(exited.count(), 0);
    // The layout would otherwise be free to stretch the button to the window's width, so this
    // shows that its size is fixed.
    QCOMPARE(button->size(), QSize(24, 24));
}

void TestFlatButton::accessibleNameFromHint_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("name");
    QTest::newRow("print") << " Print ..."
                           << "Print";
    QTest::newRow("two words") << " Printer Setup ..."
                               << "Printer Setup";
    QTest::newRow("no ellipsis") << " Exit"
                                 << "Exit";
    QTest::newRow("ellipsis without blank") << "Help..."
                                            << "Help";
    QTest::newRow("ellipsis character") << " Help \u2026"
                                        << "Help";
    // Only the dots at the end go; the one in v1.6 and the blank between the words stay.
    QTest::newRow("dots inside stay") << " Check v1.6 ..."
                                      << "Check v1.6";
}

void TestFlatButton::accessibleNameFromHint() {
    QFETCH(QString, hint);
    QFETCH(QString, name);
    FlatButton button;
    button.setHint(hint);
    QCOMPARE(button.toolTip(), hint);
    QCOMPARE(button.statusTip(), hint);
    // Qt keeps this interface in its own cache, so the test must not delete it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), name);
}

// The button runs its command and follows its state, but shows its own hint, not the
// action's menu text, also after the action changes.
void TestFlatButton::commandKeepsTheHint() {
    QAction print(QStringLiteral("&Print"));
    FlatButton button;
    button.setCommand(&print, QStringLiteral(" Print ..."));
    QSignalSpy triggered(&print, &QAction::triggered);
    button.click();
    QCOMPARE(triggered.count(), 1);
    // Changing the enabled state makes the action emit changed(), the moment at which a button
    // bound to it refreshes itself. The hint is compared after two such changes, so a refresh that
    // copied "&Print" would show.
    print.setEnabled(false);
    QVERIFY(!button.isEnabled());
    print.setEnabled(true);
    QVERIFY(button.isEnabled());
    QCOMPARE(button.toolTip(), QStringLiteral(" Print ..."));
    QCOMPARE(button.statusTip(), QStringLiteral(" Print ..."));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&button);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Print"));
}

QTEST_MAIN(TestFlatButton)
#include "tst_flatbutton.moc"
