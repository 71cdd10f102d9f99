// The main window driven as a user drives it, on the offscreen platform.

#include "app/application.h"
#include "platform/radiogroup.h"
#include "app/mainwindow.h"
#include "boxanswerer.h"
#include "platform/flatbutton.h"
#include "platform/decimaledit.h"
#include "platform/currencyedit.h"
#include "platform/spreadgrid.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarnwick;

namespace {

const QString MathErrorText =
    QStringLiteral("Valid results cannot be calculated using\nthe variables you have entered.\n\n"
                   "Please try again with reasonable values.");
const QString UnidentifiedText = QStringLiteral("An unidentified error has occurred.");

QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;

    QString settingsPath() const { return dir_.filePath(QStringLiteral("Tarnwk.ini")); }

    MainWindow& open() {
        MainWindowOptions o;
        o.appPath = dir_.path() + QLatin1Char('/');
        o.settingsPath = settingsPath();
        o.regional = RegionalSettings::UnitedStates();
        w_ = std::make_unique<MainWindow>(o);
        w_->show();
        if (!QTest::qWaitForWindowActive(w_.get()))
            qWarning("main window did not become active");
        return *w_;
    }

    // Leaves a field the way a user does: Tab to the next control.
    static void typeAndLeave(QLineEdit* field, const QString& text) {
        QVERIFY(QTest::qWaitForWindowActive(field->window()));
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    static void pick(RadioGroup* group, int item) {
        QAbstractButton* b = group->button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    static void clickCell(SpreadGrid* grid, int col, int row) {
        const QRect r = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

    static bool printingEnabled(const MainWindow& w) {
        const bool b = w.btnPrint->isEnabled();
        if (b != w.mnuFilePrint->isEnabled() || b != w.mnuPopPrint->isEnabled())
            qWarning("print commands disagree");
        return b && w.mnuFilePrint->isEnabled() && w.mnuPopPrint->isEnabled();
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        QFile::remove(settingsPath());
    }
    void cleanup() { w_.reset(); }

    void startsWithDefaultsAndTheDefaultTable() {
        MainWindow& w = open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Tarnwick 1.6.08"));
        QCOMPARE(w.edtLoan->value(), 100000.0);
        QCOMPARE(w.edtTerm->text(), QStringLiteral("360"));
        QCOMPARE(w.edtInterest->text(), QStringLiteral("8.750"));
        QCOMPARE(w.edtPayment->value(), 786.7);
        QCOMPARE(w.grdLS->cell(0, 0), QStringLiteral(" Loan / Rate"));
        QCOMPARE(w.grdLS->cell(4, 6), QStringLiteral(" $786.70"));
        QCOMPARE(w.grdLS->cell(1, 11), QStringLiteral(" $716.29"));
        QVERIFY(printingEnabled(w));
        QCOMPARE(w.StatusBar1->text(),
                 QStringLiteral(" Welcome to Pellandor Software's Tarnwick!"));
        QCOMPARE(w.centralWidget()->size(), QSize(612, 385));
        for (RadioGroup* g : {w.rgLoan, w.rgInterest, w.rgPayments})
            QCOMPARE(g->itemIndex(), 3);
        QCOMPARE(w.rgLoan->pos(), QPoint(284, 15));
        QCOMPARE(QApplication::focusWidget(), w.edtLoan);
    }

    void modeArrangement_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("rows"); // object names: top, middle, bottom, hidden
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("groups"); // left, right, hidden
        QTest::addColumn<QStringList>("groupCaptions");
        QTest::addColumn<QString>("corner");
        QTest::newRow("payment") << 0
                                 << QStringList{"edtLoan", "edtTerm", "edtInterest", "edtPayment"}
                                 << QStringList{"Loan", "Months", "Rate"}
                                 << QStringList{"rgLoan", "rgInterest", "rgPayments"}
                                 << QStringList{"Increment Loan Amounts By",
                                                "Increment Interest Rates By"}
                                 << " Loan / Rate";
        QTest::newRow("loan") << 1 << QStringList{"edtPayment", "edtTerm", "edtInterest", "edtLoan"}
                              << QStringList{"PMT", "Months", "Rate"}
                              << QStringList{"rgPayments", "rgInterest", "rgLoan"}
                              << QStringList{"Increment Payments By", "Increment Interest Rates By"}
                              << " Pmt / Rate";
        QTest::newRow("rate") << 2 << QStringList{"edtLoan", "edtTerm", "edtPayment", "edtInterest"}
                              << QStringList{"Loan", "Months", "PMT"}
                              << QStringList{"rgLoan", "rgPayments", "rgInterest"}
                              << QStringList{"Increment Loan Amounts By", "Increment Payments By"}
                              << " Loan / Pmt";
        QTest::newRow("term") << 3 << QStringList{"edtLoan", "edtInterest", "edtPayment", "edtTerm"}
                              << QStringList{"Loan", "Rate", "PMT"}
                              << QStringList{"rgLoan", "rgPayments", "rgInterest"}
                              << QStringList{"Increment Loan Amounts By", "Increment Payments By"}
                              << " Loan / Pmt";
    }

    void modeArrangement() {
        QFETCH(int, mode);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, groupCaptions);
        QFETCH(QString, corner);
        MainWindow& w = open();
        pick(w.rgCalculate, (mode + 1) % 4); // arrive from another mode
        pick(w.rgCalculate, mode);
        QCOMPARE(w.CalcMode, mode);
        const int ys[3] = {21, 46, 71};
        for (int i = 0; i < 3; ++i) {
            auto* field = w.Panel1->findChild<QLineEdit*>(rows[i]);
            QVERIFY(field->isVisible());
            QCOMPARE(field->pos(), QPoint(50, ys[i]));
            QCOMPARE(field->accessibleName(), captions[i]);
        }
        QVERIFY(!w.Panel1->findChild<QLineEdit*>(rows[3])->isVisible());
        QCOMPARE(w.lbl1->text(), captions[0]);
        QCOMPARE(w.lbl2->text(), captions[1]);
        QCOMPARE(w.lbl3->text(), captions[2]);
        // Right-aligned: the captions end at x 46 whatever their length.
        QCOMPARE(w.lbl1->geometry().right() + 1, 46);
        QCOMPARE(w.Panel1->findChild<RadioGroup*>(groups[0])->pos(), QPoint(284, 14));
        QCOMPARE(w.Panel1->findChild<RadioGroup*>(groups[1])->pos(), QPoint(451, 14));
        QVERIFY(w.Panel1->findChild<RadioGroup*>(groups[0])->isVisible());
        QVERIFY(w.Panel1->findChild<RadioGroup*>(groups[1])->isVisible());
        QVERIFY(!w.Panel1->findChild<RadioGroup*>(groups[2])->isVisible());
        QCOMPARE(w.lblLeft->text(), groupCaptions[0]);
        QCOMPARE(w.lblRight->text(), groupCaptions[1]);
        QCOMPARE(QApplication::focusWidget()->objectName(), rows[0]);
        QCOMPARE(w.grdLS->cell(0, 0), corner);
        QVERIFY(!w.grdLS->cell(4, 6).isEmpty());
        QVERIFY(printingEnabled(w));
    }

    void tabOrderFollowsTheRows() {
        MainWindow& w = open();
        pick(w.rgCalculate, 2);
        QCOMPARE(QApplication::focusWidget(), w.edtLoan);
        // rgInterest is hidden in this mode; a group is entered at its picked item.
        const QList<QWidget*> expected = {w.edtTerm, w.edtPayment, w.rgLoan->button(3),
                                          w.rgPayments->button(3), w.rgCalculate->button(2)};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            QVERIFY2(f == next, qPrintable(QStringLiteral("%1 %2 in %3")
                                               .arg(f->objectName(), f->property("text").toString(),
                                                    f->parentWidget()->objectName())));
        }
    }

    void leavingAFieldRecalculatesTypingDoesNot() {
        MainWindow& w = open();
        w.edtLoan->setFocus(Qt::MouseFocusReason);
        w.edtLoan->selectAll();
        QTest::keyClicks(w.edtLoan, QStringLiteral("90000"));
        QCOMPARE(w.grdLS->cell(0, 6), QStringLiteral(" $100,000"));
        QTest::keyClick(w.edtLoan, Qt::Key_Tab);
        QCOMPARE(w.grdLS->cell(0, 6), QStringLiteral(" $90,000"));
        QCOMPARE(w.Inputs.Loan, 90000.0);
        // Leaving again without a change still recalculates.
        w.grdLS->setCell(3, 3, QStringLiteral("stale"));
        w.edtTerm->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w.edtTerm, Qt::Key_Tab);
        QVERIFY(w.grdLS->cell(3, 3) != QStringLiteral("stale"));
    }

    void stepPicksRecalculate() {
        MainWindow& w = open();
        pick(w.rgLoan, 8);     // 5000
        pick(w.rgInterest, 0); // 1/8
        QCOMPARE(w.grdLS->cell(0, 1), QStringLiteral(" $75,000"));
        QCOMPARE(w.grdLS->cell(1, 0), QStringLiteral("  8.375%"));
    }

    void gridClickRecalculatesAndReturnsToTheCentre() {
        MainWindow& w = open();
        clickCell(w.grdLS, 3, 3); // the grid takes the focus: leaving the loan field recalculates
        w.grdLS->setCell(2, 2, QStringLiteral("stale"));
        clickCell(w.grdLS, 0, 3); // an axis cell starts nothing
        QCOMPARE(w.grdLS->cell(2, 2), QStringLiteral("stale"));
        clickCell(w.grdLS, 2, 2);
        QCOMPARE(w.grdLS->cell(2, 2), QStringLiteral(" $687.76")); // $96,000 at 7.75 %
        QCOMPARE(w.grdLS->selectedCol(), 4);
        QCOMPARE(w.grdLS->selectedRow(), 6);
        QCOMPARE(w.grdLS->colorCol(4), QColor(Qt::yellow));
        QCOMPARE(w.grdLS->colorRow(6), QColor(Qt::yellow));
    }

    void theYellowCrossOnScreen() {
        MainWindow& w = open();
        w.edtLoan->setFocus(); // the grid does not hold the focus
        const QImage shot = w.grdLS->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        auto colourAt = [&](int col, int row) {
            const QRect r = w.grdLS->visualRect(w.grdLS->model()->index(row, col));
            const QPoint p = w.grdLS->viewport()->mapTo(w.grdLS, r.topLeft() + QPoint(3, 3));
            return shot.pixelColor(p * dpr);
        };
        QCOMPARE(colourAt(4, 2), QColor(Qt::yellow));
        QCOMPARE(colourAt(2, 6), QColor(Qt::yellow));
        QCOMPARE(colourAt(4, 6), QColor(Qt::yellow)); // the selected cell
        QVERIFY(colourAt(2, 2) != QColor(Qt::yellow));
        QVERIFY(colourAt(4, 0) != QColor(Qt::yellow)); // axis cells keep the fixed colour
    }

    void gridHintFollowsTheMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("hint");
        QTest::newRow("payment") << 0 << " Grid is displaying Payment Amounts";
        QTest::newRow("loan") << 1 << " Grid is displaying Loan Amounts";
        QTest::newRow("rate") << 2 << " Grid is displaying Interest Rates";
        QTest::newRow("term") << 3 << " Grid is displaying Term in Months";
    }

    void gridHintFollowsTheMode() {
        QFETCH(int, mode);
        QFETCH(QString, hint);
        MainWindow& w = open();
        pick(w.rgCalculate, mode);
        QTest::mouseMove(w.grdLS->viewport(), QPoint(100, 100));
        QTest::mouseMove(w.grdLS->viewport(), QPoint(110, 105));
        QTRY_COMPARE(w.grdLS->hint(), hint);
        QTRY_COMPARE(w.StatusBar1->text(), hint);
    }

    void statusBarShowsTheLongPartOfAHint() {
        MainWindow& w = open();
        QStatusTipEvent tip(QStringLiteral("short|long part"));
        QCoreApplication::sendEvent(w.edtLoan, &tip);
        QCOMPARE(w.StatusBar1->text(), QStringLiteral("long part"));
        QStatusTipEvent plain(QStringLiteral(" Enter the interest rate"));
        QCoreApplication::sendEvent(w.edtInterest, &plain);
        QCOMPARE(w.StatusBar1->text(), QStringLiteral(" Enter the interest rate"));
        QStatusTipEvent none{QString()};
        QCoreApplication::sendEvent(w.Label1, &none);
        QCOMPARE(w.StatusBar1->text(), QString());
    }

    void printCommandsThroughSuccessAndFailures() {
        MainWindow& w = open();
        BoxAnswerer boxes;
        QVERIFY(printingEnabled(w));
        typeAndLeave(w.edtInterest, QString()); // not a number
        QTRY_COMPARE(boxes.texts(), QStringList{UnidentifiedText});
        QCOMPARE(boxes.boxes[0].title, QStringLiteral("Information"));
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Information);
        QVERIFY(!printingEnabled(w));
        // Mend the rate without entering the field, then leave another one.
        w.edtInterest->setText(QStringLiteral("7.5"));
        typeAndLeave(w.edtLoan, QStringLiteral("100000"));
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(printingEnabled(w));
        typeAndLeave(w.edtInterest, QStringLiteral("-1300")); // no rate of -1300 % exists
        QTRY_COMPARE(boxes.texts().size(), 2);
        QCOMPARE(boxes.texts()[1], MathErrorText);
        QVERIFY(!printingEnabled(w)); // even though the grid was recalculated
        QCOMPARE(w.grdLS->cell(4, 6), QStringLiteral(" $786.70"));
        typeAndLeave(w.edtLoan, QStringLiteral("100000"));
        QVERIFY(printingEnabled(w));
    }

    void mathErrorResetsTheModesFields_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("field"); // the entry that makes the formula fail
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("untouched"); // the field the mode does not read
        QTest::addColumn<QString>("focus");
        QTest::newRow("payment") << 0 << "edtInterest"
                                 << "-1300"
                                 << "edtPayment"
                                 << "edtLoan";
        QTest::newRow("loan") << 1 << "edtInterest"
                              << "1000000"
                              << "edtLoan"
                              << "edtPayment";
        QTest::newRow("rate") << 2 << "edtLoan"
                              << "3000"
                              << "edtInterest"
                              << "edtLoan";
        QTest::newRow("term") << 3 << "edtPayment"
                              << "225"
                              << "edtTerm"
                              << "edtLoan";
    }

    void mathErrorResetsTheModesFields() {
        QFETCH(int, mode);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, untouched);
        QFETCH(QString, focus);
        MainWindow& w = open();
        BoxAnswerer boxes;
        // Give every field a value other than its default first.
        typeAndLeave(w.edtLoan, QStringLiteral("50000"));
        typeAndLeave(w.edtTerm, QStringLiteral("240"));
        typeAndLeave(w.edtInterest, QStringLiteral("6"));
        pick(w.rgCalculate, 1);
        typeAndLeave(w.edtPayment, QStringLiteral("500"));
        pick(w.rgCalculate, mode);
        QCOMPARE(boxes.boxes.size(), 0);
        auto* failing = w.Panel1->findChild<QLineEdit*>(field);
        const QString before = w.Panel1->findChild<QLineEdit*>(untouched)->text();
        typeAndLeave(failing, text);
        QTRY_COMPARE(boxes.texts(), QStringList{MathErrorText});

        struct Expect {
            QLineEdit* edit;
            double value;
        };
        for (const Expect& e : {Expect{w.edtLoan, 100000}, Expect{w.edtTerm, 360},
                                Expect{w.edtInterest, 8.75}, Expect{w.edtPayment, 786.7}}) {
            if (e.edit->objectName() == untouched)
                continue;
            const double value = e.edit == w.edtLoan      ? w.edtLoan->value()
                                 : e.edit == w.edtPayment ? w.edtPayment->value()
                                 : e.edit == w.edtTerm    ? w.edtTerm->value()
                                                          : w.edtInterest->value();
            QCOMPARE(value, e.value);
        }
        QCOMPARE(w.Panel1->findChild<QLineEdit*>(untouched)->text(), before);
        QVERIFY(w.Panel1->findChild<QLineEdit*>(untouched)->text() != QString());
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(!w.grdLS->cell(4, 6).isEmpty()); // recalculated, not left as the sample
        QVERIFY(!printingEnabled(w));
        QCOMPARE(boxes.boxes.size(), 1); // reported once
    }

    // The window may get the activation back while the report is still open; the field that
    // then loses the focus must not report the same failure a second time.
    void aFieldLeftDuringTheReportIsNotReportedAgain() {
        MainWindow& w = open();
        BoxAnswerer boxes;
        boxes.whileOpen = [&] { emit w.edtTerm->exited(); };
        typeAndLeave(w.edtInterest, QStringLiteral("-1300"));
        QTRY_COMPARE(boxes.texts(), QStringList{MathErrorText});
        QTest::qWait(50);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(w.grdLS->cell(4, 6), QStringLiteral(" $786.70"));
    }

    void termModeMathErrorGivesTheDefaultTermSpread() {
        MainWindow& w = open();
        BoxAnswerer boxes;
        pick(w.rgCalculate, 3);
        pick(w.rgPayments, 3);
        typeAndLeave(w.edtPayment, QStringLiteral("225"));
        QTRY_COMPARE(boxes.texts(), QStringList{MathErrorText});
        QCOMPARE(w.grdLS->cell(4, 6), QStringLiteral(" 360.00"));
        QCOMPARE(w.grdLS->cell(5, 6), QStringLiteral(" 257.68"));
        QCOMPARE(w.edtTerm->text(), QStringLiteral("360"));
    }

    void otherErrorsChangeNothing() {
        MainWindow& w = open();
        BoxAnswerer boxes;
        pick(w.rgCalculate, 2); // rates: the sample shows if the recalculation stops at once
        w.edtTerm->setFocus(Qt::MouseFocusReason);
        w.edtTerm->setText(QStringLiteral("-"));
        pick(w.rgCalculate, 2);
        QTRY_VERIFY(boxes.texts().contains(UnidentifiedText));
        QCOMPARE(w.edtTerm->text(), QStringLiteral("-"));
        QCOMPARE(w.grdLS->cell(0, 0), QStringLiteral(" Loan / Pmt"));
        QCOMPARE(w.grdLS->cell(0, 1), QStringLiteral(" $95,000"));
        QCOMPARE(w.grdLS->cell(1, 0), QStringLiteral("$650.00"));
        QCOMPARE(w.grdLS->cell(4, 6), QString());
        QVERIFY(!printingEnabled(w));
    }

    void zeroTermIsReplacedBy360Once() {
        MainWindow& w = open();
        BoxAnswerer boxes;
        typeAndLeave(w.edtTerm, QStringLiteral("0"));
        QTRY_COMPARE(boxes.texts(),
                     QStringList{QStringLiteral("The number of months must be greater than 0.")});
        QCOMPARE(w.edtTerm->text(), QStringLiteral("360"));
        QCOMPARE(w.grdLS->cell(4, 6), QStringLiteral(" $786.70"));
        QVERIFY(printingEnabled(w));
        QTest::qWait(50);
        QCOMPARE(boxes.boxes.size(), 1);
    }

    void hiddenFieldKeepsItsValue() {
        MainWindow& w = open();
        typeAndLeave(w.edtLoan, QStringLiteral("120000"));
        pick(w.rgCalculate, 1);
        QVERIFY(!w.edtLoan->isVisible());
        pick(w.rgCalculate, 0);
        QCOMPARE(w.edtLoan->value(), 120000.0);
        QCOMPARE(w.grdLS->cell(0, 6), QStringLiteral(" $120,000"));
        QCOMPARE(w.lblLeft->text(), QStringLiteral("Increment Loan Amounts By")); // no colon
    }

    void keyboardReachesTheCommands() {
        MainWindow& w = open();
        QCOMPARE(w.Contents1->shortcut(), QKeySequence(Qt::Key_F1));
        for (FlatButton* b :
             {w.btnPrint, w.btnPrinterSetup, w.btnDisclaim, w.btnUpdate, w.btnHelp, w.btnExit})
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w.btnPrint->accessibleName(), QStringLiteral("Print"));
        QCOMPARE(w.btnUpdate->accessibleName(), QStringLiteral("Check for Updates"));
        QCOMPARE(w.btnExit->accessibleName(), QStringLiteral("Exit"));
        QVERIFY(w.grdLS->focusPolicy() != Qt::TabFocus &&
                w.grdLS->focusPolicy() != Qt::StrongFocus);
        // The radio groups are picked by arrow keys too.
        w.rgLoan->button(3)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.rgLoan->button(3), Qt::Key_Down);
        QCOMPARE(w.rgLoan->itemIndex(), 4);
        QCOMPARE(w.grdLS->cell(0, 1), QStringLiteral(" $90,000"));
    }

    void settingsRoundTripKeepsOtherLines() {
        writeFile(settingsPath(), "; Tarnwick\r\n[Window]\r\nLeft=10\r\n\r\n[lastvalues]\r\n"
                                  "LOAN=250000\r\nInterest = 6.5\r\nTerm=180\r\nPayment=1500\r\n"
                                  "Extra=keep me\r\n");
        {
            MainWindow& w = open();
            QCOMPARE(w.edtLoan->value(), 250000.0);
            QCOMPARE(w.edtInterest->text(), QStringLiteral("6.500"));
            QCOMPARE(w.edtTerm->text(), QStringLiteral("180"));
            QCOMPARE(w.edtPayment->value(), 1500.0);
            typeAndLeave(w.edtLoan, QStringLiteral("123456.5"));
            // Typed but never left: the last calculation's value is what is written.
            w.edtTerm->setFocus(Qt::MouseFocusReason);
            w.edtTerm->setText(QStringLiteral("999"));
            QTest::mouseClick(w.btnExit, Qt::LeftButton);
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(readFile(settingsPath()),
                 QStringLiteral("; Tarnwick\r\n[Window]\r\nLeft=10\r\n\r\n[lastvalues]\r\n"
                                "LOAN=123456.5\r\nInterest=6.5\r\nTerm=180\r\nPayment=1500\r\n"
                                "Extra=keep me\r\n"));
    }

    void closingWithoutAFileCreatesIt() {
        MainWindow& w = open();
        w.close();
        QCOMPARE(
            readFile(settingsPath()),
            QStringLiteral("[LastValues]\nLoan=100000\nInterest=8.75\nTerm=360\nPayment=786.7\n"));
    }

    void unreadableSettingsAreReportedAndStartUpGoesOn_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("garbage") << QByteArray("[LastValues]\nLoan=100000\nInterest=abc\n")
                                 << "'abc' is not a valid floating point value.";
        QTest::newRow("empty value")
            << QByteArray("[LastValues]\nLoan=\n") << "'' is not a valid floating point value.";
        QTest::newRow("comma") << QByteArray("[LastValues]\nTerm=1,5\n")
                               << "'1,5' is not a valid floating point value.";
    }

    void unreadableSettingsAreReportedAndStartUpGoesOn() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        writeFile(settingsPath(), contents);
        BoxAnswerer boxes;
        MainWindow& w = open();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].text, message);
        QCOMPARE(boxes.boxes[0].title, QStringLiteral("Tarnwick"));
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Critical);
        // The fields keep their start values and the first calculation ran.
        QCOMPARE(w.edtLoan->value(), 100000.0);
        QCOMPARE(w.edtInterest->text(), QStringLiteral("8.750"));
        QCOMPARE(w.grdLS->cell(4, 6), QStringLiteral(" $786.70"));
        QVERIFY(printingEnabled(w));
    }

    void garbageLinesAreIgnored() {
        QByteArray contents("\x01\xff\xfe binary\n[LastValues]\n");
        contents += "Note=" + QByteArray(5000, 'x') + "\n";
        contents += "Loan=75000\n\x00\x9c\n";
        writeFile(settingsPath(), contents);
        BoxAnswerer boxes;
        MainWindow& w = open();
        QCOMPARE(boxes.boxes.size(), 0);
        QCOMPARE(w.edtLoan->value(), 75000.0);
        QCOMPARE(w.grdLS->cell(0, 6), QStringLiteral(" $75,000"));
    }

    void failedWriteIsReportedAndTheWindowClosesAnyway() {
        // A settings path under a regular file cannot be written, not even by root.
        writeFile(dir_.filePath(QStringLiteral("blocker")), "file");
        MainWindowOptions o;
        o.appPath = dir_.path() + QLatin1Char('/');
        o.settingsPath = dir_.filePath(QStringLiteral("blocker/Tarnwk.ini"));
        o.regional = RegionalSettings::UnitedStates();
        BoxAnswerer boxes;
        w_ = std::make_unique<MainWindow>(o);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->close();
        QCOMPARE(boxes.texts(), QStringList{UnidentifiedText});
        QVERIFY(!w_->isVisible());
    }
};

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
