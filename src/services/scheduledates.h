// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loan maths' payment dates as Qt's and back, for the windows that show a schedule and the
// report that prints it.

#include "calc/schedule.h"

#include <QDate>

namespace tarnwick {

inline QDate toQDate(ScheduleDate date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())));
}

inline ScheduleDate toScheduleDate(QDate date) {
    return std::chrono::year(date.year()) / std::chrono::month(unsigned(date.month())) /
           std::chrono::day(unsigned(date.day()));
}

} // namespace tarnwick
