// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the four loan entry fields, the choice of the variable to solve for, the
// three step choices, the compounding, the spread grid, toolbar, menus and status bar. It
// turns every change of an input into a calculation by the loan maths and shows the result; it
// computes nothing.
//
// Its widgets are private; tests and assistive tools find them by object name (loanField,
// modeGroup, compoundingField, spreadGrid, statusLabel, printButton, contextMenu ...). Each
// command is one QAction named for it (printAction, disclaimerAction, exitAction ...), built
// with the menus, toolbar and pop-up menu in mainwindow_menus.cpp; what each runs is in
// mainwindow_commands.cpp.

#include "calc/format.h"
#include "calc/modes.h"
#include "calc/spread.h"
#include "session/spreadsession.h"

#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace tarnwick {

class CompoundingChoice;
class InputPanel;
class ModuleServices;
class SpreadGrid;
class WebLinks;

struct MainWindowOptions {
    QString appPath;      // the program's folder, ending in '/'
    QString settingsPath; // the last-values file, whose [Internet] section names the addresses
    RegionalSettings regional;
    std::function<void(const QUrl&)> openUrl; // hands an address to the desktop; tests observe it
    QStringList helpFolders; // where the help collection is looked for; empty: the usual places
};

// Where a window whose frame is frame goes to stand centred on available (a screen's area
// without its panels); one larger than the area keeps its top-left corner on it.
QPoint CentredTopLeft(const QSize& frame, const QRect& available);

// The window is the view of a SpreadSession: it feeds the session its fields and step choices
// (SpreadFeed), writes the cells to the grid as the session makes them, and reads the session's
// table for copy, export, print and the schedule.
class MainWindow : public QMainWindow, private SpreadFeed {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The spread the window shows: its mode, inputs, last complete table and request.
    // hasSpread() is true while the grid shows the table as a usable result, which is while
    // printing is enabled.
    const SpreadSession& session() const { return session_; }
    CalcMode mode() const { return session_.mode(); }
    const SpreadInputs& inputs() const { return session_.inputs(); }
    const SpreadTable& lastSpread() const { return session_.table(); }
    bool hasSpread() const { return session_.hasSpread(); }
    const SpreadRequest& lastRequest() const { return session_.request(); }

    // The CSV forms of an exported spread: plain numbers for a spreadsheet
    // (tarnwick-spread --format csv --values), the numbers in the user's conventions
    // (--values=locale: the locale's decimal separator and ";" between fields), or the texts as
    // the grid shows them (--format csv).
    enum class SpreadCsv { Values, LocaleValues, Texts };
    // Writes the spread as tarnwick-spread prints it; a failure is reported with the path and
    // returns false. Nothing is written without a spread.
    bool exportSpread(const QString& path, SpreadCsv form = SpreadCsv::Values);

    // Writes what the last calculation read to the settings file.
    void saveLastValues();

    // Opens a schedule window for the loan file at path; a file that cannot be read is
    // reported and changes nothing on screen, and a recent loan that no longer exists leaves
    // the list with a message. Returns whether a window opened.
    bool openLoanFile(const QString& path);
    // The loan files opened or saved last, newest first (File > Recent Loans).
    QStringList recentLoans() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    // One whole calculation from the entry fields and step choices into the grid.
    void recalculate();
    // Rearranges the entry panel for the picked mode, shows its sample grid, recalculates.
    void changeMode();
    void print();             // the preview and printing of the payment chart
    void printerSetup();      // the printer and paper of the next print
    void showDisclaimer();    // the disclaimer window
    void showUpdate();        // the update center
    void helpContents();      // the help window's contents
    void helpSearch();        // the help window's index
    void helpOnHelp();        // how to use help
    void showAbout();         // the about window
    void openHomePage();      // the maker's home page
    void openProgramPage();   // Tarnwick's page
    void openFreewarePage();  // the freeware page
    void openSuggestionBox(); // the suggestion page
    void mailSuggestions();   // a new mail to the suggestion address
    void mailSupport();       // a new mail to technical support
    void exitProgram();       // closes the window, which ends the program
    void openSchedule();      // the schedule of the pop-up menu's cell, or the selected cell
    void copySpread();        // the grid's texts to the clipboard, as TSV and HTML
    void chooseExportFile();  // asks where to export the spread, without blocking
    void chooseLoanFile();    // asks which loan file to open, without blocking

private:
    void buildCommands(); // the actions, the toolbar, the menus and the pop-up menu
    void buildGridAndStatusBar();
    void buildCompoundingChoice();  // on the toolbar strip, between the panel and the grid by Tab
    void buildSpreadCommands();     // schedule, copy and export, enabled like printing
    QAction* buildCompareCommand(); // Compare Loans, in the File menu
    void compareLoans();            // the schedule windows open, side by side
    void buildLoanCommands(QMenu* file);     // Open Loan and Recent Loans, at the top of file
    void showRecentLoans();                  // the Recent Loans menu, as the list is now
    void useRecentLoan(const QString& path); // path first in the list, in the settings file
    void forgetRecentLoan(const QString& path);
    // Asks each schedule window to close; false when one stays open (its loan unsaved).
    bool closeOwnWindows();
    void openScheduleAt(int column, int row);
    void openScheduleOfSelectedCell();
    void connectHandlers();
    void start();
    void showSampleGrid();
    void setPrintingEnabled(bool enabled);
    void showHint(const QString& hint);
    void updateGridHint();
    void focusTopField();
    void centreOnScreen();
    void handleFailure(QObject* sender, std::exception_ptr error);
    void recoverFromMathError(QObject* sender);
    void returnToField(Variable field);
    void reportFailure(std::string_view message, const QString& detail = QString(),
                       QWidget* over = nullptr);
    // A failure in a window of its own (a schedule window or its preview): reported over it,
    // and the main window's spread, printing and schedules stay as they are. False when the
    // failure is the main window's.
    bool reportInOwnWindow(QObject* sender, std::exception_ptr error);
    // What a calculation reads from the input panel and writes to the grid.
    CalcMode pickedMode() const override;
    double fieldValue(Variable v) const override;
    Compounding compounding() const override;
    void zeroTermReplaced(double term) override;
    double stepValue(Step s) const override;
    void cellMade(const SpreadCell& cell) override;
    // The services of the modules (the help, printing, the update center and the schedule
    // windows); each module is loaded on the first use of one of its services.
    ModuleServices& services();
    WebLinks& webLinks(); // the maker's addresses, read from the settings file
    void quitHelp();

    // Connects a signal to a handler that runs guarded, with the signal's sender.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, void (MainWindow::*handler)());

    MainWindowOptions options_;
    SpreadSession session_;

    QFrame* toolbarPanel_ = nullptr;
    InputPanel* inputPanel_ = nullptr;
    CompoundingChoice* compoundingChoice_ = nullptr;
    SpreadGrid* spreadGrid_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QMenu* contextMenu_ = nullptr;

    QAction* printAction_ = nullptr; // enabled while the grid holds a usable spread
    QAction* scheduleAction_ = nullptr;
    QAction* copySpreadAction_ = nullptr;
    QAction* exportSpreadAction_ = nullptr;
    QAction* openLoanAction_ = nullptr;
    QMenu* recentLoansMenu_ = nullptr;
    QPersistentModelIndex popupCell_; // the grid's cell under the mouse when the pop-up opened

    std::unique_ptr<WebLinks> webLinks_;
    std::unique_ptr<ModuleServices> services_;

    bool activatedBefore_ = false;
    bool placed_ = false;
    QSize centredFrame_; // the frame size the window was centred with
    bool lostToOwnWindow_ = false;
    int handlerDepth_ = 0;
    bool reportingFailure_ = false;
    bool ignoringExits_ = false; // the program moves the focus: field exits start nothing
    std::optional<Variable> fieldToReturnTo_; // at the activation after a failure report
};

} // namespace tarnwick
