#include "extras/extrasplugin.h"

#include "help/helpclient.h"
#include "help/helpwindow.h"
#include "platform/internetsettings.h"
#include "print/paymentchart.h"
#include "print/printcontroller.h"
#include "schedule/schedulewindow.h"
#include "update/ui/updatewindow.h"
#include "update/updateservice.h"

#include <QPointer>

namespace tarnwick {

namespace {

// The wrapped objects are children of their owner, which deletes them; a wrapper outliving
// them does nothing.

class Help final : public HelpService {
public:
    explicit Help(HelpClient* client) : client_(client) {}
    void showContents() override {
        if (client_)
            client_->showContents();
    }
    void showIndex() override {
        if (client_)
            client_->showIndex();
    }
    void showHelpOnHelp() override {
        if (client_)
            client_->showHelpOnHelp();
    }
    void showContext(int context) override {
        if (client_)
            client_->showContext(context);
    }
    void quit() override {
        if (client_)
            client_->quit();
    }

private:
    QPointer<HelpClient> client_;
};

class Print final : public PrintService {
public:
    explicit Print(PrintController* controller) : controller_(controller) {}
    void print(const ChartSource& source) override {
        if (controller_)
            controller_->print(source);
    }
    void printerSetup(QWidget* parent) override {
        if (controller_)
            controller_->printerSetup(parent);
    }

private:
    QPointer<PrintController> controller_;
};

class Updates final : public UpdateCenter {
public:
    explicit Updates(update::UpdateService* service) : service_(service) {}
    void show(QWidget* mainWindow) override {
        if (service_)
            update::showUpdateCenter(mainWindow, *service_);
    }

private:
    QPointer<update::UpdateService> service_;
};

class Schedules final : public ScheduleOpener {
public:
    // print: where the windows' Print... goes; none: the windows do not print.
    Schedules(std::function<PrintController*()> print, QString webAddress)
        : print_(std::move(print)), webAddress_(std::move(webAddress)) {}
    void open(const ScheduleRequest& request, const RegionalSettings& rs,
              QWidget* parent) override {
        ScheduleWindow* window = ScheduleWindow::open(request, rs, parent);
        if (!window)
            return;
        window->setWebAddress(webAddress_);
        window->setReportPreview([print = print_](report::Report& report) {
            if (PrintController* controller = print())
                controller->preview(report);
        });
    }

private:
    std::function<PrintController*()> print_;
    QString webAddress_;
};

} // namespace

std::unique_ptr<HelpService> ExtrasPlugin::createHelp(const QStringList& folders, QObject* owner) {
    return std::make_unique<Help>(
        new HelpClient(folders.isEmpty() ? HelpClient::defaultSearchFolders() : folders, owner));
}

std::unique_ptr<PrintService> ExtrasPlugin::createPrint(QWidget* window, ErrorReporter reporter,
                                                        std::function<void(int topic)> help,
                                                        const QString& webAddress) {
    auto* controller = new PrintController(window);
    printController_ = controller;
    webAddress_ = webAddress;
    controller->chart().setWebAddress(webAddress);
    controller->setErrorReporter(std::move(reporter));
    if (help)
        QObject::connect(controller, &PrintController::helpRequested, controller,
                         [help = std::move(help)](int topic) { help(topic); });
    return std::make_unique<Print>(controller);
}

std::unique_ptr<UpdateCenter> ExtrasPlugin::createUpdateCenter(const InternetSettings& settings,
                                                               std::function<void()> beforeUpdate,
                                                               QObject* owner) {
    auto* service = new update::UpdateService(owner);
    update::applyInternetSettings(*service, settings);
    if (beforeUpdate)
        QObject::connect(service, &update::UpdateService::aboutToStartUpdate, service,
                         [before = std::move(beforeUpdate)] { before(); });
    return std::make_unique<Updates>(service);
}

std::unique_ptr<ScheduleOpener> ExtrasPlugin::createScheduleOpener() {
    return std::make_unique<Schedules>(
        [self = QPointer<ExtrasPlugin>(this)] {
            return self ? self->printController_.data() : nullptr;
        },
        webAddress_);
}

} // namespace tarnwick
