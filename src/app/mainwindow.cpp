#include "app/mainwindow.h"

#include "app/application.h"
#include "app/lastvalues.h"
#include "app/messages.h"
#include "app/samplegrid.h"
#include "calc/errors.h"
#include "platform/flatbutton.h"
#include "platform/decimaledit.h"
#include "platform/currencyedit.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QStatusTipEvent>

namespace tarnwick {

MainWindow::MainWindow(const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), options_(options) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarnwick 1.6.08"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tarnwick.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    setFont(font);

    auto* client = new QWidget(this);
    client->setFixedSize(612, 385);
    setCentralWidget(client);
    buildToolbar();
    buildInputPanel();
    buildGrid();
    buildMenus();
    buildStatusBar();
    layout()->setSizeConstraint(QLayout::SetFixedSize); // a single fixed border
    connectHandlers();
    FormCreate();
}

MainWindow::~MainWindow() {
    if (auto* app = qobject_cast<TarnwickApplication*>(QCoreApplication::instance()))
        app->setExceptionHandler(nullptr);
}

template <class Sender, class Signal, class Handler>
void MainWindow::on(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this,
            [this, sender, handler] { guarded(sender, [&] { (this->*handler)(sender); }); });
}

void MainWindow::connectHandlers() {
    for (CurrencyEdit* e : {edtLoan, edtPayment})
        on(e, &CurrencyEdit::exited, &MainWindow::CalcLoanSpreadGrid);
    for (DecimalEdit* e : {edtTerm, edtInterest})
        on(e, &DecimalEdit::exited, &MainWindow::CalcLoanSpreadGrid);
    for (RadioGroup* g : {rgLoan, rgInterest, rgPayments})
        on(g, &RadioGroup::picked, &MainWindow::CalcLoanSpreadGrid);
    on(rgCalculate, &RadioGroup::picked, &MainWindow::rgCalculateClick);
    on(grdLS, &SpreadGrid::clicked, &MainWindow::CalcLoanSpreadGrid);
    connect(grdLS, &SpreadGrid::mouseMoved, this, [this] { grdLSMouseMove(); });

    on(btnExit, &QAbstractButton::clicked, &MainWindow::mnuFileExitClick);
    on(mnuFileExit, &QAction::triggered, &MainWindow::mnuFileExitClick);
    on(mnuPopExit, &QAction::triggered, &MainWindow::mnuFileExitClick);
    // Printing, printer setup, the information windows, help, web links and the update
    // center are wired by their own windows as they are added.

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            ApplicationActivate();
    });
}

// The program as a whole is active again: its active window comes to the front.
void MainWindow::ApplicationActivate() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (w)
        w->raise();
}

// Shows a failure report; calculations that field exits would start meanwhile are skipped,
// since the report recalculates once its box is closed.
void MainWindow::reportFailure(const char* message) {
    const bool was = reportingFailure_;
    reportingFailure_ = true;
    ShowInformation(this, QString::fromUtf8(message));
    reportingFailure_ = was;
}

void MainWindow::FormCreate() {
    CalcMode = 0;
    Inputs = SpreadInputs{};
    try {
        // A failure here has no program handler yet: the platform's error box reports it, the
        // fields keep their start values and start-up goes on.
        ReadLastValues(options_.settingsPath, options_.regional, Inputs);
        edtLoan->setValue(Inputs.Loan);
        edtInterest->setValue(Inputs.Interest);
        edtTerm->setValue(Inputs.Term);
        edtPayment->setValue(Inputs.Payment);
    } catch (...) {
        TarnwickApplication::reportException(this, std::current_exception());
    }
    DisallowPrinting(this);
    MarkCentre(*grdLS);
    if (auto* app = qobject_cast<TarnwickApplication*>(QCoreApplication::instance())) {
        app->setExceptionHandler(
            [this](QObject* sender, const std::exception& e) { AppOnException(sender, e); });
        app->setHintPause(500);
    }
    guarded(this, [&] { CalcLoanSpreadGrid(this); });
}

void MainWindow::CalcLoanSpreadGrid(QObject* sender) {
    if (reportingFailure_)
        return;
    CalcMode = rgCalculate->itemIndex();
    const int mode = CalcMode;
    Inputs.Loan = edtLoan->value();
    Inputs.Interest = edtInterest->value();
    Inputs.Term = edtTerm->value();
    Inputs.Payment = edtPayment->value();
    if (mode < ModePayment || mode > ModeTerm)
        return;
    // Each calculation works from what it read itself: one that runs inside the message box
    // below may change Inputs meanwhile.
    const SpreadInputs inputs = Inputs;
    std::int32_t term = 0;
    if (mode != ModeTerm)
        term = TermMonths(inputs.Term, options_.regional);
    if (mode == ModePayment && term == 0) {
        term = 360;
        edtTerm->setValue(360);
        ShowInformation(this, QString::fromUtf8(ZeroTermMessage));
    }
    // Only the step choices of the mode's two axes are read.
    const bool loanAxis = mode != ModeLoan, rateAxis = mode <= ModeLoan;
    const bool paymentAxis = mode != ModePayment;
    const double loanStep = loanAxis ? LoanSteps[rgLoan->itemIndex()].value : 0;
    const double rateStep = rateAxis ? RateSteps[rgInterest->itemIndex()].value : 0;
    const double paymentStep = paymentAxis ? PaymentSteps[rgPayments->itemIndex()].value : 0;
    BuildSpreadTable(mode, inputs, term, loanStep, rateStep, paymentStep, options_.regional,
                     [this](const SpreadCell& cell) {
                         grdLS->setCell(cell.column, cell.row, QString::fromStdString(cell.text));
                     });
    MarkCentre(*grdLS);
    AllowPrinting(sender);
}

void MainWindow::CleanGrid() {
    tarnwick::CleanGrid(*grdLS, CalcMode);
}

void MainWindow::rgCalculateClick(QObject* sender) {
    struct Arrangement {
        QWidget *top, *middle, *bottom, *hidden;
        const char *caption1, *caption2, *caption3;
        RadioGroup *left, *right, *hiddenGroup;
        const char *leftCaption, *rightCaption;
    };
    const Arrangement arrangements[4] = {
        {edtLoan, edtTerm, edtInterest, edtPayment, "Loan", "Months", "Rate", rgLoan, rgInterest,
         rgPayments, "Increment Loan Amounts By", "Increment Interest Rates By"},
        {edtPayment, edtTerm, edtInterest, edtLoan, "PMT", "Months", "Rate", rgPayments, rgInterest,
         rgLoan, "Increment Payments By", "Increment Interest Rates By"},
        {edtLoan, edtTerm, edtPayment, edtInterest, "Loan", "Months", "PMT", rgLoan, rgPayments,
         rgInterest, "Increment Loan Amounts By", "Increment Payments By"},
        {edtLoan, edtInterest, edtPayment, edtTerm, "Loan", "Rate", "PMT", rgLoan, rgPayments,
         rgInterest, "Increment Loan Amounts By", "Increment Payments By"},
    };
    const int item = rgCalculate->itemIndex();
    if (item >= 0 && item < 4) {
        const Arrangement& a = arrangements[item];
        CalcMode = item;
        placeRows(a.top, a.middle, a.bottom, a.hidden);
        QLabel* labels[3] = {lbl1, lbl2, lbl3};
        const char* texts[3] = {a.caption1, a.caption2, a.caption3};
        QWidget* rows[3] = {a.top, a.middle, a.bottom};
        for (int i = 0; i < 3; ++i) {
            labels[i]->setText(QString::fromUtf8(texts[i]));
            rows[i]->setAccessibleName(labels[i]->text());
        }
        placeGroups(a.left, a.right, a.hiddenGroup);
        lblLeft->setText(QString::fromUtf8(a.leftCaption));
        lblRight->setText(QString::fromUtf8(a.rightCaption));
        lblLeft->adjustSize();
        lblRight->adjustSize();
        a.top->setFocus(Qt::OtherFocusReason);
    }
    CleanGrid();
    CalcLoanSpreadGrid(sender);
}

QWidget* MainWindow::topField() const {
    return CalcMode == ModeLoan ? static_cast<QWidget*>(edtPayment) : edtLoan;
}

void MainWindow::FormActivate() {
    topField()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::AllowPrinting(QObject*) {
    btnPrint->setEnabled(true);
    mnuFilePrint->setEnabled(true);
    mnuPopPrint->setEnabled(true);
}

void MainWindow::DisallowPrinting(QObject*) {
    btnPrint->setEnabled(false);
    mnuFilePrint->setEnabled(false);
    mnuPopPrint->setEnabled(false);
}

void MainWindow::AppOnHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    StatusBar1->setText(bar >= 0 ? hint.mid(bar + 1) : hint);
}

void MainWindow::grdLSMouseMove() {
    static const char* const hints[4] = {
        " Grid is displaying Payment Amounts", " Grid is displaying Loan Amounts",
        " Grid is displaying Interest Rates", " Grid is displaying Term in Months"};
    if (CalcMode < 0 || CalcMode > 3)
        return;
    const QString hint = QString::fromUtf8(hints[CalcMode]);
    // The grid shows a changed hint at once, since the mouse is already over it.
    if (grdLS->hint() != hint)
        grdLS->setHint(hint);
}

void MainWindow::AppOnException(QObject* sender, const std::exception& error) {
    if (handlerDepth_ > 2)
        return; // a report that keeps failing is not reported forever
    ++handlerDepth_;
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depth{handlerDepth_};

    if (dynamic_cast<const MathError*>(&error)) {
        reportFailure(MathErrorMessage);
        switch (rgCalculate->itemIndex()) {
        case ModePayment:
            edtLoan->setValue(100000);
            edtInterest->setValue(8.75);
            edtTerm->setValue(360);
            edtLoan->setFocus(Qt::OtherFocusReason);
            break;
        case ModeLoan:
            edtPayment->setValue(786.7);
            edtInterest->setValue(8.75);
            edtTerm->setValue(360);
            edtPayment->setFocus(Qt::OtherFocusReason);
            break;
        case ModeRate:
            edtTerm->setValue(360);
            edtLoan->setValue(100000);
            edtPayment->setValue(786.7);
            edtLoan->setFocus(Qt::OtherFocusReason);
            break;
        case ModeTerm:
            edtInterest->setValue(8.75);
            edtLoan->setValue(100000);
            edtPayment->setValue(786.7);
            edtLoan->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
        }
        CleanGrid();
        guarded(sender, [&] { CalcLoanSpreadGrid(sender); });
    } else {
        reportFailure(UnidentifiedErrorMessage);
    }
    DisallowPrinting(sender);
}

void MainWindow::SaveValuesAtExit() {
    WriteLastValues(options_.settingsPath, options_.regional, Inputs);
}

void MainWindow::FormClose() {
    // The help viewer is asked to quit here once help is wired.
    SaveValuesAtExit();
}

void MainWindow::mnuFileExitClick(QObject*) {
    close();
}

bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        // The application's hint handler: the status bar follows the hint under the mouse.
        AppOnHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        // Only activation within the program: the first showing and the return from one of
        // its own windows or message boxes, not a switch back from another program.
        if (!activatedBefore_ || lostToOwnWindow_)
            guarded(this, [&] { FormActivate(); });
        activatedBefore_ = true;
        lostToOwnWindow_ = false;
    } else {
        QWidget* now = QApplication::activeWindow();
        lostToOwnWindow_ = now != nullptr && now != this;
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // A settings file that cannot be written is reported, and the program ends all the same.
    guarded(this, [&] { FormClose(); });
    e->accept();
}

} // namespace tarnwick
