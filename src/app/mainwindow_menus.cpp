// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the main window's commands: one QAction each, shared by the menus, the toolbar and the
// pop-up menu, and wires each to the handler it runs (mainwindow_commands.cpp). The spread's
// own commands - the schedule of a cell, copy and export - are enabled like printing, that is
// while the grid shows a calculated spread.

#include "app/application.h"
#include "app/inputpanel.h"
#include "app/mainwindow.h"
#include "platform/flatbutton.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"
#include "platform/weblinks.h"

#include <QAbstractScrollArea>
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
    a->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, a, &QAction::setEnabled);
    QObject::connect(a, &QAction::triggered, command, &QAction::trigger);
    return a;
}

} // namespace

void MainWindow::buildCommands() {
    enum Command {
        Print,
        PrinterSetup,
        Disclaimer,
        Update,
        HelpContents,
        HelpSearch,
        HelpOnHelp,
        About,
        HomePage,
        ProgramPage,
        FreewarePage,
        SuggestionBox,
        MailSuggestions,
        MailSupport,
        Exit,
        CommandCount
    };
    struct CommandInfo {
        const char* name;
        const char* text;
        void (MainWindow::*handler)();
        const char* button; // the toolbar button that runs it too, with its x and hint
        int x;
        const char* hint;
    };
    const CommandInfo commands[CommandCount] = {
        {"print", QT_TR_NOOP("&Print"), &MainWindow::print, "printButton", 10,
         QT_TR_NOOP(" Print ...")},
        {"printerSetup", QT_TR_NOOP("Prin&t Setup..."), &MainWindow::printerSetup,
         "printerSetupButton", 42, QT_TR_NOOP(" Printer Setup ...")},
        {"disclaimer", QT_TR_NOOP("&Disclaimer..."), &MainWindow::showDisclaimer,
         "disclaimerButton", 74, QT_TR_NOOP(" Disclaimer ...")},
        {"update", QT_TR_NOOP("Check for &Update ..."), &MainWindow::showUpdate, "updateButton",
         106, QT_TR_NOOP(" Check for Updates ...")},
        {"helpContents", QT_TR_NOOP("&Contents"), &MainWindow::helpContents, "helpButton", 138,
         QT_TR_NOOP(" Help ...")},
        {"helpSearch", QT_TR_NOOP("&Search for Help On..."), &MainWindow::helpSearch, nullptr, 0,
         nullptr},
        {"helpOnHelp", QT_TR_NOOP("&How to Use Help"), &MainWindow::helpOnHelp, nullptr, 0,
         nullptr},
        {"about", QT_TR_NOOP("&About..."), &MainWindow::showAbout, nullptr, 0, nullptr},
        {"homePage", QT_TR_NOOP("&Home Page"), &MainWindow::openHomePage, nullptr, 0, nullptr},
        {"programPage", QT_TR_NOOP("&Tarnwick Page"), &MainWindow::openProgramPage, nullptr, 0,
         nullptr},
        {"freewarePage", QT_TR_NOOP("Pellandor' Freeware Page"), &MainWindow::openFreewarePage,
         nullptr, 0, nullptr},
        {"suggestionBox", QT_TR_NOOP("&Suggestion Box"), &MainWindow::openSuggestionBox, nullptr, 0,
         nullptr},
        {"mailSuggestions", QT_TR_NOOP("&Send Suggestions"), &MainWindow::mailSuggestions, nullptr,
         0, nullptr},
        {"mailSupport", QT_TR_NOOP("Contact &Tech Support"), &MainWindow::mailSupport, nullptr, 0,
         nullptr},
        {"exit", QT_TR_NOOP("E&xit"), &MainWindow::exitProgram, "exitButton", 579,
         QT_TR_NOOP(" Exit")},
    };
    static const char* const icons[] = {"print", "printer-setup", "disclaimer", "update", "help"};

    toolbarPanel_ = new QFrame(centralWidget());
    toolbarPanel_->setObjectName(QStringLiteral("toolbarPanel"));
    toolbarPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    toolbarPanel_->setGeometry(0, 0, 612, 32);
    QAction* act[CommandCount];
    for (int i = 0; i < CommandCount; ++i) {
        const CommandInfo& c = commands[i];
        QAction* a = act[i] = new QAction(tr(c.text), this);
        a->setObjectName(QLatin1String(c.name) + QStringLiteral("Action"));
        connect(a, &QAction::triggered, this,
                [this, a, handler = c.handler] { guarded(a, [&] { (this->*handler)(); }); });
        if (!c.button)
            continue;
        const char* icon = i == Exit ? "exit" : icons[i];
        a->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
        a->setIconVisibleInMenu(false); // the menus show no pictures
        auto* b = new FlatButton(toolbarPanel_);
        b->setObjectName(QLatin1String(c.button));
        b->setCommand(a, tr(c.hint));
        b->move(c.x, 4);
    }
    printAction_ = act[Print];
    // The desktop's own keys, or Ctrl+P and Ctrl+Q where it binds none (Qt's generic theme
    // has no Quit key); for this window only, so that a schedule window's Print stays its own.
    const auto desktopKeys = [](QKeySequence::StandardKey key, QKeyCombination fallback) {
        const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(fallback)} : keys;
    };
    act[Print]->setShortcuts(desktopKeys(QKeySequence::Print, Qt::CTRL | Qt::Key_P));
    act[Exit]->setShortcuts(desktopKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    act[HelpContents]->setShortcut(QKeySequence(Qt::Key_F1));
    act[HelpContents]->setShortcutContext(Qt::ApplicationShortcut);

    buildSpreadCommands();

    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    buildLoanCommands(file);
    file->addActions({act[PrinterSetup], act[Print], exportSpreadAction_});
    file->addAction(buildCompareCommand());
    file->addSeparator();
    file->addAction(act[Exit]);

    QMenu* internet = bar->addMenu(tr("&Internet"));
    QMenu* web = internet->addMenu(tr("&Pellandor on the Web"));
    web->addActions({act[HomePage], act[ProgramPage], act[FreewarePage]});
    web->addSeparator();
    web->addAction(act[SuggestionBox]);
    QMenu* mail = internet->addMenu(tr("Contact Pellandor by &Email"));
    mail->addActions({act[MailSuggestions], act[MailSupport]});

    QMenu* help = bar->addMenu(tr("&Help"));
    help->addAction(act[HelpContents]);
    help->addSeparator();
    help->addActions({act[HelpSearch], act[HelpOnHelp]});
    help->addSeparator();
    QMenu* support = help->addMenu(tr("Contact Tech Support by &Email"));
    // The item's caption is the support mailbox, a setting of the settings file.
    QAction* supportAddress = alias(act[MailSupport], webLinks().supportMailbox(), this);
    supportAddress->setObjectName(QStringLiteral("supportAddressAction"));
    support->addAction(supportAddress);
    help->addSeparator();
    help->addAction(act[Update]);
    help->addSeparator();
    help->addActions({act[Disclaimer], act[About]});

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("contextMenu"));
    contextMenu_->addAction(alias(act[Print], tr("&Print Preview"), this));
    contextMenu_->addAction(act[About]);
    contextMenu_->addSeparator();
    contextMenu_->addActions({scheduleAction_, copySpreadAction_});
    contextMenu_->addSeparator();
    contextMenu_->addAction(act[Exit]);
    QList<QWidget*> withPopup{this, inputPanel_, toolbarPanel_, spreadGrid_};
    for (RadioGroup* g : inputPanel_->findChildren<RadioGroup*>())
        withPopup << g;
    for (QWidget* w : withPopup) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // A scroll area (the grid) reports the place in its viewport's coordinates.
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        QWidget* origin = area ? area->viewport() : w;
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, origin](const QPoint& at) { contextMenu_->popup(origin->mapToGlobal(at)); });
    }
}

void MainWindow::buildSpreadCommands() {
    const auto command = [this](const char* name, const QString& text, const QString& hint,
                                void (MainWindow::*handler)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setStatusTip(hint);
        a->setEnabled(printAction_->isEnabled());
        connect(printAction_, &QAction::enabledChanged, a, &QAction::setEnabled);
        connect(a, &QAction::triggered, this,
                [this, a, handler] { guarded(a, [&] { (this->*handler)(); }); });
        return a;
    };
    scheduleAction_ = command("scheduleAction", tr("Payment &Schedule..."),
                              tr(" Payment schedule of the cell"), &MainWindow::openSchedule);
    copySpreadAction_ = command("copySpreadAction", tr("&Copy Spread"),
                                tr(" Copy the spread for a spreadsheet"), &MainWindow::copySpread);
    // Only while the grid has the focus: Ctrl+C in an entry field copies its own text.
    copySpreadAction_->setShortcut(QKeySequence::Copy);
    copySpreadAction_->setShortcutContext(Qt::WidgetShortcut);
    spreadGrid_->addAction(copySpreadAction_);
    exportSpreadAction_ = command("exportSpreadAction", tr("&Export Spread..."),
                                  tr(" Save the spread as CSV"), &MainWindow::chooseExportFile);
    exportSpreadAction_->setShortcut(QKeySequence::Save);

    spreadGrid_->setAccessibleDescription(
        tr("Enter or a double-click shows the payment schedule of a cell; Ctrl+C copies the "
           "spread"));
    // Double-click and Enter on a cell, and where the pop-up menu opened.
    spreadGrid_->installEventFilter(this);
    spreadGrid_->viewport()->installEventFilter(this);
}

} // namespace tarnwick
