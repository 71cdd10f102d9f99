// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's compounding, driven as a user and an assistive tool drive it on the
// offscreen platform: picked by the mouse, the keys and an assistive tool, it recalculates the
// spread; a cell's schedule and the printed chart take it; and it is kept with the last values.
//
// The loan of the worked example: 500,000 at 5 % over 300 months, whose monthly payment is
// 2,908.02 compounded semi-annually and 2,922.95 compounded monthly. The other payments are
// worked out here in quadruple precision from the periodic rate of each compounding.

#include "app/application.h"
#include "app/mainwindow.h"
#include "boxanswerer.h"
#include "mainwindowfixture.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"
#include "reference.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace tarnwick;

namespace {

constexpr std::int32_t Months = 300;
constexpr double Loan = 500000;

// The monthly payment of the example loan at 5 % compounded c times a year (none: continuously),
// as the grid shows it: " $2,908.02".
QString paymentText(std::optional<int> c) {
    using reference::Quad;
    const Quad rate = Quad(5) / 100;
    const Quad j =
        c ? expm1q(Quad(*c) / 12 * log1pq(rate / *c)) : expm1q(rate / 12); // periodic rate
    const double payment = static_cast<double>(reference::payment(Months, Loan, j));
    return QStringLiteral(" $") + QLocale(QLocale::English).toString(payment, 'f', 2);
}

QList<QWidget*> scheduleWindows() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "tarnwick::ScheduleWindow") == 0 &&
            w->isVisible())
            found << w;
    return found;
}

} // namespace

class TestCompounding : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;

    QString settingsPath() const { return dir_.filePath(QStringLiteral("Tarnwk.ini")); }
    MainWindow& open() { return test::openMainWindow(w_, test::mainWindowOptions(dir_)); }
    template <class T> T* find(const char* name) const {
        T* child = w_->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no %s in the main window", name);
        return child;
    }
    QComboBox* choice() const { return find<QComboBox>("compoundingField"); }
    SpreadGrid* grid() const { return find<SpreadGrid>("spreadGrid"); }
    QString centre() const { return grid()->cell(4, 6); }
    // The example loan typed into the fields, each left with Tab.
    void enterTheExampleLoan() const {
        test::typeIntoField(find<QLineEdit>("loanField"), QStringLiteral("500000"));
        test::typeIntoField(find<QLineEdit>("termField"), QStringLiteral("300"));
        test::typeIntoField(find<QLineEdit>("rateField"), QStringLiteral("5"));
    }
    // A click on the list, then on the item in the list that drops down. The list takes no
    // click within a double-click's time of opening (a second click of a double-click on the
    // closed list would pick at once), so the item is clicked until the list closes.
    void pickByMouse(int item) const {
        QTest::mouseClick(choice(), Qt::LeftButton);
        QAbstractItemView* list = choice()->view();
        QTRY_VERIFY(list->isVisible());
        const QPoint at = list->visualRect(list->model()->index(item, 0)).center();
        QTRY_VERIFY(
            (QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at), !list->isVisible()));
    }
    QByteArray readSettings() const {
        QFile f(settingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    void writeSettings(const QByteArray& bytes) const {
        QFile f(settingsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        QFile::remove(settingsPath());
    }
    void cleanup() {
        w_.reset(); // and the schedule windows it owns
        QTRY_VERIFY(scheduleWindows().isEmpty());
    }

    // Every compounding in the list's order, by its caption; a click on each gives the
    // payment of its periodic rate.
    void eachPickByTheMouseRecalculates_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("payment");
        QTest::newRow("at each payment") << 0 << "With each payment"
                                         << " $2,922.95";
        QTest::newRow("monthly") << 1 << "Monthly"
                                 << " $2,922.95";
        QTest::newRow("semi-annually") << 2 << "Semi-annually"
                                       << " $2,908.02";
        QTest::newRow("quarterly") << 3 << "Quarterly" << paymentText(4);
        QTest::newRow("annually") << 4 << "Annually" << paymentText(1);
        QTest::newRow("daily") << 5 << "Daily" << paymentText(365);
        QTest::newRow("continuous") << 6 << "Continuous" << paymentText(std::nullopt);
    }
    void eachPickByTheMouseRecalculates() {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(QString, payment);
        open();
        QCOMPARE(choice()->count(), 7);
        QCOMPARE(choice()->currentText(), QStringLiteral("With each payment"));
        enterTheExampleLoan();
        QCOMPARE(centre(), QStringLiteral(" $2,922.95"));
        // From another item, so that the pick changes the list whichever item it is.
        pickByMouse(item == 2 ? 3 : 2);
        pickByMouse(item);
        QCOMPARE(choice()->currentText(), caption);
        QCOMPARE(centre(), payment);
        QCOMPARE(w_->hasSpread(), true);
    }

    // The worked example's payments by themselves, against a fault in the computation above.
    void theWorkedExampleAsPublished() {
        QCOMPARE(paymentText(2), QStringLiteral(" $2,908.02"));
        QCOMPARE(paymentText(12), QStringLiteral(" $2,922.95"));
    }

    // The arrow keys go through the list, each step recalculating; Alt and the caption's
    // underlined letter reach it from anywhere in the window.
    void picksByTheKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("payment");
        QTest::newRow("down to monthly") << QList<int>{Qt::Key_Down} << "Monthly"
                                         << " $2,922.95";
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "Semi-annually"
                                    << " $2,908.02";
        QTest::newRow("end") << QList<int>{Qt::Key_End} << "Continuous"
                             << paymentText(std::nullopt);
        QTest::newRow("end, up") << QList<int>{Qt::Key_End, Qt::Key_Up} << "Daily"
                                 << paymentText(365);
        QTest::newRow("down thrice, home")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home}
            << "With each payment"
            << " $2,922.95";
    }
    void picksByTheKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, caption);
        QFETCH(QString, payment);
        MainWindow& w = open();
        enterTheExampleLoan();
        QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), choice());
        for (int key : keys) {
            grid()->setCell(4, 6, QStringLiteral("stale"));
            QTest::keyClick(choice(), Qt::Key(key));
            QVERIFY(centre() != QStringLiteral("stale")); // each step recalculates
        }
        QCOMPARE(choice()->currentText(), caption);
        QCOMPARE(centre(), payment);
    }

    // The keyboard path: after the mode switch and before the grid, both ways.
    void tabReachesItBetweenTheModeSwitchAndTheGrid() {
        open();
        QAbstractButton* mode = find<RadioGroup>("modeGroup")->button(0);
        mode->setFocus(Qt::TabFocusReason);
        QTest::keyClick(mode, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), choice());
        QTest::keyClick(choice(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid()));
        QTest::keyClick(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), choice());
        // A mode picked by the keys rearranges the panel; the path stays.
        QTest::keyClick(choice(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* modeButton = QApplication::focusWidget();
        QCOMPARE(modeButton, mode);
        QTest::keyClick(modeButton, Qt::Key_Down); // the loans mode
        QCOMPARE(static_cast<int>(w_->mode()), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), choice());
    }

    // An assistive tool finds it by its name, reads the picked caption as its value, opens
    // the list by its action and reads the items there; the user picks with the keys.
    void anAssistiveToolReadsAndOpensIt() {
        open();
        enterTheExampleLoan();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(choice());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("With each payment"));
        // Where the desktop's bridge names a list by its label (as on Linux) the caption does;
        // elsewhere the list's own name.
        QStringList labels;
        for (const auto& [other, relation] : iface->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{"Compounding:"});
        QCOMPARE(choice()->accessibleName(), QStringLiteral("Compounding"));
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QAbstractItemView* list = choice()->view();
        QTRY_VERIFY(list->isVisible());
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list);
        QVERIFY(items);
        QStringList read;
        for (int i = 0; i < items->childCount(); ++i)
            if (items->child(i)->role() == QAccessible::ListItem ||
                items->child(i)->role() == QAccessible::Cell)
                read << items->child(i)->text(QAccessible::Name);
        QCOMPARE(read, (QStringList{"With each payment", "Monthly", "Semi-annually", "Quarterly",
                                    "Annually", "Daily", "Continuous"}));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Semi-annually"));
        QCOMPARE(centre(), QStringLiteral(" $2,908.02"));
    }

    // The caption names the list and gives its access key; the hint tells what it does.
    void captionAndHint() {
        open();
        auto* caption = find<QLabel>("compoundingLabel");
        QCOMPARE(caption->text(), QStringLiteral("Co&mpounding:"));
        QCOMPARE(caption->buddy(), choice());
        QVERIFY(caption->isVisible() && choice()->isVisible());
        // The mouse over the list shows its hint in the status bar, as over the fields.
        QTest::mouseMove(choice(), QPoint(20, 8));
        QTest::mouseMove(choice(), QPoint(30, 10));
        QTRY_COMPARE(find<QLabel>("statusLabel")->text(),
                     QStringLiteral(" Choose how often the interest is added to the balance"));
        // It stands clear of the exit button on the strip above the panel.
        QWidget* exit = find<QWidget>("exitButton");
        QVERIFY(choice()->mapTo(w_.get(), QPoint(choice()->width(), 0)).x() <=
                exit->mapTo(w_.get(), QPoint(0, 0)).x());
    }

    // A cell's schedule is compounded as its spread was: the centre's payment again, and the
    // schedule's own list shows the compounding; another cell's loan too.
    void aCellsScheduleTakesIt_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("loan");
        QTest::addColumn<QString>("payment");
        QTest::newRow("centre") << 4 << 6 << "$500,000.00"
                                << "$2,908.02";
        // 499,000 (row 5 at steps of 1,000), 5 % (column 4): the centre's payment x 0.998.
        QTest::newRow("a row up") << 4 << 5 << "$499,000.00"
                                  << "$2,902.21";
    }
    void aCellsScheduleTakesIt() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, loan);
        QFETCH(QString, payment);
        open();
        enterTheExampleLoan();
        pickByMouse(2);
        QCOMPARE(centre(), QStringLiteral(" $2,908.02"));
        const QRect cell = grid()->visualRect(grid()->model()->index(row, column));
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(scheduleWindows().size(), 1);
        QWidget* schedule = scheduleWindows().first();
        auto* scheduleChoice = schedule->findChild<QComboBox*>(QStringLiteral("compoundingField"));
        QVERIFY(scheduleChoice);
        QCOMPARE(scheduleChoice->currentText(), QStringLiteral("Semi-annually"));
        QCOMPARE(schedule->findChild<QLabel*>(QStringLiteral("loanValue"))->text(), loan);
        QCOMPARE(schedule->findChild<QLabel*>(QStringLiteral("paymentValue"))->text(), payment);
    }

    // The printed chart says how its rates are compounded; saved as a PDF from the preview.
    void thePrintedChartNamesIt() {
        open();
        enterTheExampleLoan();
        pickByMouse(2);
        QString pdf;
        bool pressed = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
                pdf = dir_.filePath(QStringLiteral("chart.pdf"));
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
            if (!modal || qstrcmp(modal->metaObject()->className(), "tarnwick::PreviewWindow") ||
                !modal->isVisible())
                return;
            if (!pdf.isEmpty() && QFile::exists(pdf)) {
                poll.stop();
                modal->close();
                return;
            }
            auto* save = modal->findChild<QToolButton*>(QStringLiteral("savePdfButton"));
            if (save && !pressed) {
                pressed = true;
                QTimer::singleShot(0, save, [save] { QTest::mouseClick(save, Qt::LeftButton); });
            }
        });
        poll.start(50);
        find<QAction>("printAction")->trigger();
        QVERIFY(!pdf.isEmpty() && QFile::exists(pdf));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(page.contains(QStringLiteral("Compounding: Semi-annually")), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("$2,908.02")), qPrintable(page));
    }

    // Kept from one run to the next: picked, closed, opened again.
    void keptWithTheLastValues() {
        {
            MainWindow& w = open();
            enterTheExampleLoan();
            pickByMouse(2);
            w.close();
        }
        QCOMPARE(readSettings(), QByteArray("[LastValues]\nLoan=500000\nInterest=5\nTerm=300\n"
                                            "Payment=786.7\nCompounding=semi-annually\n"));
        BoxAnswerer boxes;
        MainWindow& w = open();
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(choice()->currentText(), QStringLiteral("Semi-annually"));
        QCOMPARE(centre(), QStringLiteral(" $2,908.02")); // the first calculation took it
        // Back to each payment: the key stays, with that value.
        pickByMouse(0);
        QCOMPARE(centre(), QStringLiteral(" $2,922.95"));
        w.close();
        QCOMPARE(readSettings(), QByteArray("[LastValues]\nLoan=500000\nInterest=5\nTerm=300\n"
                                            "Payment=786.7\nCompounding=payment\n"));
    }

    // A settings file of an earlier version, or one whose value this version does not know:
    // interest at each payment, said nowhere; a file without the key is written as it was.
    void aFileWithoutItOrWithAnotherValue_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray old("[LastValues]\r\nLoan=500000\r\nInterest=5\r\nTerm=300\r\n"
                             "Payment=786.7\r\n");
        QTest::newRow("without the key") << old << old;
        QTest::newRow("unknown name")
            << QByteArray("[LastValues]\nLoan=500000\nInterest=5\nTerm=300\nPayment=786.7\n"
                          "Compounding=fortnightly\n")
            << QByteArray("[LastValues]\nLoan=500000\nInterest=5\nTerm=300\nPayment=786.7\n"
                          "Compounding=payment\n");
        QTest::newRow("empty")
            << QByteArray("[LastValues]\nCompounding=\nLoan=500000\nInterest=5\nTerm=300\n")
            << QByteArray("[LastValues]\nCompounding=payment\nLoan=500000\nInterest=5\nTerm=300\n"
                          "Payment=786.7\n");
    }
    void aFileWithoutItOrWithAnotherValue() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        writeSettings(file);
        BoxAnswerer boxes;
        MainWindow& w = open();
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(choice()->currentText(), QStringLiteral("With each payment"));
        QCOMPARE(centre(), QStringLiteral(" $2,922.95"));
        w.close();
        QCOMPARE(readSettings(), saved);
    }
};

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);
    TestCompounding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_compounding.moc"
