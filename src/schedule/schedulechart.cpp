// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/schedulechart.h"

#include "calc/schedule_writers.h"
#include "schedule/simplifiedline.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// The smallest of 1, 2, 5 times a power of ten that cuts span into at most parts steps.
double niceStep(double span, int parts) {
    if (span <= 0)
        return 1;
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

} // namespace

ScheduleChart::ScheduleChart(QWidget* parent)
    : QWidget(parent), chart_(new QChart),
      // Made with its chart: a view made without one makes a default chart of its own, which
      // setChart() would release without deleting.
      view_(new QChartView(chart_, this)), series_{new QLineSeries(chart_), new QLineSeries(chart_),
                                                   new QLineSeries(chart_)},
      timeAxis_(new QValueAxis(chart_)), amountAxis_(new QCategoryAxis(chart_)) {
    series_[Balance]->setName(tr("Balance"));
    series_[InterestPaid]->setName(tr("Interest paid"));
    series_[PrincipalPaid]->setName(tr("Principal paid"));
    timeAxis_->setLabelFormat(QStringLiteral("%.0f"));
    timeAxis_->setTickType(QValueAxis::TicksDynamic);
    amountAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(amountAxis_, Qt::AlignLeft);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins({4, 4, 4, 4});
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

qreal ScheduleChart::yearsOf(QDate date) {
    return date.year() + (date.month() - 1 + (date.day() - 1) / 31.0) / 12;
}

qreal ScheduleChart::yearsOf(ScheduleDate date) {
    return static_cast<int>(date.year()) + (static_cast<int>(unsigned(date.month())) - 1 +
                                            (static_cast<int>(unsigned(date.day())) - 1) / 31.0) /
                                               12;
}

void ScheduleChart::setSchedule(const Schedule& s, QDate firstPayment, const RegionalSettings& rs) {
    const qsizetype points = static_cast<qsizetype>(s.rows.size()) + 1;
    QList<QPointF> balance, interest, principal;
    balance.reserve(points);
    interest.reserve(points);
    principal.reserve(points);
    // Each payment at its date; the loan as it stands one period before the first.
    const qreal first = s.rows.empty() || !s.rows.front().date ? yearsOf(firstPayment)
                                                               : yearsOf(*s.rows.front().date);
    const qreal period = 1.0 / std::max(1, s.periodsPerYear);
    balance << QPointF(first - period, static_cast<qreal>(s.loan) / 100);
    interest << QPointF(first - period, 0);
    principal << QPointF(first - period, 0);
    CentsTotal interestSum = 0, principalSum = 0;
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const ScheduleRow& r = s.rows[i];
        interestSum += r.interest;
        principalSum += r.principal;
        const qreal x = r.date ? yearsOf(*r.date) : first + static_cast<qreal>(i) * period;
        balance << QPointF(x, static_cast<qreal>(r.balance) / 100);
        interest << QPointF(x, static_cast<qreal>(interestSum) / 100);
        principal << QPointF(x, static_cast<qreal>(principalSum) / 100);
    }

    // Old lines go first, so that the new ranges do not lay them out again; each range is set
    // once and each line filled once.
    if (attached_)
        for (QLineSeries* series : series_)
            series->clear();

    // Whole years from the first payment's year to the year after the last payment's start,
    // ticked every 1, 2, 5, 10... years.
    const double startYear = std::floor(first);
    const double lastX = balance.last().x();
    const double step = niceStep(std::ceil(lastX) - startYear, 8);
    const double endYear = startYear + std::max(1.0, std::ceil((lastX - startYear) / step)) * step;
    timeAxis_->setTickAnchor(startYear);
    timeAxis_->setTickInterval(step);
    timeAxis_->setRange(startYear, endYear);

    // The amounts from 0 to a round top, labelled as the window writes money.
    const double top =
        static_cast<double>(std::max({CentsTotal(s.loan), interestSum, principalSum})) / 100;
    const double amountStep = niceStep(top, 5);
    const int ticks = std::max(1, static_cast<int>(std::ceil(top / amountStep - 1e-9)));
    for (const QString& label : amountAxis_->categoriesLabels())
        amountAxis_->remove(label);
    amountAxis_->setStartValue(0);
    for (int i = 0; i <= ticks; ++i) {
        const auto cents = static_cast<std::int64_t>(std::llround(i * amountStep * 100));
        amountAxis_->append(QString::fromStdString(ScheduleCurrency(cents, rs)), i * amountStep);
    }
    amountAxis_->setRange(0, ticks * amountStep);

    points_[Balance] = std::move(balance);
    points_[InterestPaid] = std::move(interest);
    points_[PrincipalPaid] = std::move(principal);
    for (int line : {Balance, InterestPaid, PrincipalPaid})
        series_[line]->replace(SimplifiedLine(points_[line], endYear - startYear,
                                              ticks * amountStep, DrawingTolerance));
    if (!attached_) {
        // Filled before they join the chart: each line is laid out once, on the set ranges.
        for (QLineSeries* series : series_) {
            chart_->addSeries(series);
            series->attachAxis(timeAxis_);
            series->attachAxis(amountAxis_);
        }
        attached_ = true;
    }
}

QList<QPointF> ScheduleChart::drawnPoints(Line line) const {
    return series_[line]->points();
}

QPointF ScheduleChart::timeRange() const {
    return {timeAxis_->min(), timeAxis_->max()};
}

qreal ScheduleChart::timeTickInterval() const {
    return timeAxis_->tickInterval();
}

QStringList ScheduleChart::amountLabels() const {
    return amountAxis_->categoriesLabels();
}

} // namespace tarnwick
