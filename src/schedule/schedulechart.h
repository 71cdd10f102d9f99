// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ScheduleChart: the balance and the interest and principal paid so far, payment by payment,
// drawn by Qt Charts. Its header keeps Qt Charts out of the files that use it.
//
// The time axis counts in years: a payment on day d of month m of year y sits at
// y + (m - 1 + (d - 1) / 31) / 12 (the first of every month exactly a twelfth on), so the axis
// ticks on whole years from the first payment's year with plain arithmetic instead of a date
// conversion per point. The amount axis is labelled in the window's currency format.
//
// The years are ticked every 1, 2, 3, 5, 10, 15, 20, 25, 50... years and the amounts in up to five
// round steps, the fewest that leave every label whole and apart at the plot's size, chosen again
// whenever the plot changes size. The legend (chartlegend.h) sits below the chart and wraps
// its names onto more lines where one is too narrow: Qt Charts' own legend keeps one line and
// cuts the names short.

#include "calc/format.h"
#include "calc/schedule.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace tarnwick {

class ChartLegend;

class ScheduleChart : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleChart(QWidget* parent = nullptr);

    // Draws the schedule: the loan as it stands a month before the first payment, then one
    // point a month at its payment date with the balance after the payment and the sums of
    // interest and principal up to and including that month, in currency units.
    // With withoutEvents, the schedule of the same plan without its events, that one's balance
    // is drawn too, dashed in the balance's colour.
    void setSchedule(const Schedule& schedule, QDate firstPayment, const RegionalSettings& rs,
                     const Schedule* withoutEvents = nullptr);

    // The position of a date on the time axis, in years.
    static qreal yearsOf(QDate date);
    static qreal yearsOf(ScheduleDate date);

    enum Line { Balance, InterestPaid, PrincipalPaid, PlainBalance, LineCount };
    // The points of a line, one a payment and the one before the first; none for PlainBalance
    // without a schedule without events.
    QList<QPointF> points(Line line) const { return points_[line]; }
    // Those drawn (SimplifiedLine): within half a pixel of every point of the line on a chart up
    // to 4000 pixels across.
    QList<QPointF> drawnPoints(Line line) const;
    static constexpr qreal DrawingTolerance = 1.0 / 8000;
    // The time axis' range and tick interval in years; the amount axis' labels, bottom up.
    QPointF timeRange() const;
    qreal timeTickInterval() const;
    QStringList amountLabels() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps for the plot laid out, or for the size given.
    void fitTicks();
    void fitTicks(QSizeF plot);
    // The round step of the amounts, their number and labels, for a plot this tall.
    struct AmountTicks {
        double step;
        int ticks;
        QStringList labels;
    };
    AmountTicks amountTicks(qreal plotHeight) const;
    // The plot that a chart view of this size is likely to give, before it was ever laid out.
    QSizeF likelyPlot(QSize viewSize) const;
    void showLegend();

    QChart* chart_;
    QChartView* view_;
    QLineSeries* series_[LineCount];
    QList<QPointF> points_[LineCount];
    QValueAxis* timeAxis_;
    QCategoryAxis* amountAxis_;
    ChartLegend* legend_;
    qreal firstYear_ = 0;  // where the time axis starts
    qreal lastX_ = 0;      // the last payment's place on it
    double topAmount_ = 0; // the largest amount drawn
    RegionalSettings regional_;
    bool attached_ = false;
    bool plainShown_ = false;           // the legend names the balance without events
    std::optional<LoanPlan> plainPlan_; // of the balance without events drawn
    QPointF plainSpans_;                // the spans it was drawn for
};

} // namespace tarnwick
