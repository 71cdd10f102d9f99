#pragma once
// The main window: the four loan entry fields, the choice of the variable to solve for, the
// three step choices, the spread grid, toolbar, menus and status bar. It turns every change of
// an input into a calculation by the loan maths and shows the result; it computes nothing.
//
// Its widgets are private; tests and assistive tools find them by object name (loanField,
// modeGroup, spreadGrid, statusLabel, printButton, contextMenu ...). Each command is one
// QAction named for it (printAction, disclaimerAction, exitAction ...), listed in
// mainwindow_actions.cpp.

#include "calc/format.h"
#include "calc/modes.h"
#include "calc/spread.h"

#include <QMainWindow>

#include <exception>
#include <optional>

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

// Where a window whose frame is frame goes to stand centred on available (a screen's area
// without its panels); one larger than the area keeps its top-left corner on it.
QPoint CentredTopLeft(const QSize& frame, const QRect& available);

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

    // Writes what the last calculation read to the settings file.
    void saveLastValues();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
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

private:
    void buildCommands(); // the actions, the toolbar, the menus and the pop-up menu
    void buildGridAndStatusBar();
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
    void reportFailure(std::string_view message);

    // Connects a signal to a handler that runs guarded, with the signal's sender.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, void (MainWindow::*handler)());

    MainWindowOptions options_;
    CalcMode mode_ = CalcMode::Payment;
    SpreadInputs inputs_;
    SpreadTable lastSpread_;
    bool hasSpread_ = false;

    QFrame* toolbarPanel_ = nullptr;
    InputPanel* inputPanel_ = nullptr;
    SpreadGrid* spreadGrid_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QMenu* contextMenu_ = nullptr;

    QAction* printAction_ = nullptr; // enabled while the grid holds a usable spread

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
