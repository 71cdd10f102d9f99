// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds and loads the tarnwick-extras module (see extras.h) on the first call, once per run.
// It is looked for beside the program first - a build or portable install - then in the
// installed library folder (lib/<multiarch>/tarnwick beside the program's bin folder), then in
// the folder that TARNWICK_PLUGIN_PATH names, if set.

#include <QStringList>

#include <stdexcept>

namespace tarnwick {

class Extras;

// The module cannot be loaded; what() names the file, the folders searched and the reason.
class ExtrasUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The module's file name on this platform.
QString ExtrasFileName();

// The folders searched, in order, for a program in programFolder.
QStringList ExtrasSearchFolders(const QString& programFolder);

// The module's factory; loaded on the first call and kept loaded for the run. Throws
// ExtrasUnavailable when no folder has a module that loads; the next call looks again.
Extras& LoadExtras();

} // namespace tarnwick
