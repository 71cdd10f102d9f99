#pragma once
// The program's heavy features - the help, printing, the update center and the payment
// schedule - live in a module of their own, tarnwick-extras, loaded on the first use of any of
// them (see extrasloader.h). Linking Qt Help, Print Support, Network, Charts and libsodium into
// the program would load and relocate them all at every start; behind these interfaces the
// program needs only Qt Core, Gui and Widgets.
//
// Each interface is pure and carries no Qt module beyond Widgets, so that both sides compile it
// alike. What a service creates (windows, engines) belongs to the QObject parent it is given.

#include "calc/format.h"
#include "calc/schedule.h"
#include "print/chartsource.h"

#include <QStringList>
#include <QtPlugin>

#include <exception>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace tarnwick {

struct InternetSettings;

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
    // Prepares the payment chart, shows its preview modally and returns when it has closed.
    virtual void print(const ChartSource& source) = 0;
    // The printer and paper of the next print.
    virtual void printerSetup(QWidget* parent) = 0;
};

class UpdateCenter {
public:
    virtual ~UpdateCenter() = default;
    // Opens the update center, modal and centred over the main window; returns when it closes.
    virtual void show(QWidget* mainWindow) = 0;
};

class ScheduleOpener {
public:
    virtual ~ScheduleOpener() = default;
    // A window of its own with the request's schedule; a request without one says why over
    // parent and opens nothing.
    virtual void open(const ScheduleRequest& request, const RegionalSettings& rs,
                      QWidget* parent) = 0;
};

// What the module makes. Every service is cheap to create: its engine and windows are made on
// its first request, as children of owner.
class Extras {
public:
    using ErrorReporter = std::function<void(QObject* sender, std::exception_ptr error)>;

    virtual ~Extras() = default;
    // Looks for the help collection in folders, in order; empty: the usual places.
    virtual std::unique_ptr<HelpService> createHelp(const QStringList& folders, QObject* owner) = 0;
    // Failures go to reporter; F1 in the preview calls help with the preview's topic. The
    // chart's footer shows webAddress, the maker's site.
    virtual std::unique_ptr<PrintService> createPrint(QWidget* window, ErrorReporter reporter,
                                                      std::function<void(int topic)> help,
                                                      const QString& webAddress) = 0;
    // beforeUpdate runs when an update is about to start and end the program.
    virtual std::unique_ptr<UpdateCenter> createUpdateCenter(const InternetSettings& settings,
                                                             std::function<void()> beforeUpdate,
                                                             QObject* owner) = 0;
    virtual std::unique_ptr<ScheduleOpener> createScheduleOpener() = 0;
};

} // namespace tarnwick

#define TarnwickExtras_iid "org.tarnwick.Extras/1.0"
Q_DECLARE_INTERFACE(tarnwick::Extras, TarnwickExtras_iid)
