// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's heavy features live in two modules of their own, each loaded on the first use
// of what it holds (see app/moduleloader.h):
//   tarnwick-extras    the help, printing and the update center: Qt Help, Print Support,
//                      Network and libsodium;
//   tarnwick-schedule  the payment schedule windows: Qt Charts.
// Linking those libraries into the program would load and relocate them all at every start;
// behind these interfaces the program needs only Qt Core, Gui and Widgets. Apart, a schedule
// window loads Qt Charts alone, and printing one loads the extras module then.
//
// Each interface is pure and carries values, the loan maths' types and Qt's own, never a type
// of the libraries behind it, so that both sides compile it alike. A module is handed one
// ServiceContext for a main window and makes that window's services from it; what a service
// creates (windows, engines) belongs to the context's main window. A service that fails throws
// or reports a ServiceError (serviceerror.h).

#include "calc/format.h"
#include "calc/schedule.h"
#include "services/printjob.h"
#include "services/servicecontext.h"
#include "services/serviceerror.h"

#include <QtPlugin>

#include <memory>

class QWidget;

namespace tarnwick {

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showContents() = 0;
    virtual void showIndex() = 0;
    virtual void showHelpOnHelp() = 0;
    virtual void showContext(int context) = 0;
    // Closes the help window, if one is open, and the help engine.
    virtual void quit() = 0;
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // Prepares the report of job, shows its preview modally over the window the command came
    // from (the active one) and returns when it has closed. A failure is reported over that
    // window.
    virtual void preview(const PrintJob& job) = 0;
    // The printer and paper of every later print.
    virtual void printerSetup() = 0;
};

class UpdateCenter {
public:
    virtual ~UpdateCenter() = default;
    // Opens the update center, modal and centred over the main window; returns when it closes.
    virtual void show() = 0;
};

class ScheduleOpener {
public:
    virtual ~ScheduleOpener() = default;
    // A window of its own with the plan's schedule; a plan without one says why over parent
    // and opens nothing. Its Print... goes to the context's print.
    virtual void open(const LoanPlan& plan, const RegionalSettings& rs, QWidget* parent) = 0;
    // The Compare Loans window over parent (the main window), listing the schedule windows
    // open over it; the one already open comes to the front.
    virtual void compare(const RegionalSettings& rs, QWidget* parent) = 0;
    // A window of its own with the loan of the loan file at path; a file that cannot be read,
    // or whose loan has no schedule, is reported over parent and opens nothing. Returns whether
    // a window opened.
    virtual bool openFile(const QString& path, const RegionalSettings& rs, QWidget* parent) = 0;
};

// The extras module's services of one main window. Each is made on its first request and is
// cheap to make: its engine and windows are made on its own first request.
class ExtraServices {
public:
    virtual ~ExtraServices() = default;
    virtual HelpService& help() = 0;
    virtual PrintService& printing() = 0;
    virtual UpdateCenter& updates() = 0;
};

// What the extras module makes.
class Extras {
public:
    virtual ~Extras() = default;
    // The services of context.mainWindow; they must not outlive it.
    virtual std::unique_ptr<ExtraServices> open(const ServiceContext& context) = 0;
};

// What the schedule module makes.
class ScheduleModule {
public:
    virtual ~ScheduleModule() = default;
    // The schedule windows of context.mainWindow; the opener must not outlive it.
    virtual std::unique_ptr<ScheduleOpener> open(const ServiceContext& context) = 0;
};

} // namespace tarnwick

#define TarnwickExtras_iid "org.tarnwick.Extras/4.0"
Q_DECLARE_INTERFACE(tarnwick::Extras, TarnwickExtras_iid)
#define TarnwickScheduleModule_iid "org.tarnwick.ScheduleModule/3.0"
Q_DECLARE_INTERFACE(tarnwick::ScheduleModule, TarnwickScheduleModule_iid)
