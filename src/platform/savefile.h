// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a user's file: asking where it goes, and writing it whole (settings/atomicsave.h) so
// that a failure never leaves half of it.
//
//     if (!tarnwick::saveUserFile(this, tr("Save as CSV"),
//                                 tr("The schedule could not be saved to %1:\n%2"), path, csv))
//         return false; // the user has been told why

#include "settings/atomicsave.h"

#include <QByteArray>
#include <QString>

class QFileDialog;
class QWidget;

namespace tarnwick {

// writeFileAtomically() for a file the user chose: on failure a warning box over parent, with the
// caption title, shows failureText.arg(the path in the platform's form, the reason). Returns
// whether the file was written.
bool saveUserFile(QWidget* parent, const QString& title, const QString& failureText,
                  const QString& path, const QByteArray& bytes);

// The dialog that asks where a user's file goes: titled title, showing filter, in the
// Documents folder with fileName chosen, adding suffix when the user types none; deleted when
// it closes. The caller names it, connects its fileSelected and open()s it, window-modal, so the
// event loop goes on.
QFileDialog* newSaveDialog(QWidget* parent, const QString& title, const QString& filter,
                           const QString& suffix, const QString& fileName);

} // namespace tarnwick
