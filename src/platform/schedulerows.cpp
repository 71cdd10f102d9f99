// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/schedulerows.h"

#include "calc/schedule_writers.h"

#include <QLocale>

namespace tarnwick {

namespace {

QString money(CentsTotal cents, const RegionalSettings& rs) {
    return QString::fromStdString(ScheduleCurrency(cents, rs));
}

} // namespace

std::vector<CalendarYear> CalendarYears(const Schedule& schedule) {
    std::vector<CalendarYear> years;
    std::size_t row = 0;
    for (const ScheduleYear& sums : SummarizeByYear(schedule)) {
        CalendarYear year{sums, 0};
        for (; row < schedule.rows.size() && schedule.rows[row].date &&
               static_cast<int>(schedule.rows[row].date->year()) == sums.year;
             ++row)
            ++year.payments;
        years.push_back(year);
    }
    return years;
}

QStringList ScheduleRowTexts(const ScheduleRow& row, QDate date, PaymentFrequency frequency,
                             const RegionalSettings& rs) {
    // Monthly payments by their month; the others, several a month, by their day.
    const QString dateText = !date.isValid()
                                 ? QString()
                                 : QLocale().toString(date, frequency == PaymentFrequency::Monthly
                                                                ? QStringLiteral("MMM yyyy")
                                                                : QStringLiteral("d MMM yyyy"));
    return {QString::number(row.period), dateText,
            money(row.payment, rs),      money(row.interest, rs),
            money(row.principal, rs),    money(row.balance, rs)};
}

QStringList ScheduleRowTexts(const Schedule& schedule, std::size_t rowIndex,
                             const RegionalSettings& rs) {
    const ScheduleRow& row = schedule.rows[rowIndex];
    const QDate date = row.date ? QDate(static_cast<int>(row.date->year()),
                                        static_cast<int>(static_cast<unsigned>(row.date->month())),
                                        static_cast<int>(static_cast<unsigned>(row.date->day())))
                                : QDate();
    QStringList texts = ScheduleRowTexts(row, date, schedule.plan.frequency, rs);
    if (!schedule.plan.events.empty())
        texts << QString::fromStdString(EventRowText(schedule, rowIndex));
    return texts;
}

QStringList ScheduleRowTexts(const ScheduleYear& year, const RegionalSettings& rs) {
    return {QString::number(year.year), money(year.payment, rs), money(year.interest, rs),
            money(year.principal, rs), money(year.balance, rs)};
}

} // namespace tarnwick
