// SPDX-License-Identifier: GPL-3.0-or-later
// The floor's schedule window: a QTableView over a plain model of the rows and a Qt Charts
// line chart of the balance and the interest, in one window, built in a plugin as Tarnwick's
// window is built in its schedule module, each line drawn through the points that shape it as
// Tarnwick's are (its SimplifiedLine); with the window's widgets, the same captioned values,
// fields and buttons around them as plain Qt widgets (floorwindow.h).

#include "floor_rows.h"
#include "floorwindow.h"
#include "schedule/simplifiedline.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QObject>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

class RowModel : public QAbstractTableModel {
public:
    RowModel(std::vector<floors::Row> rows, bool dated, QObject* parent)
        : QAbstractTableModel(parent), rows_(std::move(rows)), dated_(dated) {}
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return dated_ ? 6 : 5; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole && dated_)
            return int(index.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const floors::Row& r = rows_[index.row()];
        int column = index.column();
        if (column == 0)
            return QString::number(r.month);
        if (dated_) {
            if (column == 1)
                return QLocale().toString(QDate(2027, 1, 1).addMonths(r.month - 1),
                                          QStringLiteral("MMM yyyy"));
            --column;
        }
        const std::int64_t cents[] = {r.month, r.payment, r.interest, r.principal, r.balance};
        if (dated_)
            return currency_.toCurrencyString(cents[column] / 100.0, QStringLiteral("$"), 2);
        return QString::number(cents[column] / 100.0, 'f', 2);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const titles[] = {"No.",      "Date",      "Payment",
                                             "Interest", "Principal", "Balance"};
        if (!dated_ || orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return QString::fromLatin1(titles[section]);
    }

private:
    std::vector<floors::Row> rows_;
    bool dated_;
    QLocale currency_{QLocale::English, QLocale::UnitedStates};
};

// Each line drawn through the points that shape it, as Tarnwick's chart draws it: within 1/8000
// of the chart's width and height of every payment's point.
QLineSeries* lineOf(const QList<QPointF>& points, qreal xSpan, qreal ySpan) {
    auto* series = new QLineSeries;
    series->replace(tarnwick::SimplifiedLine(points, xSpan, ySpan, 1.0 / 8000));
    return series;
}

QChart* chartOf(const std::vector<floors::Row>& rows, int months, bool full) {
    QList<QPointF> balance, interest, principal;
    double interestSum = 0, principalSum = 0;
    for (const floors::Row& r : rows) {
        const double x = full ? 2027 + (r.month - 1) / 12.0 : r.month;
        interestSum += r.interest / 100.0;
        principalSum += r.principal / 100.0;
        balance.append({x, r.balance / 100.0});
        interest.append({x, full ? interestSum : r.interest / 100.0});
        if (full)
            principal.append({x, principalSum});
    }
    const double xFrom = full ? 2027 : 1, xTo = full ? 2027 + std::ceil(months / 12.0) : months;
    const double yTo = full ? std::max(100000.0, interestSum) : 100000;
    auto* chart = new QChart;
    chart->addSeries(lineOf(balance, xTo - xFrom, yTo));
    chart->addSeries(lineOf(interest, xTo - xFrom, yTo));
    if (full)
        chart->addSeries(lineOf(principal, xTo - xFrom, yTo));
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setRange(xFrom, xTo);
    y->setRange(0, yTo);
    if (full)
        chart->legend()->setAlignment(Qt::AlignBottom);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return chart;
}

void addValues(QFormLayout* form, std::initializer_list<std::pair<const char*, QString>> rows) {
    for (const auto& [caption, value] : rows)
        form->addRow(QString::fromLatin1(caption), new QLabel(value));
}

QWidget* bare(int months) {
    auto rows = floors::scheduleRows(100000, 8.75, months);
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(window);
    auto* table = new QTableView;
    QChart* chart = chartOf(rows, months, false);
    table->setModel(new RowModel(std::move(rows), false, table));
    layout->addWidget(table);
    layout->addWidget(new QChartView(chart));
    window->resize(900, 500);
    window->show();
    return window;
}

// The same widgets as Tarnwick's schedule window, each made and filled in the plainest way.
QWidget* withWindowsWidgets(int months) {
    auto rows = floors::scheduleRows(100000, 8.75, months);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const auto money = [&](double amount) {
        return us.toCurrencyString(amount, QStringLiteral("$"), 2);
    };
    double interest = 0, paid = 0;
    for (const floors::Row& r : rows) {
        interest += r.interest / 100.0;
        paid += r.payment / 100.0;
    }
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Payment Schedule - %1 at 8.750%").arg(money(100000)));

    auto* loan = new QFormLayout;
    addValues(loan, {{"Loan amount:", money(100000)},
                     {"Annual rate:", QStringLiteral("8.750%")},
                     {"Term:", QStringLiteral("%1 months").arg(months)},
                     {"Monthly payment:", money(rows.front().payment / 100.0)},
                     {"Effective rate:", QStringLiteral("9.110%")},
                     {"APR:", QStringLiteral("8.750%")}});
    auto* inputs = new QFormLayout;
    auto* frequency = new QComboBox;
    for (const char* kind : {"Monthly", "Semi-monthly", "Biweekly", "Weekly", "Quarterly",
                             "Annually", "Accelerated biweekly", "Accelerated weekly"})
        frequency->addItem(QString::fromLatin1(kind));
    inputs->addRow(QStringLiteral("Payment f&requency:"), frequency);
    auto* compounding = new QComboBox;
    for (const char* kind : {"Monthly", "Daily", "Semi-annually", "Annually"})
        compounding->addItem(QString::fromLatin1(kind));
    inputs->addRow(QStringLiteral("Co&mpounding:"), compounding);
    inputs->addRow(QStringLiteral("&Extra on every payment:"),
                   new QLineEdit(QStringLiteral("0.00")));
    auto* first = new QDateEdit(QDate(2027, 1, 1));
    first->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    inputs->addRow(QStringLiteral("&First payment:"), first);
    // The costs behind their toggle, hidden until it is pressed.
    auto* feesButton = new QPushButton(QStringLiteral("&Fees\u2026"));
    feesButton->setCheckable(true);
    auto* fees = new QGroupBox(QStringLiteral("Fees"));
    auto* feesForm = new QFormLayout(fees);
    feesForm->addRow(QStringLiteral("Poi&nts:"), new QLineEdit(QStringLiteral("0.000")));
    feesForm->addRow(QStringLiteral("Fees at closin&g:"), new QLineEdit(QStringLiteral("0.00")));
    feesForm->addRow(QStringLiteral("F&inanced fees:"), new QLineEdit(QStringLiteral("0.00")));
    auto* advance = new QDateEdit(QDate(2026, 12, 1));
    advance->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    feesForm->addRow(QStringLiteral("Advance &date:"), advance);
    fees->hide();
    QObject::connect(feesButton, &QPushButton::toggled, fees, &QWidget::setVisible);
    inputs->addRow(feesButton);
    inputs->addRow(fees);
    auto* totals = new QFormLayout;
    addValues(totals, {{"Payments:", QStringLiteral("%1 months").arg(rows.size())},
                       {"Paid off:", us.toString(QDate(2027, 1, 1).addMonths(int(rows.size()) - 1),
                                                 "MMMM yyyy")},
                       {"Total paid:", money(paid)},
                       {"Total interest:", money(interest)},
                       {"Amount financed:", money(100000)},
                       {"Finance charge:", money(interest)}});
    totals->addRow(new QCheckBox(QStringLiteral("By &year")));
    auto* top = new QHBoxLayout;
    top->addLayout(loan);
    top->addSpacing(24);
    top->addLayout(inputs);
    top->addSpacing(24);
    top->addLayout(totals);
    top->addStretch();
    auto* savings = new QFormLayout;
    addValues(savings, {{"Extra payment saves:", QStringLiteral("no extra payment")},
                        {"Against monthly payments:", QStringLiteral("the payments are monthly")},
                        {"Events change:", QStringLiteral("no events")}});

    // The events: an empty table of their six columns, its two buttons and the lump sum's
    // choice beside it.
    auto* eventRows = new QStandardItemModel(0, 6, window);
    eventRows->setHorizontalHeaderLabels(
        {QStringLiteral("No."), QStringLiteral("At payment or date"), QStringLiteral("Event"),
         QStringLiteral("Value"), QStringLiteral("Until"), QStringLiteral("Keep payment")});
    auto* eventTable = new QTableView;
    eventTable->setModel(eventRows);
    eventTable->verticalHeader()->hide();
    eventTable->horizontalHeader()->setStretchLastSection(true);
    const int eventDigit = window->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < 5; ++c)
        eventTable->setColumnWidth(c, eventDigit * (c == 0 ? 7 : c == 4 ? 14 : c == 2 ? 20 : 18));
    const int eventRow = window->fontMetrics().height() + 8;
    eventTable->setFixedHeight(eventTable->horizontalHeader()->sizeHint().height() + 4 * eventRow +
                               4);
    auto* eventButtons = new QVBoxLayout;
    eventButtons->addWidget(new QPushButton(QStringLiteral("Add &Event")));
    eventButtons->addWidget(new QPushButton(QStringLiteral("Remo&ve")));
    eventButtons->addSpacing(8);
    auto* afterLump = new QComboBox;
    auto* afterLumpCaption = new QLabel(QStringLiteral("After a lump s&um:"));
    afterLumpCaption->setBuddy(afterLump);
    eventButtons->addWidget(afterLumpCaption);
    afterLump->addItem(QStringLiteral("Shorten: keep the payment"));
    afterLump->addItem(QStringLiteral("Recast: keep the end date"));
    eventButtons->addWidget(afterLump);
    eventButtons->addStretch();
    auto* events = new QGridLayout;
    auto* eventsCaption = new QLabel(QStringLiteral("Even&ts:"));
    eventsCaption->setBuddy(eventTable);
    events->addWidget(eventsCaption, 0, 0);
    events->addWidget(eventTable, 1, 0);
    events->addLayout(eventButtons, 1, 1);
    events->setColumnStretch(0, 1);

    auto* table = new QTableView;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(window->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    QChart* chart = chartOf(rows, months, true);
    table->setModel(new RowModel(std::move(rows), true, table));
    const int digit = window->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    table->setColumnWidth(0, digit * 7);
    table->setColumnWidth(1, digit * 11);
    for (int c = 2; c < 6; ++c)
        table->setColumnWidth(c, digit * 15);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(digit * 40, digit * 25);
    auto* splitter = new QSplitter;
    splitter->addWidget(table);
    splitter->addWidget(view);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const char* text : {"Compa&re Loans...", "&Copy", "Save &Loan", "Save Loan &As\u2026",
                             "Save as &CSV...", "&Print...", "Cl&ose"}) {
        auto* button = new QToolButton;
        button->setText(QString::fromUtf8(text));
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(top);
    layout->addLayout(savings);
    layout->addLayout(events);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    window->resize(QSize(digit * 130, digit * 125)
                       .boundedTo(window->screen()->availableGeometry().size() * 0.85));
    // Opened as a window the user asked for: in front, with the keyboard focus in its table.
    table->setFocus();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

class FloorWindowPlugin : public QObject, public FloorWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FloorWindowFactory_iid)
    Q_INTERFACES(FloorWindowFactory)

public:
    QWidget* open(int months, Widgets widgets) override {
        return widgets == Bare ? bare(months) : withWindowsWidgets(months);
    }
};

#include "floorwindowplugin.moc"
