// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds and loads the program's modules (see services/services.h), each on its first use and
// once per run. A module is looked for beside the program first - a build or portable install
// - then in the installed library folder (lib/<multiarch>/tarnwick beside the program's bin
// folder), then in the folder that TARNWICK_PLUGIN_PATH names, if set.

#include <QStringList>

#include <stdexcept>

namespace tarnwick {

class Extras;
class ScheduleModule;

// A module cannot be loaded; what() names the file, the folders searched and the reason.
class ModuleUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The modules' file names on this platform.
QString ExtrasFileName();
QString ScheduleModuleFileName();

// The folders searched, in order, for a program in programFolder.
QStringList ModuleSearchFolders(const QString& programFolder);

// A module's factory; loaded on the first call and kept loaded for the run. Throws
// ModuleUnavailable when no folder has the module in a form that loads; the next call looks
// again.
Extras& LoadExtras();
ScheduleModule& LoadScheduleModule();

} // namespace tarnwick
