#include "schedule/schedulechart.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace tarnwick {

ScheduleChart::ScheduleChart(QWidget* parent)
    : QWidget(parent), view_(new QChartView(this)), chart_(new QChart),
      balance_(new QLineSeries(chart_)), interest_(new QLineSeries(chart_)),
      principal_(new QLineSeries(chart_)), timeAxis_(new QDateTimeAxis(chart_)),
      amountAxis_(new QValueAxis(chart_)) {
    balance_->setName(tr("Balance"));
    interest_->setName(tr("Interest paid"));
    principal_->setName(tr("Principal paid"));
    for (QLineSeries* s : {balance_, interest_, principal_})
        chart_->addSeries(s);
    timeAxis_->setFormat(QStringLiteral("yyyy"));
    amountAxis_->setLabelFormat(QStringLiteral("%.0f"));
    amountAxis_->setMin(0);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(amountAxis_, Qt::AlignLeft);
    for (QLineSeries* s : {balance_, interest_, principal_}) {
        s->attachAxis(timeAxis_);
        s->attachAxis(amountAxis_);
    }
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins({4, 4, 4, 4});
    view_->setChart(chart_);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

void ScheduleChart::setSchedule(const Schedule& s, QDate firstPayment) {
    QList<QPointF> balance, interest, principal;
    balance.reserve(static_cast<qsizetype>(s.rows.size()) + 1);
    interest.reserve(balance.capacity());
    principal.reserve(balance.capacity());
    // The loan as it stands a month before the first payment, then after each payment.
    auto when = [&](int month) {
        return static_cast<qreal>(firstPayment.addMonths(month).startOfDay().toMSecsSinceEpoch());
    };
    balance << QPointF(when(-1), static_cast<qreal>(s.loan) / 100);
    interest << QPointF(when(-1), 0);
    principal << QPointF(when(-1), 0);
    std::int64_t interestSum = 0, principalSum = 0;
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const ScheduleRow& r = s.rows[i];
        interestSum += r.interest;
        principalSum += r.principal;
        const qreal x = when(static_cast<int>(i));
        balance << QPointF(x, static_cast<qreal>(r.balance) / 100);
        interest << QPointF(x, static_cast<qreal>(interestSum) / 100);
        principal << QPointF(x, static_cast<qreal>(principalSum) / 100);
    }
    balance_->replace(balance);
    interest_->replace(interest);
    principal_->replace(principal);
    timeAxis_->setRange(firstPayment.addMonths(-1).startOfDay(),
                        firstPayment.addMonths(static_cast<int>(s.rows.size()) - 1).startOfDay());
    const double top = static_cast<double>(std::max({s.loan, interestSum, principalSum})) / 100;
    amountAxis_->setRange(0, top);
    amountAxis_->applyNiceNumbers();
}

QList<QPointF> ScheduleChart::balancePoints() const {
    return balance_->points();
}
QList<QPointF> ScheduleChart::interestPoints() const {
    return interest_->points();
}
QList<QPointF> ScheduleChart::principalPoints() const {
    return principal_->points();
}

} // namespace tarnwick
