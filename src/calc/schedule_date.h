// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A payment's date: a civil date of the proleptic Gregorian calendar.

#include <chrono>

namespace tarnwick {

using ScheduleDate = std::chrono::year_month_day;

} // namespace tarnwick
