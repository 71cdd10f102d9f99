#pragma once
// The main window: the four loan entry fields, the choice of the variable to solve for, the
// three step choices, the spread grid, toolbar, menus and status bar. It turns every change of
// an input into a calculation by the loan maths and shows the result; it computes nothing.
//
// Its widgets are private; tests and assistive tools find them by object name (loanField,
// modeGroup, spreadGrid, statusLabel, printButton, contextMenu ...). Each command is one
// QAction named for it (printAction, disclaimerAction, exitAction ...), listed in
// mainwindow_actions.cpp; the schedule, copy and export of the spread are in
// mainwindow_spread.cpp.

#include "calc/format.h"
#include "calc/modes.h"
#include "calc/spread.h"

#include <QMainWindow>
#include <QPersistentModelIndex>

#include <exception>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace tarnwick {

class InputPanel;
class SpreadGrid;

struct MainWindowOptions {
    QString appPath;      // the program's folder, ending in '/'
    QString settingsPath; // the last-values file
    RegionalSettings regional;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The mode of the last calculation or mode switch.
    CalcMode mode() const { return mode_; }
    // What the last calculation read from the entry fields.
    const SpreadInputs& inputs() const { return inputs_; }
    // The last complete table, texts and numbers, for the chart, the clipboard and the
    // schedule. hasSpread() is true while the grid shows it as a usable result, which is
    // while printing is enabled: false on the sample grid and after any failure, until the
    // next successful calculation.
    const SpreadTable& lastSpread() const { return lastSpread_; }
    bool hasSpread() const { return hasSpread_; }
    // What the last complete table was built from: its mode, inputs and the whole months it
    // used (360 for a payment spread's term of 0).
    const SpreadRequest& lastRequest() const { return lastRequest_; }

    // Writes the spread as tarnwick-spread --format csv prints it; a failure is reported with
    // the path and returns false. Nothing is written without a spread.
    bool exportSpread(const QString& path);

    // Writes what the last calculation read to the settings file.
    void saveLastValues();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    // One whole calculation from the entry fields and step choices into the grid.
    void recalculate();
    // Rearranges the entry panel for the picked mode, shows its sample grid, recalculates.
    void changeMode();
    void print();             // the preview and printing of the payment chart: wired later
    void printerSetup();      // the printer setup dialog: wired later
    void showDisclaimer();    // the disclaimer window: wired later
    void showUpdate();        // the update center: wired later
    void helpContents();      // the help window's contents: wired later
    void helpSearch();        // the help window's index: wired later
    void helpOnHelp();        // how to use help: wired later
    void showAbout();         // the about window: wired later
    void openHomePage();      // the maker's home page: wired later
    void openProgramPage();   // Tarnwick's page: wired later
    void openFreewarePage();  // the freeware page: wired later
    void openSuggestionBox(); // the suggestion page: wired later
    void mailSuggestions();   // a new mail to the suggestion address: wired later
    void mailSupport();       // a new mail to technical support: wired later
    void exitProgram();       // closes the window, which ends the program
    void openSchedule();      // the schedule of the pop-up menu's cell, or the selected cell
    void copySpread();        // the grid's texts to the clipboard, as TSV and HTML
    void chooseExportFile();  // asks where to export the spread, without blocking

private:
    void buildCommands(); // the actions, the toolbar, the menus and the pop-up menu
    void buildGridAndStatusBar();
    void buildSpreadCommands(); // schedule, copy and export, enabled like printing
    void openScheduleAt(int column, int row);
    void openScheduleOfSelectedCell();
    void connectHandlers();
    void start();
    void showSampleGrid();
    void setPrintingEnabled(bool enabled);
    void showHint(const QString& hint);
    void updateGridHint();
    void focusTopField();
    void handleFailure(QObject* sender, std::exception_ptr error);
    void recoverFromMathError(QObject* sender);
    void reportFailure(std::string_view message);

    // Connects a signal to a handler that runs guarded, with the signal's sender.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, void (MainWindow::*handler)());

    MainWindowOptions options_;
    CalcMode mode_ = CalcMode::Payment;
    SpreadInputs inputs_;
    SpreadTable lastSpread_;
    SpreadRequest lastRequest_;
    bool hasSpread_ = false;

    QFrame* toolbarPanel_ = nullptr;
    InputPanel* inputPanel_ = nullptr;
    SpreadGrid* spreadGrid_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QMenu* contextMenu_ = nullptr;

    QAction* printAction_ = nullptr; // enabled while the grid holds a usable spread
    QAction* scheduleAction_ = nullptr;
    QAction* copySpreadAction_ = nullptr;
    QAction* exportSpreadAction_ = nullptr;
    QPersistentModelIndex popupCell_; // the grid's cell under the mouse when the pop-up opened

    bool activatedBefore_ = false;
    bool lostToOwnWindow_ = false;
    int handlerDepth_ = 0;
    bool reportingFailure_ = false;
};

} // namespace tarnwick
