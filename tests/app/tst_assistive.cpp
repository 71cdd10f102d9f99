// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as an assistive tool drives and reads it: a step picked by the Toggle action
// (the one action Qt gives a radio button) recalculates as a click does, and the status line is
// read by its text.

#include "app/application.h"
#include "app/mainwindow.h"
#include "mainwindowfixture.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarnwick;

class TestAssistive : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;

    QList<QUrl> opened_; // what the window would hand to the desktop

    MainWindow& open() { return test::openMainWindow(w_, test::mainWindowOptions(dir_, &opened_)); }
    SpreadGrid* grid() const { return w_->findChild<SpreadGrid*>(QStringLiteral("spreadGrid")); }

private slots:
    void cleanup() { w_.reset(); }

    // The grid's axes after a new step, worked by hand from the defaults (loan 100,000 at
    // 8.75 % over 360 months): the loan steps are the rows, the rate steps the columns.
    void stepPickedByAnAssistiveTool_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        const QString toggle = QAccessibleActionInterface::toggleAction();
        // "2500": rows 100,000 - 5 x 2,500 = 87,500 at the top.
        QTest::newRow("loan 2500 toggled")
            << "loanStepGroup" << 5 << toggle << 0 << 1 << " $87,500";
        QTest::newRow("rate 1 % toggled") << "rateStepGroup" << 7 << toggle << 1 << 0 << "  5.75%";
        QTest::newRow("rate 1/8 toggled") << "rateStepGroup" << 0 << toggle << 1 << 0 << "  8.375%";
    }

    void stepPickedByAnAssistiveTool() {
        QFETCH(QString, group);
        QFETCH(int, item);
        QFETCH(QString, action);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        open();
        auto* steps = w_->findChild<RadioGroup*>(group);
        QVERIFY(steps);
        QVERIFY(grid()->cell(column, row) != text);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(steps->button(item));
        QVERIFY(iface && iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(action));
        iface->actionInterface()->doAction(action);
        QTRY_VERIFY(steps->button(item)->isChecked());
        QTRY_COMPARE(grid()->cell(column, row), text);
    }

    // The status line shows a value (the hint under the mouse): a screen reader reads its text.
    void statusLineIsReadByItsText() {
        open();
        auto* status = w_->findChild<QLabel*>(QStringLiteral("statusLabel"));
        QVERIFY(status);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(status);
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral(" Welcome to Pellandor Software's Tarnwick!"));
    }
};

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);
    TestAssistive test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_assistive.moc"
