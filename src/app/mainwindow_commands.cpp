// The main window's commands that open other windows or hand an address to the desktop:
// printing, the update center, the about and disclaimer windows, the help and the maker's web pages
// and mailboxes. Each window, the printer, the help engine and the addresses are made on first use,
// so start-up pays for none of them.

#include "app/mainwindow.h"

#include "app/application.h"
#include "app/inputpanel.h"

#include "help/helpclient.h"
#include "help/helpwindow.h"
#include "platform/weblinks.h"
#include "print/printcontroller.h"
#include "update/ui/updatewindow.h"
#include "update/updateservice.h"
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

HelpClient& MainWindow::help() {
    if (!help_) {
        help_ = options_.helpFolders.isEmpty()
                    ? new HelpClient(HelpClient::defaultSearchFolders(), this)
                    : new HelpClient(options_.helpFolders, this);
    }
    return *help_;
}

PrintController& MainWindow::printing() {
    if (!printing_) {
        printing_ = new PrintController(this);
        printing_->setErrorReporter(&TarnwickApplication::reportException);
        connect(printing_, &PrintController::helpRequested, this,
                [this](int topic) { guarded(this, [&] { help().showContext(topic); }); });
    }
    return *printing_;
}

SpreadInputs MainWindow::fieldValues() const {
    return {inputPanel_->value(Variable::Loan), inputPanel_->value(Variable::Interest),
            inputPanel_->value(Variable::Term), inputPanel_->value(Variable::Payment)};
}

void MainWindow::print() {
    printing().print(*this);
}

void MainWindow::printerSetup() {
    printing().printerSetup(this);
}

update::UpdateService& MainWindow::updates() {
    if (!updates_) {
        updates_ = new update::UpdateService(this);
        update::applyInternetSettings(*updates_, webLinks().settings());
        // Starting an update ends the program without closing the window: what the user
        // entered is written first.
        connect(updates_, &update::UpdateService::aboutToStartUpdate, this,
                [this] { guarded(this, [&] { saveLastValues(); }); });
    }
    return *updates_;
}

void MainWindow::showUpdate() {
    update::showUpdateCenter(this, updates());
}

void MainWindow::quitHelp() {
    if (help_)
        help_->quit();
}

void MainWindow::showDisclaimer() {
    openCentredModal<DisclaimerWindow>(this);
}

void MainWindow::showAbout() {
    openCentredModal<AboutWindow>(this, webLinks());
}

void MainWindow::helpContents() {
    help().showContents();
}
void MainWindow::helpSearch() {
    help().showIndex();
}
void MainWindow::helpOnHelp() {
    help().showHelpOnHelp();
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
