// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's heavy features - the help, printing, the update center and the payment
// schedule - live in a module of their own, tarnwick-extras, loaded on the first use of any of
// them (see app/extrasloader.h). Linking Qt Help, Print Support, Network, Charts and libsodium
// into the program would load and relocate them all at every start; behind these interfaces
// the program needs only Qt Core, Gui and Widgets.
//
// Each interface is pure and carries values, the loan maths' types and Qt's own, never a type
// of the libraries behind it, so that both sides compile it alike. The module is handed one
// ServiceContext for a main window and makes that window's services from it; what a service
// creates (windows, engines) belongs to the context's main window. A service that fails throws
// or reports a ServiceError (serviceerror.h).

#include "calc/format.h"
#include "calc/schedule.h"
#include "services/paymentchartdata.h"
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
    // Prepares the payment chart of chart, shows its preview modally and returns when it has
    // closed.
    virtual void printChart(const PaymentChartData& chart) = 0;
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
    // A window of its own with the request's schedule; a request without one says why over
    // parent and opens nothing.
    virtual void open(const ScheduleRequest& request, const RegionalSettings& rs,
                      QWidget* parent) = 0;
};

// The services of one main window. Each is made on its first request and is cheap to make:
// its engine and windows are made on its own first request.
class Services {
public:
    virtual ~Services() = default;
    virtual HelpService& help() = 0;
    virtual PrintService& printing() = 0;
    virtual UpdateCenter& updates() = 0;
    virtual ScheduleOpener& schedules() = 0;
};

// What the module makes.
class Extras {
public:
    virtual ~Extras() = default;
    // The services of context.mainWindow; they must not outlive it.
    virtual std::unique_ptr<Services> open(const ServiceContext& context) = 0;
};

} // namespace tarnwick

#define TarnwickExtras_iid "org.tarnwick.Extras/2.0"
Q_DECLARE_INTERFACE(tarnwick::Extras, TarnwickExtras_iid)
