#include "schedule/schedulewindow.h"

#include "calc/errors.h"
#include "calc/schedule_writers.h"
#include "platform/currencyedit.h"
#include "platform/savefile.h"
#include "platform/tableclipboard.h"
#include "schedule/schedulechart.h"
#include "schedule/schedulemodel.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <sstream>

namespace tarnwick {

namespace {

QString money(std::int64_t cents, const RegionalSettings& rs) {
    return QString::fromStdString(ScheduleCurrency(cents, rs));
}

QString count(std::int64_t n, const char* one, const char* many) {
    return n == 1 ? ScheduleWindow::tr(one) : ScheduleWindow::tr(many).arg(n);
}

// 361 -> "361 months (30 years 1 month)"
QString monthsText(std::int64_t months) {
    const QString text = count(months, "1 month", "%1 months");
    const std::int64_t years = months / 12, rest = months % 12;
    if (years == 0)
        return text;
    QString span = count(years, "1 year", "%1 years");
    if (rest)
        span += QLatin1Char(' ') + count(rest, "1 month", "%1 months");
    return text + QStringLiteral(" (") + span + QLatin1Char(')');
}

QLabel* valueLabel(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Adds "caption value" to the form; the value is named after its caption for screen readers.
void addRow(QFormLayout* form, const QString& caption, QWidget* value) {
    auto* label = new QLabel(caption, value->parentWidget());
    label->setBuddy(value);
    value->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    form->addRow(label, value);
}

// Assistive tools see the window as a window, announced by its title, not as a plain pane.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(ScheduleWindow::staticMetaObject.className()))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

ScheduleWindow::ScheduleWindow(const ScheduleRequest& request, const RegionalSettings& rs,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), request_(request), rs_(rs) {
    ScheduleRequest plain = request_;
    plain.extra = 0;
    withoutExtra_ = BuildSchedule(plain);
    schedule_ = request_.extra > 0 ? BuildSchedule(request_) : withoutExtra_;

    static const bool factoryInstalled = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(factoryInstalled)
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("scheduleWindow"));
    buildLayout();
    showSchedule();
}

ScheduleWindow::~ScheduleWindow() = default;

ScheduleWindow* ScheduleWindow::open(const ScheduleRequest& request, const RegionalSettings& rs,
                                     QWidget* parent) {
    ScheduleWindow* window = nullptr;
    try {
        window = new ScheduleWindow(request, rs, parent);
    } catch (const std::exception& e) { // ScheduleError, MathError
        QMessageBox::information(
            parent, tr("Information"),
            tr("This cell has no payment schedule: %1").arg(QString::fromStdString(e.what())));
        return nullptr;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void ScheduleWindow::buildLayout() {
    const QString rate = QString::fromStdString(FormatFixed(request_.rate, 15, 3, rs_)) + '%';
    setWindowTitle(tr("Payment Schedule - %1 at %2").arg(money(schedule_.loan, rs_), rate));

    // The four values of the cell.
    loanValue_ = valueLabel("loanValue", this);
    rateValue_ = valueLabel("rateValue", this);
    termValue_ = valueLabel("termValue", this);
    paymentValue_ = valueLabel("paymentValue", this);
    loanValue_->setText(money(schedule_.loan, rs_));
    rateValue_->setText(rate);
    termValue_->setText(monthsText(schedule_.term));
    paymentValue_->setText(money(schedule_.payment, rs_));
    auto* loanForm = new QFormLayout;
    addRow(loanForm, tr("Loan amount:"), loanValue_);
    addRow(loanForm, tr("Annual rate:"), rateValue_);
    addRow(loanForm, tr("Term:"), termValue_);
    addRow(loanForm, tr("Monthly payment:"), paymentValue_);

    // What the user may change.
    extraField_ = new CurrencyEdit(this);
    extraField_->setObjectName(QStringLiteral("extraPaymentField"));
    extraField_->setRegionalSettings(rs_);
    extraField_->setValue(static_cast<double>(schedule_.extra) / 100);
    extraField_->setToolTip(tr("Paid on top of every monthly payment; the loan ends sooner."));
    firstPaymentField_ = new QDateEdit(this);
    firstPaymentField_->setObjectName(QStringLiteral("firstPaymentField"));
    firstPaymentField_->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    firstPaymentField_->setCurrentSection(QDateTimeEdit::MonthSection);
    const QDate today = QDate::currentDate();
    firstPaymentField_->setDate(QDate(today.year(), today.month(), 1).addMonths(1));
    firstPaymentField_->setToolTip(tr("The month of the first payment."));
    auto* inputForm = new QFormLayout;
    addRow(inputForm, tr("&Extra payment per month:"), extraField_);
    addRow(inputForm, tr("&First payment:"), firstPaymentField_);

    // The outcome.
    monthsValue_ = valueLabel("monthsValue", this);
    paidOffValue_ = valueLabel("paidOffValue", this);
    totalPaidValue_ = valueLabel("totalPaidValue", this);
    totalInterestValue_ = valueLabel("totalInterestValue", this);
    savingsValue_ = valueLabel("savingsValue", this);
    auto* totalsForm = new QFormLayout;
    addRow(totalsForm, tr("Payments:"), monthsValue_);
    addRow(totalsForm, tr("Paid off:"), paidOffValue_);
    addRow(totalsForm, tr("Total paid:"), totalPaidValue_);
    addRow(totalsForm, tr("Total interest:"), totalInterestValue_);
    addRow(totalsForm, tr("Extra payment saves:"), savingsValue_);

    auto* top = new QHBoxLayout;
    top->addLayout(loanForm);
    top->addSpacing(24);
    top->addLayout(inputForm);
    top->addSpacing(24);
    top->addLayout(totalsForm);
    top->addStretch();

    model_ = new ScheduleModel(this);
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
    for (int c = ScheduleModel::PaymentColumn; c < ScheduleModel::ColumnCount; ++c)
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
    saveAction_ = new QAction(tr("Save as &CSV..."), this);
    saveAction_->setObjectName(QStringLiteral("saveCsvAction"));
    saveAction_->setShortcut(QKeySequence::Save);
    saveAction_->setStatusTip(tr("Save the schedule as a CSV file"));
    connect(saveAction_, &QAction::triggered, this, &ScheduleWindow::chooseCsvFile);
    addAction(saveAction_);
    closeAction_ = new QAction(tr("Cl&ose"), this);
    closeAction_->setObjectName(QStringLiteral("closeAction"));
    closeAction_->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QAction* action : {copyAction_, saveAction_, closeAction_}) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(action->text().remove(QLatin1Char('&')));
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    connect(extraField_, &CurrencyEdit::exited, this, &ScheduleWindow::recalculate);
    // Enter takes the amount as Tab does.
    connect(extraField_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(firstPaymentField_, &QDateEdit::dateChanged, this, &ScheduleWindow::showSchedule);

    resize(digit * 130, digit * 75);
    table_->setFocus(); // Ctrl+C works at once
}

double ScheduleWindow::extraPayment() const {
    return extraField_->value();
}

void ScheduleWindow::setExtraPayment(double extra) {
    extraField_->setValue(extra);
    recalculate();
}

QDate ScheduleWindow::firstPayment() const {
    return firstPaymentField_->date();
}

void ScheduleWindow::setFirstPayment(QDate month) {
    firstPaymentField_->setDate(month);
}

void ScheduleWindow::recalculate() {
    ScheduleRequest q = request_;
    q.extra = extraField_->value();
    if (ToCents(q.extra) == schedule_.extra)
        return;
    try {
        schedule_ = BuildSchedule(q);
        request_ = q;
    } catch (const std::exception& e) {
        extraField_->setValue(static_cast<double>(schedule_.extra) / 100);
        QMessageBox::information(this, tr("Information"), QString::fromStdString(e.what()));
        return;
    }
    showSchedule();
}

void ScheduleWindow::showSchedule() {
    const QDate first = firstPaymentField_->date();
    model_->setSchedule(schedule_, first, rs_);
    chart_->setSchedule(schedule_, first);
    monthsValue_->setText(monthsText(static_cast<std::int64_t>(schedule_.rows.size())));
    paidOffValue_->setText(QLocale().toString(
        first.addMonths(static_cast<int>(schedule_.rows.size()) - 1), QStringLiteral("MMMM yyyy")));
    totalPaidValue_->setText(money(schedule_.totalPaid, rs_));
    totalInterestValue_->setText(money(schedule_.totalInterest, rs_));
    if (schedule_.extra > 0) {
        const ScheduleSavings saved = SavingsOfExtraPayment(withoutExtra_, schedule_);
        savingsValue_->setText(tr("%1 sooner, %2 less interest")
                                   .arg(monthsText(saved.months), money(saved.interest, rs_)));
    } else {
        savingsValue_->setText(tr("no extra payment"));
    }
}

void ScheduleWindow::copyRows() {
    std::set<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    CopyCellTable(model_->cells(QList<int>(rows.begin(), rows.end())), rs_);
}

void ScheduleWindow::chooseCsvFile() {
    QFileDialog* dialog =
        newSaveDialog(this, tr("Save as CSV"), tr("CSV files (*.csv);;All files (*)"),
                      QStringLiteral("csv"), QStringLiteral("schedule.csv"));
    dialog->setObjectName(QStringLiteral("saveCsvDialog"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { saveCsv(path); });
    dialog->open();
}

bool ScheduleWindow::saveCsv(const QString& path) {
    std::ostringstream csv;
    WriteScheduleCsv(csv, schedule_);
    return saveUserFile(this, tr("Save as CSV"), tr("The schedule could not be saved to %1:\n%2"),
                        path, QByteArray::fromStdString(csv.str()));
}

} // namespace tarnwick
