// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ScheduleWindow: the payment schedule of one spread cell, in a window of its own. Several can
// be open side by side; each is destroyed when it is closed.
//
// At the top the cell's four values (loan, rate, term, payment), the effective annual rate and
// the APR; then the payment frequency, the compounding, the extra payment per month, the month
// of the first payment and, behind "Fees…", the points, fees and advance date, which the user
// may change; the totals, the amount financed, the finance charge, the date the
// loan is paid off and what an extra payment saves; a table of the months and a chart of the
// balance and of the interest and principal paid so far. Ctrl+C in the table copies the
// selected rows (all when none are selected) as tab-separated text and as an HTML table;
// "Save as CSV..." writes the schedule as tarnwick-spread --schedule --format csv does.
// Under the terms, the plan's events (eventspanel.h), edited in place: every committed edit
// works the schedule out again, and the chart draws the balance without the events dashed.
// An event that keeps the plan from a schedule is named in a line under the events, and the
// schedule shown stays the last one that had none.
// "Save Loan" (Ctrl+S) and "Save Loan As..." (Ctrl+Shift+S) keep the loan as a loan file
// (loanfile/loanfile.h); "Save as CSV..." is Ctrl+E. The title shows the loan's name or file
// name and a mark while the loan differs from what was opened or last saved; closing it then
// asks whether to save.
// "By year" shows the table a calendar year a row; "Print..." (Ctrl+P) hands what the printed
// schedule shows, as a value, to the printing the window was given.
//
// The maths is the library's (calc/schedule.h); the window only shows it.

#include "calc/csv.h"
#include "calc/format.h"
#include "calc/schedule.h"
#include "loanfile/loanfile.h"
#include "services/printjob.h"

#include <QDate>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QTableView;

namespace tarnwick {

class CostTerms;
class CurrencyEdit;
class FeesGroup;
class EventsPanel;
class ScheduleYearModel;
class ScheduleChart;
class ScheduleModel;
struct LoanTermText;

class ScheduleWindow : public QWidget {
    Q_OBJECT
public:
    // The plan must have a schedule (BuildSchedule succeeds); otherwise ScheduleError or
    // MathError is thrown. A plan without a first payment gets the first of next month. parent
    // only ties the window's lifetime to it: it is a window of its own, not modal, deleted on
    // close.
    ScheduleWindow(const LoanPlan& plan, const RegionalSettings& rs, QWidget* parent = nullptr);
    ~ScheduleWindow() override;

    // Opens a fresh window for the plan and shows it. A plan without a schedule opens nothing:
    // the reason is shown in a message box over parent and nullptr is returned.
    static ScheduleWindow* open(const LoanPlan& plan, const RegionalSettings& rs,
                                QWidget* parent = nullptr);

    // The loan as the user has edited it, and the schedule built from it, which holds it: an
    // edit the schedule refuses changes neither.
    const LoanPlan& plan() const { return schedule_.plan; }
    const Schedule& schedule() const { return schedule_; }

    double extraPayment() const;
    // As if the user had entered it: the totals, table and chart follow.
    void setExtraPayment(double extra);
    QDate firstPayment() const;
    void setFirstPayment(QDate date);
    PaymentFrequency frequency() const { return schedule_.plan.frequency; }
    // As if the user had picked it: the schedule is made for that frequency.
    void setFrequency(PaymentFrequency frequency);
    Compounding compounding() const { return schedule_.plan.compounding; }
    // As if the user had picked it: the schedule is made for that compounding.
    void setCompounding(Compounding compounding);

    // The selected rows of the table (all when none is selected), to the clipboard.
    void copyRows();
    // Asks for a file name and saves there; the dialog is window-modal and does not block.
    // Where the user's numbers have no decimal point, it offers the CSV in their conventions
    // first (LocaleCsvConventions), then the plain one.
    void chooseCsvFile();
    // Writes the CSV to path, in csv's conventions; a failure is reported with the path and
    // returns false.
    bool saveCsv(const QString& path, const CsvConventions& csv = {});

    // Prints a job (the window's schedule): shows its preview and returns when it closes. The
    // window does not know how printing is reached; without one, Print... is disabled.
    using PrintHandler = std::function<void(const PrintJob& job)>;
    void setPrintHandler(PrintHandler print);
    // Where a failure of the print handler goes, with the window as the sender (the
    // application's handler reports it over this window); without one, a message box over it.
    using ErrorReporter = std::function<void(QObject* sender, std::exception_ptr error)>;
    void setErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }
    // Where F1 of the windows it opens asks for help (the Compare Loans window's).
    void setHelpRequest(std::function<void(int context)> request) {
        requestHelp_ = std::move(request);
    }
    // The maker's site in the printed schedule's footer.
    void setWebAddress(const QString& host) { webAddress_ = host; }
    // What the printed schedule of the window shows now.
    SchedulePrintout printout() const;
    // That printout, to the print handler.
    void printSchedule();
    // As if the user had entered them: the table's rows and the choice after a lump sum.
    void setEvents(const std::vector<LoanEvent>& events, AfterLump afterLump = AfterLump::Shorten);

    // The table by calendar year instead of by payment.
    void setByYear(bool byYear);
    bool byYear() const;
    // The Compare Loans window over the window's owner, with this window's loan among those
    // compared.
    void compareLoans();

    // A fresh window for the loan file at path, shown. A file that cannot be read, or whose
    // loan has no schedule, opens nothing: the file and the reason are shown over parent and
    // nullptr is returned.
    static ScheduleWindow* openFile(const QString& path, const RegionalSettings& rs,
                                    QWidget* parent = nullptr);
    // The loan file the window saves: its loan, with the name, notes, texts and other keys of
    // the file it was opened from.
    LoanFile loanFile() const;
    // The file the loan was opened from or last saved to; empty for a loan from a cell.
    const QString& filePath() const { return filePath_; }
    // Saves to filePath(), or asks for a file as Save Loan As... does when there is none.
    void saveLoan();
    // Asks for a file name and saves there; the dialog is window-modal and does not block.
    void chooseLoanFile();
    // Writes the loan file to path; a failure is reported with the path and the reason, and
    // the window keeps its loan and its mark. A file at path that another program changed
    // since the window read or wrote it is replaced only when the user agrees.
    bool saveLoanTo(const QString& path);
    // Runs with the path of each loan file the window saves (the recent loans).
    void setSavedHandler(std::function<void(const QString& path)> saved) {
        saved_ = std::move(saved);
    }

signals:
    // The schedule shown was made again: the user changed the loan.
    void scheduleChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createLoanFileActions();
    void showLoanFileState();
    void buildLayout(const std::vector<LoanTermText>& terms);
    void placeOnScreen();
    void build(const LoanPlan& plan);
    void recalculate();
    // The schedule built, shown with its terms (LoanTermTexts of it).
    void showSchedule();
    void showSchedule(const std::vector<LoanTermText>& terms);
    void showComparison();
    // The events' part (schedulewindow_events.cpp): the panel and its line of what they change,
    // the events as typed into a plan (the last good ones while a row is not whole yet, which the
    // error line names), an error of theirs under the table, and their marks and dashed line.
    QWidget* buildEvents(QFormLayout* savingsRow);
    void takeEvents(LoanPlan& edited);
    bool showEventsError(const std::exception& error, const LoanPlan& edited);
    std::optional<PlainComparison> eventsChange() const;
    void showEvents();
    void addCompareCommand(QBoxLayout* buttons);
    void joinComparison(); // into the Compare Loans window open over the same owner

    RegionalSettings rs_;
    Schedule schedule_;                           // with the plan it shows
    std::optional<ScheduleSavings> extraSavings_; // against the plan without its extra payment
    FrequencyComparison comparison_;
    std::optional<Schedule> withoutEvents_; // the plan without its events, if it has any
    std::vector<LoanTermText> terms_;       // those of the schedule shown (LoanTermTexts)

    QLabel* loanValue_;
    QLabel* rateValue_;
    QLabel* termValue_;
    QLabel* paymentValue_;
    QLabel* effectiveRateValue_;
    CurrencyEdit* extraField_;
    QDateEdit* firstPaymentField_;
    QComboBox* frequencyField_;
    QComboBox* compoundingField_;
    FeesGroup* fees_;
    CostTerms* costTerms_;
    QLabel* monthsValue_;
    QLabel* paidOffValue_;
    QLabel* totalPaidValue_;
    QLabel* totalInterestValue_;
    QLabel* savingsValue_;
    QLabel* comparisonValue_;
    QLabel* eventsValue_;
    EventsPanel* events_;
    ScheduleModel* model_;
    ScheduleYearModel* yearModel_;
    QCheckBox* byYearField_;
    QTableView* table_;
    ScheduleChart* chart_;
    QAction* copyAction_;
    QAction* saveAction_;
    QAction* printAction_;
    QAction* closeAction_;
    QAction* compareAction_ = nullptr;
    QAction* saveLoanAction_;
    QAction* saveLoanAsAction_;
    // The file behind the loan: what it holds beside the plan, where it is, the plan as last
    // opened or saved (the window is marked while its plan differs) and the bytes last read
    // or written there (to tell a file another program replaced).
    LoanFile document_;
    QString filePath_;
    LoanPlan savedPlan_;
    QByteArray fileBytes_;
    std::function<void(const QString&)> saved_;
    bool closeWhenSaved_ = false; // the close question's Save asked for a file
    PrintHandler print_;
    ErrorReporter reportError_;
    std::function<void(int context)> requestHelp_;
    QString webAddress_ = QStringLiteral("www.pellandor.example");
};

} // namespace tarnwick
