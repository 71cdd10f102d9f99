// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the modules' services need of the program, handed to each module once for a main
// window: the window itself, where failures go, how to ask for help or print a schedule, the
// maker's addresses and where the help is.

#include "services/printjob.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QObject;
class QWidget;

namespace tarnwick {

struct InternetSettings;

struct ServiceContext {
    using ErrorReporter = std::function<void(QObject* sender, std::exception_ptr error)>;

    // The owner of the services' windows and engines; the parent of their modal windows.
    QWidget* mainWindow = nullptr;
    // Where a failure in a service's window goes (the application's handler).
    ErrorReporter reportError;
    // F1 in a service's window asks for that window's help topic.
    std::function<void(int topic)> requestHelp;
    // The maker's addresses and the update key; must outlive the services.
    const InternetSettings* internet = nullptr;
    // The maker's site as printed pages show it ("www.pellandor.example").
    QString webAddress;
    // Where the help collection is looked for, in order; empty: the usual places.
    QStringList helpFolders;
    // Runs when an update is about to start and end the program.
    std::function<void()> beforeUpdate;
    // Where a schedule window's Print... goes (the extras module's printing, which is in
    // another module); empty: schedule windows do not print. It throws what fails, for the
    // window that printed to report over itself.
    std::function<void(const PrintJob&)> print;
    // Runs with the path of each loan file a schedule window opens or saves (the main
    // window's recent loans); empty: nobody keeps them.
    std::function<void(const QString& path)> loanFileUsed;
};

} // namespace tarnwick
