// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CompareWindow: loans side by side, "Compare Loans". It lists the schedule windows open over
// its owner (the main window) and the loan files added to it, each with a check box; the
// checked loans, up to four, are the columns of a table of their figures
// (services/loancomparison.h), the first the loan the others are compared against, the best
// value of each row marked by its text. A schedule window opened later joins the list, a
// change of its loan changes its column at once, and a closed one leaves the list. Copy puts the
// table on the clipboard as texts and numbers; Print... hands it, as a value, to the printing the
// window was given.

#include "calc/format.h"
#include "calc/schedule.h"
#include "services/loancomparison.h"
#include "services/loancomparisonprintout.h"
#include "services/printjob.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QTableWidget;
class QVBoxLayout;

namespace tarnwick {

class ScheduleWindow;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // The most loans compared at once.
    static constexpr int MaxCompared = 4;
    // The help context of the window's topic (F1).
    static constexpr int HelpContext = 36;

    using PrintHandler = std::function<void(const PrintJob& job)>;
    using ErrorReporter = std::function<void(QObject* sender, std::exception_ptr error)>;
    // What the window needs of the program: the regional settings of its amounts, where its
    // Print... goes (none: disabled), where a failure of it goes and the footer's web address.
    struct Setup {
        RegionalSettings regional;
        PrintHandler print;
        ErrorReporter reportError;
        QString webAddress;
        std::function<void(int context)> requestHelp; // F1; none: no help
    };

    // The window lists the schedule windows over owner as they are now, those first four
    // checked. owner only ties its lifetime: it is a window of its own, deleted on close.
    CompareWindow(QWidget* owner, const Setup& setup);
    ~CompareWindow() override;

    // owner's Compare Loans window, made and shown, or the one already open brought to the
    // front with the schedule windows opened since added to its list.
    static CompareWindow* open(QWidget* owner, const Setup& setup);

    // The loans listed (windows and files), in order, and which are checked.
    int loanCount() const;
    QString loanName(int index) const;
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);

    // Adds the loan file at path to the list, checked when fewer than four are; a file that
    // cannot be read, or whose loan has no schedule, is reported over the window and changes
    // nothing. Returns whether it was added.
    bool addFile(const QString& path);
    // Asks for loan files to add; the dialog is window-modal and does not block.
    void chooseFiles();
    // Adds the schedule windows over the owner that the list lacks.
    void addOpenWindows();

    // The table as shown, and what it prints.
    const std::vector<ComparisonTableRow>& table() const { return table_; }
    LoanComparisonPrintout printout() const;
    // The table to the clipboard: the texts as shown (without the marks) and their numbers.
    void copyTable();
    // The printout to the print handler.
    void printComparison();

private:
    struct Loan {
        QPointer<ScheduleWindow> window; // or, for a file, none
        std::optional<Schedule> fileSchedule;
        QString fileName;
        QString path;
        QCheckBox* box = nullptr;
    };

    void buildLayout();
    void addLoan(Loan loan);
    QString nameOf(const Loan& loan) const;
    const Schedule& scheduleOf(const Loan& loan) const;
    void limitChecks();
    void recalculate();
    void removeClosed();

    Setup setup_;
    QPointer<QWidget> owner_;
    std::vector<Loan> loans_;
    std::vector<ComparisonTableRow> table_;
    std::vector<QString> names_;
    std::vector<Schedule> compared_;

    QVBoxLayout* loanList_;
    QLabel* hint_;
    QTableWidget* view_;
    QAction* addAction_;
    QAction* copyAction_;
    QAction* printAction_;
    QAction* closeAction_;
    QAction* helpAction_;
};

} // namespace tarnwick
