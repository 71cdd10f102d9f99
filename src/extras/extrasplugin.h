// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tarnwick-extras module's factory: the help, printing and the update center behind the
// interfaces of services/services.h, each wrapping its library's own class.

#include "services/services.h"

#include <QObject>
#include <QPointer>

namespace tarnwick {

class ExtrasPlugin : public QObject, public Extras {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TarnwickExtras_iid)
    Q_INTERFACES(tarnwick::Extras)
public:
    std::unique_ptr<ExtraServices> open(const ServiceContext& context) override;
};

} // namespace tarnwick
