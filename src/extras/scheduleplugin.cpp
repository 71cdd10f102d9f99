// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/scheduleplugin.h"

#include "schedule/comparewindow.h"
#include "schedule/schedulewindow.h"

namespace tarnwick {

namespace {

// Opens the windows over the main window; their Print... goes where the context says, which
// is printing in the other module, loaded only when a schedule is printed.
class Schedules final : public ScheduleOpener {
public:
    explicit Schedules(const ServiceContext& context)
        : print_(context.print), reportError_(context.reportError), webAddress_(context.webAddress),
          requestHelp_(context.requestHelp), loanFileUsed_(context.loanFileUsed) {}
    void open(const LoanPlan& plan, const RegionalSettings& rs, QWidget* parent) override {
        if (ScheduleWindow* window = ScheduleWindow::open(plan, rs, parent))
            connectWindow(window);
    }
    bool openFile(const QString& path, const RegionalSettings& rs, QWidget* parent) override {
        ScheduleWindow* window = ScheduleWindow::openFile(path, rs, parent);
        if (!window)
            return false;
        connectWindow(window);
        if (loanFileUsed_)
            loanFileUsed_(path);
        return true;
    }

private:
    void connectWindow(ScheduleWindow* window) {
        window->setWebAddress(webAddress_);
        window->setErrorReporter(reportError_);
        window->setHelpRequest(requestHelp_);
        if (print_)
            window->setPrintHandler(print_);
        if (loanFileUsed_)
            window->setSavedHandler(loanFileUsed_);
    }
    void compare(const RegionalSettings& rs, QWidget* parent) override {
        CompareWindow::open(parent, {rs, print_, reportError_, webAddress_, requestHelp_});
    }

    std::function<void(const PrintJob&)> print_;
    ServiceContext::ErrorReporter reportError_;
    QString webAddress_;
    std::function<void(int)> requestHelp_;
    std::function<void(const QString&)> loanFileUsed_;
};

} // namespace

std::unique_ptr<ScheduleOpener> SchedulePlugin::open(const ServiceContext& context) {
    return std::make_unique<Schedules>(context);
}

} // namespace tarnwick
