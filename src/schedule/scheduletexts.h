// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the schedule window and its models share: amounts, spans of months, the captions
// of the payment frequencies (the library's dates as Qt's are services/scheduledates.h).

#include "calc/format.h"
#include "calc/schedule.h"
#include "calc/schedule_writers.h"
#include "services/scheduledates.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QString>
#include <QVariant>

namespace tarnwick::scheduletexts {

inline QString money(CentsTotal cents, const RegionalSettings& rs) {
    return QString::fromStdString(ScheduleCurrency(cents, rs));
}

inline QString tr(const char* text) {
    return QCoreApplication::translate("tarnwick::ScheduleWindow", text);
}

inline QString count(std::int64_t n, const char* one, const char* many) {
    return n == 1 ? tr(one) : tr(many).arg(n);
}

// 361 -> "361 months (30 years 1 month)"
inline QString monthsText(std::int64_t months) {
    const QString text = count(months, "1 month", "%1 months");
    const std::int64_t years = months / 12, rest = months % 12;
    if (years == 0)
        return text;
    QString span = count(years, "1 year", "%1 years");
    if (rest)
        span += QLatin1Char(' ') + count(rest, "1 month", "%1 months");
    return text + QStringLiteral(" (") + span + QLatin1Char(')');
}

// The number of payments: months when they are monthly, else "26 payments".
inline QString periodsText(std::int64_t periods, PaymentFrequency frequency) {
    return frequency == PaymentFrequency::Monthly ? monthsText(periods)
                                                  : count(periods, "1 payment", "%1 payments");
}

inline QString frequencyCaption(PaymentFrequency frequency) {
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return tr("Monthly");
    case PaymentFrequency::SemiMonthly:
        return tr("Semi-monthly");
    case PaymentFrequency::Biweekly:
        return tr("Biweekly");
    case PaymentFrequency::Weekly:
        return tr("Weekly");
    case PaymentFrequency::Quarterly:
        return tr("Quarterly");
    case PaymentFrequency::Annually:
        return tr("Annually");
    case PaymentFrequency::AcceleratedBiweekly:
        return tr("Accelerated biweekly");
    case PaymentFrequency::AcceleratedWeekly:
        return tr("Accelerated weekly");
    }
    return {};
}

inline constexpr const char* CaptionProperty = "tarnwickCaption";

// A screen reader reads a value label with its caption: "Loan amount: $97,000.00".
inline void showValue(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(label->property(CaptionProperty).toString() + QStringLiteral(": ") +
                             text);
}

} // namespace tarnwick::scheduletexts
