// The main window's commands that open other windows or hand an address to the desktop:
// printing, the update center, the about and disclaimer windows, the help and the maker's web pages
// and mailboxes. Each window, the printer, the help engine and the addresses are made on first use,
// and printing, the update center and the help come from the extras module, loaded then too, so
// start-up pays for none of them.

#include "app/mainwindow.h"

#include "app/application.h"
#include "app/inputpanel.h"

#include "app/extras.h"
#include "app/extrasloader.h"
#include "platform/weblinks.h"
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

HelpService& MainWindow::help() {
    if (!help_)
        help_ = LoadExtras().createHelp(options_.helpFolders, this);
    return *help_;
}

PrintService& MainWindow::printing() {
    if (!printing_)
        printing_ = LoadExtras().createPrint(
            this, &TarnwickApplication::reportException,
            [this](int topic) { guarded(this, [&] { help().showContext(topic); }); },
            webLinks().homePageCaption());
    return *printing_;
}

ScheduleOpener& MainWindow::schedules() {
    if (!schedules_) {
        printing(); // the schedule windows print through the same preview
        schedules_ = LoadExtras().createScheduleOpener();
    }
    return *schedules_;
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

UpdateCenter& MainWindow::updates() {
    if (!updates_)
        // Starting an update ends the program without closing the window: what the user
        // entered is written first.
        updates_ = LoadExtras().createUpdateCenter(
            webLinks().settings(), [this] { guarded(this, [&] { saveLastValues(); }); }, this);
    return *updates_;
}

void MainWindow::showUpdate() {
    updates().show(this);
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
