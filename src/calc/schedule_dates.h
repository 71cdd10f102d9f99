// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payment dates of a whole schedule at once, for BuildSchedule.

#include "calc/schedule.h"

#include <span>

namespace tarnwick {

// Sets rows[i].date to PaymentDate(first, frequency, i + 1), stepping a civil date forward by
// 7 or 14 days, or by whole months, instead of converting every date to and from a day count.
void AssignPaymentDates(std::span<ScheduleRow> rows, ScheduleDate first,
                        PaymentFrequency frequency);

} // namespace tarnwick
