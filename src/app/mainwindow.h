#pragma once
// The main window: the four loan entry fields, the choice of the variable to solve for, the
// three step choices, the spread grid, toolbar, menus and status bar. It turns every change of
// an input into a calculation by the loan maths and shows the result; it computes nothing.

#include "calc/format.h"
#include "calc/spread.h"

#include <QMainWindow>

#include <exception>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QStatusBar;

namespace tarnwick {

class FlatButton;
class DecimalEdit;
class CurrencyEdit;
class RadioGroup;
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

    // One whole calculation from the entry fields and step choices into the grid.
    void CalcLoanSpreadGrid(QObject* sender);
    // The sample axis labels of the current mode, with empty cells.
    void CleanGrid();
    void rgCalculateClick(QObject* sender);
    void AllowPrinting(QObject* sender);
    void DisallowPrinting(QObject* sender);
    void AppOnHint(const QString& hint);
    void AppOnException(QObject* sender, const std::exception& error);
    void SaveValuesAtExit();
    void mnuFileExitClick(QObject* sender);

    int CalcMode = 0;
    SpreadInputs Inputs;

    // Controls, by the names of the design.
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    FlatButton* btnPrint = nullptr;
    FlatButton* btnPrinterSetup = nullptr;
    FlatButton* btnDisclaim = nullptr;
    FlatButton* btnUpdate = nullptr;
    FlatButton* btnHelp = nullptr;
    FlatButton* btnExit = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblLeft = nullptr;
    QLabel* lblRight = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl3 = nullptr;
    CurrencyEdit* edtLoan = nullptr;
    DecimalEdit* edtTerm = nullptr;
    DecimalEdit* edtInterest = nullptr;
    CurrencyEdit* edtPayment = nullptr;
    RadioGroup* rgCalculate = nullptr;
    RadioGroup* rgLoan = nullptr;
    RadioGroup* rgPayments = nullptr;
    RadioGroup* rgInterest = nullptr;
    SpreadGrid* grdLS = nullptr;
    QLabel* StatusBar1 = nullptr;

    QAction* mnuFilePrintSetup = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuInternetWebHome = nullptr;
    QAction* mnuInternetWebApplication = nullptr;
    QAction* mnuInternetWebFreeware = nullptr;
    QAction* SuggestionBox1 = nullptr;
    QAction* SendSuggestions1 = nullptr;
    QAction* ContactTechSupport1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* SearchforHelpOn1 = nullptr;
    QAction* HowtoUseHelp1 = nullptr;
    QAction* SupportAddress1 = nullptr;
    QAction* mnuHelpUpdate = nullptr;
    QAction* About1 = nullptr;
    QMenu* mnuPop = nullptr;
    QAction* mnuPopPrint = nullptr;
    QAction* mnuPopAbout = nullptr;
    QAction* mnuPopExit = nullptr;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildInputPanel();
    void buildGrid();
    void buildMenus();
    void buildStatusBar();
    void connectHandlers();
    void FormCreate();
    void FormActivate();
    void ApplicationActivate();
    void reportFailure(const char* message);
    void FormClose();
    void grdLSMouseMove();
    void placeRows(QWidget* top, QWidget* middle, QWidget* bottom, QWidget* hidden);
    void placeGroups(RadioGroup* left, RadioGroup* right, RadioGroup* hidden);
    void applyTabOrder();
    QWidget* topField() const;
    // Connects a signal to a handler that runs guarded, with the signal's sender.
    template <class Sender, class Signal, class Handler>
    void on(Sender* sender, Signal signal, Handler handler);

    MainWindowOptions options_;
    QWidget* rowFields_[4] = {};  // top, middle, bottom, hidden
    RadioGroup* groups_[3] = {}; // left, right, hidden
    bool activatedBefore_ = false;
    bool lostToOwnWindow_ = false;
    int handlerDepth_ = 0;
    bool reportingFailure_ = false;
};

} // namespace tarnwick
