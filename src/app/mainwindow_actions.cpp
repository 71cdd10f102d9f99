// The main window's commands: one QAction each, shared by the menus, the toolbar and the
// pop-up menu, and the handlers they run.

#include "app/application.h"
#include "app/mainwindow.h"
#include "platform/flatbutton.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

namespace tarnwick {
namespace {

// A menu entry with a caption of its own for a command: it runs the command and follows its
// enabled state, so that the command stays one action.
QAction* alias(QAction* command, const QString& text, QObject* parent) {
    auto* a = new QAction(text, parent);
    // enabledChanged reports only later changes, so the present state is copied once here; without
    // it an alias of a disabled command would start out enabled.
    a->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, a, &QAction::setEnabled);
    // Triggering goes through the command itself, so its one guarded handler runs, and a disabled
    // command stays inert even when reached from here.
    QObject::connect(a, &QAction::triggered, command, &QAction::trigger);
    return a;
}

} // namespace

// Creates each command from one table row and stores it in its member. This has to run before
// buildToolbar() and buildMenus(), which read those members to fill buttons and menus.
void MainWindow::buildActions() {
    struct Command {
        // The address of the window's member, not its value, so that the loop can store the new
        // action there.
        QAction** action;
        const char* name;
        const char* text;
        const char* icon; // the toolbar picture, or nullptr
        void (MainWindow::*handler)();
    };
    const Command commands[] = {
        {&printAction_, "printAction", "&Print", "print", &MainWindow::print},
        {&printerSetupAction_, "printerSetupAction", "Prin&t Setup...", "printer-setup",
         &MainWindow::printerSetup},
        {&disclaimerAction_, "disclaimerAction", "&Disclaimer...", "disclaimer",
         &MainWindow::showDisclaimer},
        {&updateAction_, "updateAction", "Check for &Update ...", "update",
         &MainWindow::showUpdate},
        {&helpContentsAction_, "helpContentsAction", "&Contents", "help",
         &MainWindow::helpContents},
        {&helpSearchAction_, "helpSearchAction", "&Search for Help On...", nullptr,
         &MainWindow::helpSearch},
        {&helpOnHelpAction_, "helpOnHelpAction", "&How to Use Help", nullptr,
         &MainWindow::helpOnHelp},
        {&aboutAction_, "aboutAction", "&About...", nullptr, &MainWindow::showAbout},
        {&homePageAction_, "homePageAction", "&Home Page", nullptr, &MainWindow::openHomePage},
        {&programPageAction_, "programPageAction", "&Tarnwick Page", nullptr,
         &MainWindow::openProgramPage},
        {&freewarePageAction_, "freewarePageAction", "Pellandor' Freeware Page", nullptr,
         &MainWindow::openFreewarePage},
        {&suggestionBoxAction_, "suggestionBoxAction", "&Suggestion Box", nullptr,
         &MainWindow::openSuggestionBox},
        {&mailSuggestionsAction_, "mailSuggestionsAction", "&Send Suggestions", nullptr,
         &MainWindow::mailSuggestions},
        {&mailSupportAction_, "mailSupportAction", "Contact &Tech Support", nullptr,
         &MainWindow::mailSupport},
        {&exitAction_, "exitAction", "E&xit", "exit", &MainWindow::exitProgram},
    };
    for (const Command& c : commands) {
        // The window is the parent and deletes the action; the members are plain pointers that own
        // nothing.
        auto* a = new QAction(QString::fromUtf8(c.text), this);
        a->setObjectName(QLatin1String(c.name));
        // A row without a picture gives an action with text only. With one, the name becomes a
        // resource path: "print" is loaded from :/icons/print.svg.
        if (c.icon) {
            a->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(c.icon))));
            // The picture is meant for the toolbar; menus that share the action show just its
            // text.
            a->setIconVisibleInMenu(false);
        }
        // The action and the handler are captured by value, because the table and its rows are
        // gone once this function returns. Passing the action to guarded() makes it the sender
        // that a failure is reported with.
        connect(a, &QAction::triggered, this,
                [this, a, handler = c.handler] { guarded(a, [&] { (this->*handler)(); }); });
        *c.action = a;
    }
    helpContentsAction_->setShortcut(QKeySequence(Qt::Key_F1));
    // Application-wide, so F1 also works while another window of the program is active, not just
    // the main one.
    helpContentsAction_->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::buildToolbar() {
    toolbarPanel_ = new QFrame(centralWidget());
    toolbarPanel_->setObjectName(QStringLiteral("toolbarPanel"));
    toolbarPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A strip 32 pixels high across the full client width; the entry panel starts directly below
    // it at y = 32, so the two heights have to change together.
    toolbarPanel_->setGeometry(0, 0, 612, 32);
    struct ToolButton {
        QAction* action;
        const char* name;
        int x;
        const char* hint;
    };
    // The action pointers are copied as the table is built, so the commands must exist by now. The
    // first five buttons stand 32 pixels apart from x = 10 (10, 42, 74, 106, 138), while Exit
    // stands alone near the right edge at 579.
    const ToolButton buttons[] = {
        {printAction_, "printButton", 10, " Print ..."},
        {printerSetupAction_, "printerSetupButton", 42, " Printer Setup ..."},
        {disclaimerAction_, "disclaimerButton", 74, " Disclaimer ..."},
        {updateAction_, "updateButton", 106, " Check for Updates ..."},
        {helpContentsAction_, "helpButton", 138, " Help ..."},
        {exitAction_, "exitButton", 579, " Exit"},
    };
    for (const ToolButton& s : buttons) {
        auto* b = new FlatButton(toolbarPanel_);
        b->setObjectName(QLatin1String(s.name));
        b->setCommand(s.action, QString::fromUtf8(s.hint));
        // No layout manages the panel, so each button keeps the position given here.
        b->move(s.x, 4);
    }
}

// Menus hold the same action objects as the toolbar, so enabling or disabling a command once shows
// everywhere. Call this after buildActions() and buildToolbar(), and once the entry panel and grid
// exist: the loop at the end dereferences all of those widgets.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addActions({printerSetupAction_, printAction_});
    file->addSeparator();
    file->addAction(exitAction_);

    QMenu* internet = bar->addMenu(QStringLiteral("&Internet"));
    QMenu* web = internet->addMenu(QStringLiteral("&Pellandor on the Web"));
    web->addActions({homePageAction_, programPageAction_, freewarePageAction_});
    web->addSeparator();
    web->addAction(suggestionBoxAction_);
    QMenu* mail = internet->addMenu(QStringLiteral("Contact Pellandor by &Email"));
    mail->addActions({mailSuggestionsAction_, mailSupportAction_});

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(helpContentsAction_);
    help->addSeparator();
    help->addActions({helpSearchAction_, helpOnHelpAction_});
    help->addSeparator();
    QMenu* support = help->addMenu(QStringLiteral("Contact Tech Support by &Email"));
    // The same command as in the Internet menu's mail entries; the alias is needed only because
    // this entry has a different caption.
    support->addAction(alias(mailSupportAction_, QStringLiteral("support@pellandor.example"), this));
    help->addSeparator();
    help->addAction(updateAction_);
    help->addSeparator();
    help->addActions({disclaimerAction_, aboutAction_});

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("contextMenu"));
    // A caption of its own for the print command; it is greyed and enabled together with Print, so
    // it is available only when printing is.
    contextMenu_->addAction(alias(printAction_, QStringLiteral("&Print Preview"), this));
    contextMenu_->addAction(aboutAction_);
    contextMenu_->addSeparator();
    contextMenu_->addAction(exitAction_);
    for (QWidget* w :
         std::initializer_list<QWidget*>{this, inputPanel_, toolbarPanel_, modeGroup_,
                                         loanStepGroup_, paymentStepGroup_, rateStepGroup_,
                                         spreadGrid_}) {
        // With this policy a widget emits customContextMenuRequested in place of handling the
        // request itself, so each widget listed needs its own connection to open the shared menu.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the widget that was clicked, so that same
        // widget must map it to the screen; mapping it by the window would shift the menu by the
        // widget's offset. popup() returns at once instead of waiting for a choice.
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { contextMenu_->popup(w->mapToGlobal(at)); });
    }
}

// Closing the main window ends the program; closeEvent() saves the last values first.
void MainWindow::exitProgram() {
    // Exit takes the same path as the title bar's close button, so both save in the same way.
    close();
}

void MainWindow::print() {}
void MainWindow::printerSetup() {}
void MainWindow::showDisclaimer() {}
void MainWindow::showUpdate() {}
void MainWindow::helpContents() {}
void MainWindow::helpSearch() {}
void MainWindow::helpOnHelp() {}
void MainWindow::showAbout() {}
void MainWindow::openHomePage() {}
void MainWindow::openProgramPage() {}
void MainWindow::openFreewarePage() {}
void MainWindow::openSuggestionBox() {}
void MainWindow::mailSuggestions() {}
void MainWindow::mailSupport() {}

} // namespace tarnwick
