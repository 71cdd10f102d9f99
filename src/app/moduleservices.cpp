// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/moduleservices.h"

#include "app/moduleloader.h"

namespace tarnwick {

ExtraServices& ModuleServices::extras() {
    if (!extras_)
        extras_ = LoadExtras().open(context_);
    return *extras_;
}

ScheduleOpener& ModuleServices::schedules() {
    if (!schedules_)
        schedules_ = LoadScheduleModule().open(context_);
    return *schedules_;
}

} // namespace tarnwick
