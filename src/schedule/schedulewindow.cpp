// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/schedulewindow.h"

#include "platform/currencyedit.h"
#include "schedule/feesgroup.h"
#include "schedule/schedulechart.h"
#include "schedule/schedulemodel.h"
#include "schedule/scheduletexts.h"
#include "schedule/scheduleyearmodel.h"
#include "schedule/valuelabels.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnwick {

using namespace scheduletexts;

namespace {

// Assistive tools see the window as a window, announced by its title, not as a plain pane.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    // Null leaves objects of other classes to Qt's remaining factories and its own defaults.
    if (className != QLatin1String(ScheduleWindow::staticMetaObject.className()))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

ScheduleWindow::ScheduleWindow(const LoanPlan& plan, const RegionalSettings& rs, QWidget* parent)
    : QWidget(parent, Qt::Window), rs_(rs) {
    LoanPlan dated = plan;
    if (!dated.firstPayment)
        dated.firstPayment = FirstOfNextMonth(toScheduleDate(QDate::currentDate()));
    build(dated);

    static const bool factoryInstalled = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(factoryInstalled)
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("scheduleWindow"));
    savedPlan_ = dated;
    // The terms of the schedule as it opens, worked out once for the fields, the values and
    // the title.
    const std::vector<LoanTermText> terms = LoanTermTexts(schedule_, rs_);
    buildLayout(terms);
    showSchedule(terms);
}

ScheduleWindow::~ScheduleWindow() = default;

ScheduleWindow* ScheduleWindow::open(const LoanPlan& plan, const RegionalSettings& rs,
                                     QWidget* parent) {
    ScheduleWindow* window = nullptr;
    try {
        window = new ScheduleWindow(plan, rs, parent);
    } catch (const std::exception& e) { // ScheduleError, MathError
        QMessageBox::information(
            parent, tr("Information"),
            tr("This cell has no payment schedule: %1").arg(calcText(e.what())));
        return nullptr;
    }
    window->placeOnScreen();
    window->show();
    window->raise();
    window->activateWindow();
    window->joinComparison();
    return window;
}

void ScheduleWindow::buildLayout(const std::vector<LoanTermText>& terms) {

    // The four values of the cell.
    loanValue_ = valueLabel("loanValue", this);
    rateValue_ = valueLabel("rateValue", this);
    termValue_ = valueLabel("termValue", this);
    paymentValue_ = valueLabel("paymentValue", this);
    effectiveRateValue_ = valueLabel("effectiveRateValue", this);
    auto* loanForm = new QFormLayout;
    addRow(loanForm, tr("Loan amount:"), loanValue_);
    addRow(loanForm, tr("Annual rate:"), rateValue_);
    addRow(loanForm, tr("Term:"), termValue_);
    addRow(loanForm, tr("Monthly payment:"), paymentValue_);
    // The rate as it is compounded, which follows the compounding picked.
    addRow(loanForm, tr("Effective rate:"), effectiveRateValue_);
    costTerms_ = new CostTerms(this);
    // The cell's loan as it opened: a change of frequency below changes the regular payment.
    for (auto [label, term] : {std::pair(loanValue_, LoanTerm::Loan),
                               {rateValue_, LoanTerm::Rate},
                               {termValue_, LoanTerm::Term},
                               {paymentValue_, LoanTerm::Payment}})
        showValue(label, LoanTermValue(terms, term));

    // What the user may change.
    extraField_ = new CurrencyEdit(this);
    extraField_->setObjectName(QStringLiteral("extraPaymentField"));
    extraField_->setRegionalSettings(rs_);
    extraField_->setValue(static_cast<double>(schedule_.extra) / 100);
    extraField_->setToolTip(tr("Paid on top of every payment; the loan ends sooner."));
    firstPaymentField_ = new QDateEdit(this);
    firstPaymentField_->setObjectName(QStringLiteral("firstPaymentField"));
    // The locale's long date, as the printed schedule has it.
    firstPaymentField_->setDisplayFormat(
        firstPaymentField_->locale().dateFormat(QLocale::LongFormat));
    // Every schedule of the term that is not accelerated ends by 9999-12-31 (BuildSchedule
    // refuses one that would not).
    firstPaymentField_->setMaximumDate(toQDate(LatestFirstPayment(schedule_.term)));
    firstPaymentField_->setDate(toQDate(*plan().firstPayment));
    firstPaymentField_->setCurrentSection(QDateTimeEdit::MonthSection);
    firstPaymentField_->setToolTip(tr("The date of the first payment."));
    frequencyField_ = new QComboBox(this);
    frequencyField_->setObjectName(QStringLiteral("frequencyField"));
    for (PaymentFrequency kind : AllPaymentFrequencies)
        frequencyField_->addItem(frequencyCaption(kind), int(kind));
    frequencyField_->setCurrentIndex(frequencyField_->findData(int(plan().frequency)));
    compoundingField_ = new QComboBox(this);
    compoundingField_->setObjectName(QStringLiteral("compoundingField"));
    for (Compounding kind : AllCompoundings)
        compoundingField_->addItem(compoundingCaption(kind), int(kind));
    compoundingField_->setCurrentIndex(compoundingField_->findData(int(plan().compounding)));
    compoundingField_->setToolTip(tr("How often the interest is added to the balance."));
    fees_ = new FeesGroup(rs_, this);
    fees_->setPlan(plan());
    auto* inputForm = new QFormLayout;
    addRow(inputForm, tr("Payment fre&quency:"), frequencyField_);
    addRow(inputForm, tr("Co&mpounding:"), compoundingField_);
    addRow(inputForm, tr("E&xtra on every payment:"), extraField_);
    addRow(inputForm, tr("First pa&yment:"), firstPaymentField_);
    inputForm->addRow(fees_->toggleButton());
    inputForm->addRow(fees_);

    // The outcome.
    monthsValue_ = valueLabel("monthsValue", this);
    paidOffValue_ = valueLabel("paidOffValue", this);
    totalPaidValue_ = valueLabel("totalPaidValue", this);
    totalInterestValue_ = valueLabel("totalInterestValue", this);
    savingsValue_ = valueLabel("savingsValue", this);
    comparisonValue_ = valueLabel("comparisonValue", this);
    auto* totalsForm = new QFormLayout;
    addRow(totalsForm, tr("Payments:"), monthsValue_);
    addRow(totalsForm, tr("Paid off:"), paidOffValue_);
    addRow(totalsForm, tr("Total paid:"), totalPaidValue_);
    addRow(totalsForm, tr("Total interest:"), totalInterestValue_);
    costTerms_->addTo(loanForm, totalsForm);
    // The savings line, under the values across the window, grows with what it says: it takes
    // the room it is given instead of widening the window as an extra payment is typed.
    auto* savingsRow = new QFormLayout;
    addRow(savingsRow, tr("Extra payment saves:"), savingsValue_);
    addRow(savingsRow, tr("Against monthly payments:"), comparisonValue_);
    savingsValue_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    comparisonValue_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // An extra payment shortens the texts of the totals but may lengthen those of the months
    // and the payoff month ("238 months (19 years 10 months)"): room for the longest, so that
    // typing one never widens the window.
    const QFontMetrics metrics = monthsValue_->fontMetrics();
    const std::int64_t term = schedule_.term, elevenOver = term - term % 12 - 1;
    monthsValue_->setMinimumWidth(
        std::max(metrics.horizontalAdvance(monthsText(term)),
                 elevenOver > 0 ? metrics.horizontalAdvance(monthsText(elevenOver)) : 0));
    int longestMonth = 0;
    for (int month = 1; month <= 12; ++month)
        longestMonth =
            std::max(longestMonth, metrics.horizontalAdvance(QLocale().toString(
                                       QDate(2000, month, 1), QStringLiteral("MMMM yyyy"))));
    paidOffValue_->setMinimumWidth(longestMonth);
    byYearField_ = new QCheckBox(tr("&By year"), this);
    byYearField_->setObjectName(QStringLiteral("byYearField"));
    byYearField_->setToolTip(tr("One row a calendar year: what was paid in it and the balance "
                                "at its end."));
    totalsForm->addRow(byYearField_);

    auto* top = new QHBoxLayout;
    top->addLayout(loanForm);
    top->addSpacing(24);
    top->addLayout(inputForm);
    top->addSpacing(24);
    top->addLayout(totalsForm);
    top->addStretch();

    model_ = new ScheduleModel(this);
    yearModel_ = new ScheduleYearModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("scheduleTable"));
    table_->setAccessibleName(tr("Payment schedule"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setAlternatingRowColors(true);
    // The arrow keys move among the months; Tab goes on to the next control.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    // Uniform rows: the view need not measure 12000 of them.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    table_->setColumnWidth(ScheduleModel::MonthColumn, digit * 7);
    table_->setColumnWidth(ScheduleModel::DateColumn, digit * 11);
    for (int c = ScheduleModel::PaymentColumn; c <= ScheduleModel::BalanceColumn; ++c)
        table_->setColumnWidth(c, digit * 15);

    chart_ = new ScheduleChart(this);
    chart_->setObjectName(QStringLiteral("scheduleChart"));
    chart_->setAccessibleName(tr("Chart of the balance and the interest and principal paid"));
    chart_->setMinimumSize(digit * 40, digit * 25);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(table_);
    splitter->addWidget(chart_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    copyAction_ = new QAction(tr("&Copy"), this);
    copyAction_->setObjectName(QStringLiteral("copyAction"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    copyAction_->setStatusTip(tr("Copy the selected months, or all, for a spreadsheet"));
    connect(copyAction_, &QAction::triggered, this, &ScheduleWindow::copyRows);
    table_->addAction(copyAction_);
    saveAction_ = new QAction(tr("&Save as CSV..."), this);
    saveAction_->setObjectName(QStringLiteral("saveCsvAction"));
    saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    saveAction_->setStatusTip(tr("Save the schedule as a CSV file"));
    connect(saveAction_, &QAction::triggered, this, &ScheduleWindow::chooseCsvFile);
    addAction(saveAction_);
    printAction_ = new QAction(tr("&Print..."), this);
    printAction_->setObjectName(QStringLiteral("printAction"));
    printAction_->setShortcut(QKeySequence::Print);
    printAction_->setStatusTip(tr("Preview the schedule as printed, with the sums of each year"));
    printAction_->setEnabled(false); // until the window is given a preview
    connect(printAction_, &QAction::triggered, this, &ScheduleWindow::printSchedule);
    addAction(printAction_);
    closeAction_ = new QAction(tr("Cl&ose"), this);
    closeAction_->setObjectName(QStringLiteral("closeAction"));
    closeAction_->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    createLoanFileActions();
    for (QAction* action : {copyAction_, saveLoanAction_, saveLoanAsAction_, saveAction_,
                            printAction_, closeAction_}) {
        auto* button = new QToolButton(this);
        // A tool button shows its action's icon text, which is the text without its access
        // key: the buttons show the whole text, underlined letter and all.
        action->setIconText(action->text());
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(action->text().remove(QLatin1Char('&')));
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        buttons->addWidget(button);
    }
    addCompareCommand(buttons);

    QWidget* events = buildEvents(savingsRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(savingsRow);
    layout->addWidget(events);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    connect(extraField_, &CurrencyEdit::exited, this, &ScheduleWindow::recalculate);
    // Enter takes the amount as Tab does.
    connect(extraField_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(firstPaymentField_, &QDateEdit::dateChanged, this, [this] { recalculate(); });
    connect(frequencyField_, &QComboBox::activated, this, [this] { recalculate(); });
    connect(compoundingField_, &QComboBox::activated, this, [this] { recalculate(); });
    connect(fees_, &FeesGroup::edited, this, [this] { recalculate(); });
    connect(byYearField_, &QCheckBox::toggled, this, &ScheduleWindow::setByYear);

    // Tall enough for the terms, the events and some twenty payments beside the chart, and
    // never taller than most of the screen, whose panels and the window's frame take the rest.
    resize(QSize(digit * 130, digit * 125).boundedTo(screen()->availableGeometry().size() * 0.85));
    table_->setFocus(); // Ctrl+C works at once
}

} // namespace tarnwick
