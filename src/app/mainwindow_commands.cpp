// The main window's commands that open other windows or hand an address to the desktop:
// printing, the update center, the about and disclaimer windows, the help and the maker's web pages
// and mailboxes. Each window, the printer, the help engine and the addresses are made on first use,
// and printing, the update center and the help come from the extras module, loaded then too, so
// start-up pays for none of them.

#include "app/mainwindow.h"

#include "app/application.h"
#include "app/inputpanel.h"

#include "app/extrasloader.h"
#include "platform/weblinks.h"
#include "services/services.h"
#include "windows/aboutwindow.h"
#include "windows/disclaimerwindow.h"
#include "windows/modalwindow.h"

namespace tarnwick {

WebLinks& MainWindow::webLinks() {
    if (!webLinks_)
        webLinks_ = std::make_unique<WebLinks>(InternetSettings::read(options_.settingsPath),
                                               options_.openUrl);
    return *webLinks_;
}

Services& MainWindow::services() {
    if (!services_) {
        ServiceContext context;
        context.mainWindow = this;
        context.reportError = &TarnwickApplication::reportException;
        context.requestHelp = [this](int topic) {
            guarded(this, [&] { services().help().showContext(topic); });
        };
        context.internet = &webLinks().settings();
        context.helpFolders = options_.helpFolders;
        // Starting an update ends the program without closing the window: what the user
        // entered is written first.
        context.beforeUpdate = [this] { guarded(this, [&] { saveLastValues(); }); };
        services_ = LoadExtras().open(context);
    }
    return *services_;
}

// The chart prints the fields as they hold them now, with the kept table.
void MainWindow::print() {
    PaymentChartData chart{session_.mode(),
                           {inputPanel_->value(Variable::Loan), inputPanel_->value(Variable::Rate),
                            inputPanel_->value(Variable::Term),
                            inputPanel_->value(Variable::Payment)},
                           session_.table(),
                           options_.regional,
                           webLinks().homePageCaption()};
    services().printing().printChart(chart);
}

void MainWindow::printerSetup() {
    services().printing().printerSetup();
}

void MainWindow::showUpdate() {
    services().updates().show();
}

void MainWindow::quitHelp() {
    if (services_)
        services_->help().quit();
}

void MainWindow::showDisclaimer() {
    openCentredModal<DisclaimerWindow>(this);
}

void MainWindow::showAbout() {
    openCentredModal<AboutWindow>(this, webLinks());
}

void MainWindow::helpContents() {
    services().help().showContents();
}
void MainWindow::helpSearch() {
    services().help().showIndex();
}
void MainWindow::helpOnHelp() {
    services().help().showHelpOnHelp();
}

void MainWindow::openHomePage() {
    webLinks().open(WebLinks::Link::HomePage);
}
void MainWindow::openProgramPage() {
    webLinks().open(WebLinks::Link::ApplicationPage);
}
void MainWindow::openFreewarePage() {
    webLinks().open(WebLinks::Link::FreewarePage);
}
void MainWindow::openSuggestionBox() {
    webLinks().open(WebLinks::Link::SuggestionPage);
}
void MainWindow::mailSuggestions() {
    webLinks().open(WebLinks::Link::SuggestionMail);
}
void MainWindow::mailSupport() {
    webLinks().open(WebLinks::Link::SupportMail);
}

} // namespace tarnwick
