// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversations of the update center: the version check under its wait window, and the
// retrieval of an update (ReadMe offer, download question, save dialog, download with
// progress, install question, verification and start), each step a modal question or window.

#include "update/updateservice.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tarnwick::update {

inline constexpr char kApplicationTitle[] = "Tarnwick";

struct SaveChoice {
    QString path;
    SaveFilter filter = SaveFilter::Application;
};
// Asks where to save the update; proposed is the suggested path. Nothing when cancelled.
using SaveDialog =
    std::function<std::optional<SaveChoice>(QWidget* parent, const QString& proposed)>;

// The standard save dialog (Qt's own, not the desktop's, so that it looks the same everywhere
// and can be answered by a test): object name "saveUpdateDialog", the three filters, a question
// before an existing file is replaced, an existing folder required.
std::optional<SaveChoice> askSaveFile(QWidget* parent, const QString& proposed);
// "Application (*.EXE)", "Zipped File (*.ZIP)", "All Files (*)".
QStringList saveFilters();

// Runs the version check while the "Please Wait" window shows.
Outcome checkVersionWithWait(QWidget* parent, UpdateService& service);

// Retrieves, verifies and starts the update. True when the update was downloaded.
bool retrieveUpdate(QWidget* parent, UpdateService& service, const SaveDialog& save);

// Shows a message box; "\r" and "\r\n" in the text show as line breaks. Returns the button.
int showBox(QWidget* parent, int icon, const QString& title, const QString& text, int buttons,
            const QString& details = QString());

} // namespace tarnwick::update
