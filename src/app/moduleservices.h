// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services of one main window, each from its module: the help, printing and the update
// center from tarnwick-extras, the schedule windows from tarnwick-schedule. A module is loaded
// on the first request of one of its services, so opening a schedule loads Qt Charts and
// nothing of the help, printing or the network. A module that cannot be loaded throws
// ModuleUnavailable (moduleloader.h) from that request; the next one tries again.

#include "services/services.h"

#include <memory>

namespace tarnwick {

class ModuleServices {
public:
    explicit ModuleServices(ServiceContext context) : context_(std::move(context)) {}

    HelpService& help() { return extras().help(); }
    PrintService& printing() { return extras().printing(); }
    UpdateCenter& updates() { return extras().updates(); }
    ScheduleOpener& schedules();

    // The help, if it was ever asked for; nothing is loaded to find out.
    HelpService* helpIfLoaded() { return extras_ ? &extras_->help() : nullptr; }

private:
    ExtraServices& extras();

    ServiceContext context_;
    std::unique_ptr<ExtraServices> extras_;
    std::unique_ptr<ScheduleOpener> schedules_;
};

} // namespace tarnwick
