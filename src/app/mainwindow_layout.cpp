// The main window's controls and their places, and their arrangement for each mode. Sizes and
// places are pixels at 96 dpi; Qt scales them on other screens.

#include "app/mainwindow.h"
#include "app/messages.h"
#include "calc/spread.h"
#include "platform/currencyedit.h"
#include "platform/decimaledit.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QStatusBar>

namespace tarnwick {
namespace {

// The size is in pixels, not points, so the text keeps its proportion to the controls' fixed pixel
// places. Qt takes the first of the families that is installed.
QFont pixelFont(int pixels) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setPixelSize(pixels);
    return f;
}

// Any of the step tables fits, whatever its length. The captions keep the table's order, so item n
// of a radio group stands for step n of its table.
QStringList captions(const auto& steps) {
    QStringList list;
    for (const StepChoice& s : steps)
        list << QString::fromUtf8(s.caption);
    return list;
}

// No layout manages these labels, so adjustSize() has to give each one the room its text needs.
// The parent owns the label.
QLabel* label(const char* name, const QString& text, QWidget* parent, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QString stepCaption(Step s, bool colon) {
    return toQString(StepCaption(s)) + (colon ? QStringLiteral(":") : QString());
}

} // namespace

// The order matters: setFieldValue() and field() read the member pointers, so the fields are made
// before their defaults are written, and applyTabOrder() comes last because it walks the filled
// rows and all four groups.
void MainWindow::buildInputPanel() {
    inputPanel_ = new QFrame(centralWidget());
    inputPanel_->setObjectName(QStringLiteral("inputPanel"));
    inputPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel lies right below the 32 pixel toolbar and ends at 32 + 97 = 129, where buildGrid()
    // places the grid. A change of height here has to move the grid too.
    inputPanel_->setGeometry(0, 32, 612, 97);

    label("variablesLabel", QStringLiteral("Loan Variables:"), inputPanel_, 50, 2);
    label("calculateLabel", QStringLiteral("Calculate:"), inputPanel_, 165, 2);
    // The start-up captions carry a colon; the mode switch writes them without.
    leftStepLabel_ = label("leftStepLabel", stepCaption(Step::Loan, true), inputPanel_, 284, 2);
    rightStepLabel_ = label("rightStepLabel", stepCaption(Step::Rate, true), inputPanel_, 451, 2);
    const char* rowNames[3] = {"topRowLabel", "middleRowLabel", "bottomRowLabel"};
    for (int i = 0; i < 3; ++i) {
        // Right-aligned captions whose right edge stays at x 46 whatever their text.
        rowLabels_[i] = new QLabel(inputPanel_);
        rowLabels_[i]->setObjectName(QLatin1String(rowNames[i]));
        rowLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Caption and field share a centre line: in the top row the caption spans 25 to 38 and the
        // field 21 to 42, both centred at 31.5.
        rowLabels_[i]->setGeometry(0, 25 + 25 * i, 46, 13);
    }

    loanField_ = new CurrencyEdit(inputPanel_);
    termField_ = new DecimalEdit(inputPanel_);
    rateField_ = new DecimalEdit(inputPanel_);
    paymentField_ = new CurrencyEdit(inputPanel_);
    termField_->setDecimals(0);
    rateField_->setDecimals(3);
    for (DecimalEdit* e : {termField_, rateField_}) {
        e->setAlignment(Qt::AlignCenter);
        e->setRegionalSettings(options_.regional);
    }
    for (CurrencyEdit* e : {loanField_, paymentField_})
        e->setRegionalSettings(options_.regional);
    // Holds the edits by their common base class, so that one loop sets up both kinds.
    struct Field {
        QLineEdit* edit;
        const char* name;
        const char* hint;
    };
    const Field fields[] = {
        {loanField_, "loanField", " Enter the amount of the loan"},
        {termField_, "termField", "Enter the term of the loan in months"},
        {rateField_, "rateField", " Enter the interest rate"},
        {paymentField_, "paymentField", " Enter the monthly payment amount"},
    };
    for (const Field& f : fields) {
        f.edit->setObjectName(QLatin1String(f.name));
        f.edit->setStatusTip(QString::fromUtf8(f.hint));
        f.edit->setFont(pixelFont(11));
        // White and black are set for every colour group, so the fields look the same under a dark
        // desktop theme and when disabled.
        QPalette p = f.edit->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        f.edit->setPalette(p);
        // A field at x 50 thus ends at 155, ten pixels short of the mode group at 165.
        f.edit->resize(105, 21);
    }
    // The field that starts hidden gets its default as well, since arrange() moves and shows
    // fields but writes no values.
    for (Variable v : {Variable::Loan, Variable::Term, Variable::Interest, Variable::Payment})
        setFieldValue(v, InputValue(DefaultInputs, v));

    QStringList modeCaptions;
    // The item index is used as the number of a CalcMode further down, so AllModes has to list the
    // modes in the order of their enumerators.
    for (CalcMode m : AllModes)
        modeCaptions << toQString(ModeInfoFor(m)->caption);
    modeGroup_ = new RadioGroup(modeCaptions, 1, inputPanel_);
    loanStepGroup_ = new RadioGroup(captions(LoanSteps), 3, inputPanel_);
    paymentStepGroup_ = new RadioGroup(captions(PaymentSteps), 3, inputPanel_);
    rateStepGroup_ = new RadioGroup(captions(RateSteps), 3, inputPanel_);
    struct Group {
        RadioGroup* group;
        const char* name;
        int x, width;
        const char* hint;
        QString accessible;
    };
    // The loan and payment groups have the same place, so one of the two must be hidden at any
    // time.
    const Group groups[] = {
        {modeGroup_, "modeGroup", 165, 102,
         " Click the radio button of the variable to be calculated and displayed in the grid.",
         QStringLiteral("Calculate")},
        {loanStepGroup_, "loanStepGroup", 284, 150,
         " Click the radio button of the loan amount increment to use for calculations",
         stepCaption(Step::Loan, false)},
        {paymentStepGroup_, "paymentStepGroup", 284, 150,
         " Click the radio button of the payment increment to use for calculations",
         stepCaption(Step::Payment, false)},
        {rateStepGroup_, "rateStepGroup", 451, 150,
         " Click the radio button of the interest rate increment to use for calculations",
         stepCaption(Step::Rate, false)},
    };
    for (const Group& g : groups) {
        g.group->setObjectName(QLatin1String(g.name));
        g.group->setGeometry(g.x, 15, g.width, 78);
        g.group->setStatusTip(QString::fromUtf8(g.hint));
        g.group->setAccessibleName(g.accessible);
    }
    modeGroup_->setItemIndex(static_cast<int>(CalcMode::Payment));
    for (RadioGroup* g : {loanStepGroup_, paymentStepGroup_, rateStepGroup_})
        g->setItemIndex(DefaultStepIndex);
    paymentStepGroup_->hide();

    // The rows of the payment mode; the groups keep their start places (top 15).
    const ModeInfo& start = *ModeInfoFor(CalcMode::Payment);
    // Sets the rows as arrange() does. Calling arrange() instead would also move the groups to top
    // 14, drop the colons from the step captions and take the focus.
    for (int i = 0; i < 4; ++i) {
        rowFields_[i] = field(start.fieldRows[i]);
        rowFields_[i]->setAccessibleName(toQString(VariableCaption(start.fieldRows[i])));
        if (i < 3) {
            rowFields_[i]->move(50, 21 + 25 * i);
            rowLabels_[i]->setText(rowFields_[i]->accessibleName());
        }
    }
    rowFields_[3]->hide();
    applyTabOrder();
}

void MainWindow::buildGrid() {
    spreadGrid_ = new SpreadGrid(centralWidget());
    spreadGrid_->setObjectName(QStringLiteral("spreadGrid"));
    spreadGrid_->setGeometry(0, 129, 612, 256);
    spreadGrid_->setAccessibleName(QStringLiteral("Spread"));
    spreadGrid_->setSelectedCellColor(Qt::yellow);
    spreadGrid_->setSelectedFontColor(Qt::red);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    statusLabel_ = new QLabel(QStringLiteral(" Welcome to Pellandor Software's Tarnwick!"), bar);
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    statusLabel_->setFont(pixelFont(11));
    QPalette p = statusLabel_->palette();
    // The colour is read from the theme once, here; a later change of theme does not reach the
    // label.
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    statusLabel_->setPalette(p);
    // The stretch of 1 gives the label the bar's free width. As an ordinary item it is hidden
    // while the bar shows a temporary message.
    bar->addWidget(statusLabel_, 1);
}

// The entry rows and step groups of a mode. Every field of the three rows shows at x 50, the
// fourth hides and keeps its value; the two groups show one pixel above their start place.
void MainWindow::arrange(const ModeInfo& mode) {
    // The mode's four fieldRows must name four different variables: a field left out would stay
    // visible at its old place, over the one moved there.
    for (int i = 0; i < 4; ++i) {
        QWidget* f = field(mode.fieldRows[i]);
        rowFields_[i] = f;
        // The last field has no row and no caption label, so it leaves the loop before rowLabels_
        // is indexed with 3.
        if (i == 3) {
            f->hide();
            break;
        }
        f->move(50, 21 + 25 * i);
        f->show();
        rowLabels_[i]->setText(toQString(VariableCaption(mode.fieldRows[i])));
        f->setAccessibleName(rowLabels_[i]->text());
    }
    // Needs the rowFields_ just stored; called earlier, it would chain the fields in the previous
    // mode's order.
    applyTabOrder();
    // A group can change sides between modes, so both are moved each time. The third entry must
    // differ from these two, as it is hidden after they are shown.
    RadioGroup* left = stepGroup(mode.stepGroups[0]);
    RadioGroup* right = stepGroup(mode.stepGroups[1]);
    left->move(284, 14);
    right->move(451, 14);
    left->show();
    right->show();
    stepGroup(mode.stepGroups[2])->hide();
    leftStepLabel_->setText(stepCaption(mode.stepGroups[0], false));
    rightStepLabel_->setText(stepCaption(mode.stepGroups[1], false));
    // The labels keep the width of their previous caption until resized, and a longer one would be
    // cut off.
    leftStepLabel_->adjustSize();
    rightStepLabel_->adjustSize();
    // When the field with the focus is hidden, Qt hands the focus on along the tab chain; this
    // puts it in a known field after each switch.
    field(mode.topField())->setFocus(Qt::OtherFocusReason);
}

// Fields by row (top, middle, bottom, then the hidden one), then the rate, loan and payment
// step groups and the mode switch; the grid is not a tab stop.
void MainWindow::applyTabOrder() {
    // Hidden fields and groups are chained too. Qt skips them while they are hidden.
    QList<QWidget*> chain(std::begin(rowFields_), std::end(rowFields_));
    for (RadioGroup* g : {rateStepGroup_, loanStepGroup_, paymentStepGroup_, modeGroup_})
        for (int i = 0; i < g->count(); ++i)
            chain << g->button(i);
    // The pairs are linked from front to back, since each call places its second widget right
    // after its first; another order would break links already made.
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

// The table must follow the numbering of Variable, as the value is used as an index without a
// check. A new variable needs its entry here and a case in fieldValue() and setFieldValue().
QLineEdit* MainWindow::field(Variable v) const {
    QLineEdit* const fields[4] = {loanField_, rateField_, termField_, paymentField_};
    return fields[static_cast<int>(v)];
}

// Payment leaves the switch for the last return, so that every path returns a value. Without a
// default label, the compiler can warn about an enumerator that has no case.
double MainWindow::fieldValue(Variable v) const {
    switch (v) {
    case Variable::Loan:
        return loanField_->value();
    case Variable::Interest:
        return rateField_->value();
    case Variable::Term:
        return termField_->value();
    case Variable::Payment:
        break;
    }
    return paymentField_->value();
}

// Each conditional picks between two fields of one type, which is why the currency fields and the
// decimal fields have separate branches.
void MainWindow::setFieldValue(Variable v, double value) {
    if (v == Variable::Loan || v == Variable::Payment)
        (v == Variable::Loan ? loanField_ : paymentField_)->setValue(value);
    else
        (v == Variable::Term ? termField_ : rateField_)->setValue(value);
}

// Indexed by the number of the Step: loan, rate, payment. This is neither the order on screen nor
// the tab order.
RadioGroup* MainWindow::stepGroup(Step s) const {
    RadioGroup* const groups[3] = {loanStepGroup_, rateStepGroup_, paymentStepGroup_};
    return groups[static_cast<int>(s)];
}

} // namespace tarnwick
