#pragma once
// ScheduleChart: the balance and the interest and principal paid so far, month by month, drawn
// by Qt Charts. Its header keeps Qt Charts out of the files that use it.

#include "calc/schedule.h"

#include <QDate>
#include <QWidget>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace tarnwick {

class ScheduleChart : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleChart(QWidget* parent = nullptr);

    // Draws the schedule: one point a month at its payment date, the balance after the payment
    // and the sums of interest and principal up to and including that month, in currency units.
    void setSchedule(const Schedule& schedule, QDate firstPayment);

    // The points of each line (for tests and screen readers' descriptions).
    QList<QPointF> balancePoints() const;
    QList<QPointF> interestPoints() const;
    QList<QPointF> principalPoints() const;

private:
    QChartView* view_;
    QChart* chart_;
    QLineSeries* balance_;
    QLineSeries* interest_;
    QLineSeries* principal_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* amountAxis_;
};

} // namespace tarnwick
