// The main window's controls, menus and their places. Sizes and places are pixels at 96 dpi;
// Qt scales them on other screens.

#include "app/mainwindow.h"
#include "calc/spread.h"
#include "platform/flatbutton.h"
#include "platform/decimaledit.h"
#include "platform/currencyedit.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace tarnwick {
namespace {

QFont pixelFont(const QStringList& families, int pixels) {
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    return f;
}

QStringList captions(const auto& steps) {
    QStringList list;
    for (const StepChoice& s : steps)
        list << QString::fromUtf8(s.caption);
    return list;
}

QLabel* label(const QString& text, QWidget* parent, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// Right-aligned captions whose right edge stays at x 46 whatever their text.
QLabel* rowLabel(const QString& text, QWidget* parent, int y) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(0, y, 46, 13);
    return l;
}

} // namespace

void MainWindow::buildToolbar() {
    Panel2 = new QFrame(centralWidget());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(0, 0, 612, 32);
    struct ToolButton {
        FlatButton** button;
        int x;
        const char* icon;
        const char* hint;
    };
    const ToolButton buttons[] = {
        {&btnPrint, 10, "print", " Print ..."},
        {&btnPrinterSetup, 42, "printer-setup", " Printer Setup ..."},
        {&btnDisclaim, 74, "disclaimer", " Disclaimer ..."},
        {&btnUpdate, 106, "update", " Check for Updates ..."},
        {&btnHelp, 138, "help", " Help ..."},
        {&btnExit, 579, "exit", " Exit"},
    };
    for (const ToolButton& s : buttons) {
        auto* b = new FlatButton(Panel2);
        b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(s.icon))));
        b->setHint(QString::fromUtf8(s.hint));
        b->move(s.x, 4);
        *s.button = b;
    }
}

void MainWindow::buildInputPanel() {
    Panel1 = new QFrame(centralWidget());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 32, 612, 97);

    Label1 = label(QStringLiteral("Loan Variables:"), Panel1, 50, 2);
    Label7 = label(QStringLiteral("Calculate:"), Panel1, 165, 2);
    lblLeft = label(QStringLiteral("Increment Loan Amounts By:"), Panel1, 284, 2);
    lblRight = label(QStringLiteral("Increment Interest Rates By:"), Panel1, 451, 2);
    lbl1 = rowLabel(QStringLiteral("Loan"), Panel1, 25);
    lbl2 = rowLabel(QStringLiteral("Months"), Panel1, 50);
    lbl3 = rowLabel(QStringLiteral("Rate"), Panel1, 75);

    const QFont fieldFont = pixelFont({QStringLiteral("MS Sans Serif"),
                                       QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
                                      11);
    edtLoan = new CurrencyEdit(Panel1);
    edtTerm = new DecimalEdit(Panel1);
    edtInterest = new DecimalEdit(Panel1);
    edtPayment = new CurrencyEdit(Panel1);
    edtTerm->setDecimals(0);
    edtInterest->setDecimals(3);
    edtTerm->setAlignment(Qt::AlignCenter);
    edtInterest->setAlignment(Qt::AlignCenter);
    struct Field {
        QLineEdit* edit;
        const char* name;
        const char* hint;
    };
    const Field fields[] = {
        {edtLoan, "edtLoan", " Enter the amount of the loan"},
        {edtTerm, "edtTerm", "Enter the term of the loan in months"},
        {edtInterest, "edtInterest", " Enter the interest rate"},
        {edtPayment, "edtPayment", " Enter the monthly payment amount"},
    };
    for (const Field& f : fields) {
        f.edit->setObjectName(QLatin1String(f.name));
        f.edit->setStatusTip(QString::fromUtf8(f.hint));
        f.edit->setFont(fieldFont);
        QPalette p = f.edit->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        f.edit->setPalette(p);
        f.edit->resize(105, 21);
    }
    for (CurrencyEdit* e : {edtLoan, edtPayment})
        e->setRegionalSettings(options_.regional);
    for (DecimalEdit* e : {edtTerm, edtInterest})
        e->setRegionalSettings(options_.regional);
    edtLoan->setValue(100000);
    edtTerm->setValue(360);
    edtInterest->setValue(8.75);
    edtPayment->setValue(786.7);

    rgCalculate = new RadioGroup({QStringLiteral("PMT (P && I)"), QStringLiteral("Loans"),
                                   QStringLiteral("Rates"), QStringLiteral("Term (months)")},
                                  1, Panel1);
    rgLoan = new RadioGroup(captions(LoanSteps), 3, Panel1);
    rgPayments = new RadioGroup(captions(PaymentSteps), 3, Panel1);
    rgInterest = new RadioGroup(captions(RateSteps), 3, Panel1);
    struct Group {
        RadioGroup* group;
        const char* name;
        int x, width;
        const char* hint;
        const char* accessible;
    };
    const Group groups[] = {
        {rgCalculate, "rgCalculate", 165, 102,
         " Click the radio button of the variable to be calculated and displayed in the grid.",
         "Calculate"},
        {rgLoan, "rgLoan", 284, 150,
         " Click the radio button of the loan amount increment to use for calculations",
         "Increment Loan Amounts By"},
        {rgPayments, "rgPayments", 284, 150,
         " Click the radio button of the payment increment to use for calculations",
         "Increment Payments By"},
        {rgInterest, "rgInterest", 451, 150,
         " Click the radio button of the interest rate increment to use for calculations",
         "Increment Interest Rates By"},
    };
    for (const Group& g : groups) {
        g.group->setObjectName(QLatin1String(g.name));
        g.group->setGeometry(g.x, 15, g.width, 78);
        g.group->setStatusTip(QString::fromUtf8(g.hint));
        g.group->setAccessibleName(QString::fromUtf8(g.accessible));
    }
    rgCalculate->setItemIndex(0);
    for (RadioGroup* g : {rgLoan, rgPayments, rgInterest})
        g->setItemIndex(DefaultStepIndex);
    rgPayments->hide();

    // The arrangement of the payment mode, with the start places of the groups (top 15).
    edtLoan->move(50, 21);
    edtTerm->move(50, 46);
    edtInterest->move(50, 71);
    edtPayment->hide();
    rowFields_[0] = edtLoan;
    rowFields_[1] = edtTerm;
    rowFields_[2] = edtInterest;
    rowFields_[3] = edtPayment;
    groups_[0] = rgLoan;
    groups_[1] = rgInterest;
    groups_[2] = rgPayments;
    edtLoan->setAccessibleName(lbl1->text());
    edtTerm->setAccessibleName(lbl2->text());
    edtInterest->setAccessibleName(lbl3->text());
    edtPayment->setAccessibleName(QStringLiteral("PMT"));
    applyTabOrder();
}

void MainWindow::buildGrid() {
    grdLS = new SpreadGrid(centralWidget());
    grdLS->setObjectName(QStringLiteral("grdLS"));
    grdLS->setGeometry(0, 129, 612, 256);
    grdLS->setAccessibleName(QStringLiteral("Spread"));
    grdLS->setSelectedCellColor(Qt::yellow);
    grdLS->setSelectedFontColor(Qt::red);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuFilePrintSetup = file->addAction(QStringLiteral("Prin&t Setup..."));
    mnuFilePrint = file->addAction(QStringLiteral("&Print"));
    file->addSeparator();
    mnuFileExit = file->addAction(QStringLiteral("E&xit"));

    QMenu* internet = bar->addMenu(QStringLiteral("&Internet"));
    QMenu* web = internet->addMenu(QStringLiteral("&Pellandor on the Web"));
    mnuInternetWebHome = web->addAction(QStringLiteral("&Home Page"));
    mnuInternetWebApplication = web->addAction(QStringLiteral("&Tarnwick Page"));
    mnuInternetWebFreeware = web->addAction(QStringLiteral("Pellandor' Freeware Page"));
    web->addSeparator();
    SuggestionBox1 = web->addAction(QStringLiteral("&Suggestion Box"));
    QMenu* email = internet->addMenu(QStringLiteral("Contact Pellandor by &Email"));
    SendSuggestions1 = email->addAction(QStringLiteral("&Send Suggestions"));
    ContactTechSupport1 = email->addAction(QStringLiteral("Contact &Tech Support"));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    Contents1 = help->addAction(QStringLiteral("&Contents"));
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
    Contents1->setShortcutContext(Qt::ApplicationShortcut);
    help->addSeparator();
    SearchforHelpOn1 = help->addAction(QStringLiteral("&Search for Help On..."));
    HowtoUseHelp1 = help->addAction(QStringLiteral("&How to Use Help"));
    help->addSeparator();
    QMenu* support = help->addMenu(QStringLiteral("Contact Tech Support by &Email"));
    SupportAddress1 = support->addAction(QStringLiteral("support@pellandor.example"));
    help->addSeparator();
    mnuHelpUpdate = help->addAction(QStringLiteral("Check for &Update ..."));
    help->addSeparator();
    About1 = help->addAction(QStringLiteral("&About..."));

    mnuPop = new QMenu(this);
    mnuPopPrint = mnuPop->addAction(QStringLiteral("&Print Preview"));
    mnuPopAbout = mnuPop->addAction(QStringLiteral("&About..."));
    mnuPop->addSeparator();
    mnuPopExit = mnuPop->addAction(QStringLiteral("E&xit"));
    for (QWidget* w : std::initializer_list<QWidget*>{this, Panel1, Panel2, rgCalculate, rgLoan,
                                                      rgPayments, rgInterest, grdLS}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { mnuPop->popup(w->mapToGlobal(at)); });
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    StatusBar1 = new QLabel(QStringLiteral(" Welcome to Pellandor Software's Tarnwick!"), bar);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFont(pixelFont({QStringLiteral("MS Sans Serif"),
                                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
                                  11));
    QPalette p = StatusBar1->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    StatusBar1->setPalette(p);
    bar->addWidget(StatusBar1, 1);
}

void MainWindow::placeRows(QWidget* top, QWidget* middle, QWidget* bottom, QWidget* hidden) {
    const int ys[3] = {21, 46, 71};
    QWidget* rows[3] = {top, middle, bottom};
    for (int i = 0; i < 3; ++i) {
        rows[i]->move(50, ys[i]);
        rows[i]->show();
        rowFields_[i] = rows[i];
    }
    hidden->hide();
    rowFields_[3] = hidden;
    applyTabOrder();
}

void MainWindow::placeGroups(RadioGroup* left, RadioGroup* right, RadioGroup* hidden) {
    left->move(284, 14);
    right->move(451, 14);
    left->show();
    right->show();
    hidden->hide();
    groups_[0] = left;
    groups_[1] = right;
    groups_[2] = hidden;
}

// Fields by row (top, middle, bottom, then the hidden one), then rgInterest, rgLoan,
// rgPayments and rgCalculate; the grid is not a tab stop.
void MainWindow::applyTabOrder() {
    QList<QWidget*> chain(std::begin(rowFields_), std::end(rowFields_));
    for (RadioGroup* g : {rgInterest, rgLoan, rgPayments, rgCalculate})
        for (int i = 0; i < g->count(); ++i)
            chain << g->button(i);
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

} // namespace tarnwick
