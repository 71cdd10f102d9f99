// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/schedulechart.h"

#include "schedule/chartlegend.h"

#include "calc/schedule_writers.h"
#include "schedule/simplifiedline.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QResizeEvent>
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

// The next whole number of years to tick by: 1, 2, 3, 5, 10, 15, 20, 25, 50, 100, 150...
// Halves and quarters of the round steps keep common terms from ending far short of the axis:
// 30 years at ten-year ticks that do not fit would otherwise take an axis of 40 years.
double nextYearStep(double step) {
    if (step < 5)
        return step < 2 ? 2 : step < 3 ? 3 : 5;
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = step / power;
    return (m < 1.25 ? 1.5 : m < 1.75 ? 2 : m < 2.25 ? 2.5 : m < 3.5 ? 5 : 10) * power;
}

// The room an axis label needs beside its text: Qt Charts gives each label its axis' length
// over the number of ticks, less 4 pixels of padding on each side, draws the text 2 pixels
// wider than it is, and cuts it short where that does not fit. Measured against the plot,
// which is shorter than the axis, with 2 to spare.
constexpr qreal kLabelRoom = 12;
// Past these the grid only crowds the lines.
constexpr int kMostYearSteps = 10;
constexpr int kMostAmountSteps = 5;

QString yearLabel(double year) {
    return QString::number(year, 'f', 0);
}

} // namespace

ScheduleChart::ScheduleChart(QWidget* parent)
    : QWidget(parent), chart_(new QChart),
      // Made with its chart: a view made without one makes a default chart of its own, which
      // setChart() would release without deleting.
      view_(new QChartView(chart_, this)), series_{new QLineSeries(chart_), new QLineSeries(chart_),
                                                   new QLineSeries(chart_),
                                                   new QLineSeries(chart_)},
      timeAxis_(new QValueAxis(chart_)), amountAxis_(new QCategoryAxis(chart_)),
      legend_(new ChartLegend(this)) {
    series_[Balance]->setName(tr("Balance"));
    series_[InterestPaid]->setName(tr("Interest paid"));
    series_[PrincipalPaid]->setName(tr("Principal paid"));
    series_[PlainBalance]->setName(tr("Balance without events"));
    timeAxis_->setLabelFormat(QStringLiteral("%.0f"));
    timeAxis_->setTickType(QValueAxis::TicksDynamic);
    amountAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(amountAxis_, Qt::AlignLeft);
    chart_->legend()->hide();
    chart_->setMargins({4, 4, 4, 4});
    // Square, and the view round it and the legend below in its colour: one sheet.
    chart_->setBackgroundRoundness(0);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setBackgroundBrush(chart_->backgroundBrush());
    // The legend in the chart's colours, which are the chart theme's and not the desktop's.
    legend_->setObjectName(QStringLiteral("chartLegend"));
    legend_->setContentsMargins(4, 0, 4, 4);
    legend_->setAutoFillBackground(true);
    QPalette colours = legend_->palette();
    colours.setBrush(QPalette::Window, chart_->backgroundBrush());
    colours.setColor(QPalette::WindowText, chart_->legend()->labelColor());
    legend_->setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(legend_);
    connect(chart_, &QChart::plotAreaChanged, this, qOverload<>(&ScheduleChart::fitTicks));
    view_->installEventFilter(this);
}

// The view's first size, before the chart in it is laid out: the steps for the plot it will
// likely have, so that the chart is mostly laid out once, not a second time with the steps
// that its first plot calls for. The plot it then has decides the steps all the same.
bool ScheduleChart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize && chart_->plotArea().isEmpty()) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        if (!size.isEmpty())
            fitTicks(likelyPlot(size));
    }
    return QWidget::eventFilter(watched, event);
}

// Qt Charts' room round the plot, as it lays out these axes: the amounts' widest label and 20
// pixels to their left, half the last year's label and 14 to the right, half a label and 6.5
// above and a label and 20 below, within the chart's margins of 4. An estimate: it need only
// pick the same steps as the plot laid out.
QSizeF ScheduleChart::likelyPlot(QSize viewSize) const {
    const QFontMetricsF amounts(amountAxis_->labelsFont());
    const QFontMetricsF years(timeAxis_->labelsFont());
    const qreal height = viewSize.height() - (amounts.height() / 2 + 6.5) - (years.height() + 20);
    qreal widest = 0;
    for (const QString& label : amountTicks(height).labels)
        widest = std::max(widest, amounts.horizontalAdvance(label));
    const qreal width = viewSize.width() - (widest + 20) -
                        (years.horizontalAdvance(yearLabel(std::ceil(lastX_))) / 2 + 14);
    return {std::max<qreal>(width, 1), std::max<qreal>(height, 1)};
}

ScheduleChart::AmountTicks ScheduleChart::amountTicks(qreal plotHeight) const {
    const qreal labelHeight = QFontMetricsF(amountAxis_->labelsFont()).height();
    int parts = kMostAmountSteps;
    while (parts > 1 && plotHeight / (parts + 1) < labelHeight + kLabelRoom)
        --parts;
    AmountTicks t;
    t.step = niceStep(topAmount_, parts);
    t.ticks = std::max(1, static_cast<int>(std::ceil(topAmount_ / t.step - 1e-9)));
    for (int i = 0; i <= t.ticks; ++i)
        t.labels << QString::fromStdString(
            ScheduleCurrency(static_cast<std::int64_t>(std::llround(i * t.step * 100)), regional_));
    return t;
}

qreal ScheduleChart::yearsOf(QDate date) {
    return date.year() + (date.month() - 1 + (date.day() - 1) / 31.0) / 12;
}

qreal ScheduleChart::yearsOf(ScheduleDate date) {
    return static_cast<int>(date.year()) + (static_cast<int>(unsigned(date.month())) - 1 +
                                            (static_cast<int>(unsigned(date.day())) - 1) / 31.0) /
                                               12;
}

void ScheduleChart::setSchedule(const Schedule& s, QDate firstPayment, const RegionalSettings& rs,
                                const Schedule* withoutEvents) {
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

    // The balance without events stays as it is while that schedule does (an edit of the
    // events alone): its points, and its drawn line while the axes keep their spans too.
    const bool plainKept = withoutEvents && plainPlan_ && *plainPlan_ == withoutEvents->plan &&
                           !points_[PlainBalance].isEmpty();
    QList<QPointF> plain;
    if (plainKept) {
        plain = points_[PlainBalance];
    } else if (withoutEvents) {
        plain.reserve(static_cast<qsizetype>(withoutEvents->rows.size()) + 1);
        plain << QPointF(first - period, static_cast<qreal>(withoutEvents->loan) / 100);
        for (std::size_t i = 0; i < withoutEvents->rows.size(); ++i) {
            const ScheduleRow& r = withoutEvents->rows[i];
            const qreal x = r.date ? yearsOf(*r.date) : first + static_cast<qreal>(i) * period;
            plain << QPointF(x, static_cast<qreal>(r.balance) / 100);
        }
    }
    plainPlan_ = withoutEvents ? std::optional<LoanPlan>(withoutEvents->plan) : std::nullopt;

    // Old lines go first, so that the new ranges do not lay them out again; each range is set
    // once and each line filled once.
    if (attached_)
        for (int line : {Balance, InterestPaid, PrincipalPaid})
            series_[line]->clear();

    // Whole years from the first payment's year to a tick at or after the last payment, and
    // the amounts from 0 to a round top, labelled as the window writes money.
    firstYear_ = std::floor(first);
    lastX_ = std::max(balance.last().x(), plain.isEmpty() ? 0.0 : plain.last().x());
    topAmount_ =
        static_cast<double>(std::max({CentsTotal(s.loan), interestSum, principalSum,
                                      CentsTotal(withoutEvents ? withoutEvents->loan : 0)})) /
        100;
    regional_ = rs;
    timeAxis_->setTickAnchor(firstYear_);
    fitTicks();

    points_[Balance] = std::move(balance);
    points_[InterestPaid] = std::move(interest);
    points_[PrincipalPaid] = std::move(principal);
    points_[PlainBalance] = std::move(plain);
    // Measured against the shortest axes the ticks can give, so that the tolerance holds on
    // every one.
    const double shortestSpan = std::max(1.0, std::ceil(lastX_ - firstYear_));
    const QPointF spans(shortestSpan, std::max(topAmount_, 0.01));
    for (int line : {Balance, InterestPaid, PrincipalPaid})
        series_[line]->replace(
            SimplifiedLine(points_[line], spans.x(), spans.y(), DrawingTolerance));
    if (!plainKept || spans != plainSpans_)
        series_[PlainBalance]->replace(
            SimplifiedLine(points_[PlainBalance], spans.x(), spans.y(), DrawingTolerance));
    plainSpans_ = spans;
    if (!attached_) {
        // Filled before they join the chart: each line is laid out once, on the set ranges.
        for (int line : {Balance, InterestPaid, PrincipalPaid}) {
            chart_->addSeries(series_[line]);
            series_[line]->attachAxis(timeAxis_);
            series_[line]->attachAxis(amountAxis_);
        }
        attached_ = true;
        showLegend(); // in the colours the chart's theme has given the lines
    }
    // The balance without events is on the chart only while there are events.
    const bool plainWanted = !points_[PlainBalance].isEmpty();
    if (plainWanted != plainShown_) {
        plainShown_ = plainWanted;
        if (plainWanted) {
            chart_->addSeries(series_[PlainBalance]);
            series_[PlainBalance]->attachAxis(timeAxis_);
            series_[PlainBalance]->attachAxis(amountAxis_);
            // Dashed in the balance's colour, over the theme's own for a new line.
            QPen dashed = series_[PlainBalance]->pen();
            dashed.setColor(series_[Balance]->color());
            dashed.setStyle(Qt::DashLine);
            series_[PlainBalance]->setPen(dashed);
        } else {
            chart_->removeSeries(series_[PlainBalance]);
            series_[PlainBalance]->setParent(chart_); // released by the chart, still ours
        }
        showLegend();
    }
}

// The axes' steps for the plot's size: the shortest step of whole years (at most ten steps)
// and the most round amounts (at most five steps) whose labels each have the room that Qt
// Charts leaves them, the plot's width or height over the number of ticks. At two ticks an
// axis thins no further. Before the chart is first laid out there is no plot to measure: the
// steps are those of a plot large enough for any, until the view has a size (likelyPlot).
void ScheduleChart::fitTicks() {
    QSizeF plot = chart_->plotArea().size();
    if (plot.isEmpty())
        plot = QSizeF(1e6, 1e6);
    fitTicks(plot);
}

void ScheduleChart::fitTicks(QSizeF plot) {
    const QFontMetricsF years(timeAxis_->labelsFont());
    double step = 1, endYear = firstYear_ + 1;
    for (;; step = nextYearStep(step)) {
        const double steps = std::max(1.0, std::ceil((lastX_ - firstYear_) / step - 1e-9));
        endYear = firstYear_ + steps * step;
        if (steps <= 1)
            break;
        if (steps > kMostYearSteps)
            continue;
        qreal widest = 0;
        for (int i = 0; i <= steps; ++i)
            widest = std::max(widest, years.horizontalAdvance(yearLabel(firstYear_ + i * step)));
        if (plot.width() / (steps + 1) >= widest + kLabelRoom)
            break;
    }
    if (step != timeAxis_->tickInterval() || timeAxis_->min() != firstYear_ ||
        timeAxis_->max() != endYear) {
        timeAxis_->setTickInterval(step);
        timeAxis_->setRange(firstYear_, endYear);
    }

    const auto [amountStep, ticks, labels] = amountTicks(plot.height());
    if (labels == amountAxis_->categoriesLabels() && amountAxis_->max() == ticks * amountStep)
        return;
    for (const QString& label : amountAxis_->categoriesLabels())
        amountAxis_->remove(label);
    amountAxis_->setStartValue(0);
    for (int i = 0; i <= ticks; ++i)
        amountAxis_->append(labels[i], i * amountStep);
    amountAxis_->setRange(0, ticks * amountStep);
}

// Each line's colour and name, kept together on a line; the names break between entries only.
void ScheduleChart::showLegend() {
    QList<ChartLegend::Entry> entries;
    for (int line : {Balance, InterestPaid, PrincipalPaid})
        entries.append({series_[line]->color(), series_[line]->name()});
    if (plainShown_)
        entries.append({series_[PlainBalance]->pen().color(), series_[PlainBalance]->name(), true});
    legend_->setEntries(entries);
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
