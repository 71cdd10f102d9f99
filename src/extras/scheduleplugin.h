// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tarnwick-schedule module's factory: the payment schedule windows behind the
// ScheduleOpener interface of services/services.h.

#include "services/services.h"

#include <QObject>

namespace tarnwick {

class SchedulePlugin : public QObject, public ScheduleModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TarnwickScheduleModule_iid)
    Q_INTERFACES(tarnwick::ScheduleModule)
public:
    std::unique_ptr<ScheduleOpener> open(const ServiceContext& context) override;
};

} // namespace tarnwick
