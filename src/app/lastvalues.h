// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last-values settings file, Tarnwk.ini: the four loan variables, remembered from one run
// to the next in section [LastValues].

#include "calc/format.h"
#include "calc/spread.h"

#include <QString>

namespace tarnwick {

inline constexpr const char* SettingsFileName = "Tarnwk.ini";

// Where the settings file lives: beside the program (appPath, ending in '/') when a settings
// file is already there or that folder is writable - a portable install; otherwise in the
// user's configuration folder, $XDG_CONFIG_HOME/tarnwick/ (~/.config/tarnwick/ by default).
QString LocateSettingsFile(const QString& appPath);

// Reads Loan, Interest, Term and Payment into inputs, in that order. A missing file, section
// or key gives the default text ("100000", "8.75", "360", "786.7"); texts are numbers with the
// regional decimal separator or a point. Throws ConversionError at the first text that is not
// a number; the fields before it are set, the rest untouched.
void ReadLastValues(const QString& path, const RegionalSettings& rs, SpreadInputs& inputs);

// Writes the four keys, each as FormatGeneral at 15 digits, keeping every other line of the
// file. Throws FileWriteError ("Unable to write to <path>") at the first key that cannot be
// written; the keys after it are not written.
void WriteLastValues(const QString& path, const RegionalSettings& rs, const SpreadInputs& inputs);

} // namespace tarnwick
