// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print and printer-setup commands: prepares any report for the user's printer and paper,
// shows it in the preview window (from which it is printed or saved) and runs the printer
// setup. The payment chart is one such report, printed from a value. Its windows and the chart
// are made on first use, so creating the controller costs nothing.
//
//   printController->print(chartData);     // the print command: the payment chart
//   printController->print(printout);      // a schedule window's: the payment schedule
//   printController->preview(report);      // any other report, through the same preview
//   printController->printerSetup(window); // the printer-setup command

#include "print/previewwindow.h"
#include "report/reportprinter.h"

#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

namespace tarnwick {

class PaymentChartReport;
struct PaymentChartData;
struct SchedulePrintout;

namespace report {
class Report;
}
class ProgressWindow;

class PrintController : public QObject {
    Q_OBJECT
public:
    using ErrorReporter = PreviewWindow::ErrorReporter;

    // window: the owner of the preview, progress and setup windows.
    explicit PrintController(QWidget* window);
    ~PrintController() override;

    // Where failures go (no printer, a printer that fails, a chart that cannot be prepared);
    // TarnwickApplication::reportException fits. Without one they are shown in a message box.
    void setErrorReporter(ErrorReporter reporter);

    // Prepares the report, shows the preview modally and returns when it has closed. Cancel
    // while preparing shows no preview. True when the preview was shown; a call while one runs
    // is ignored. The report must outlive the call.
    bool preview(report::Report& report);
    // The payment chart of data, through preview().
    bool print(const PaymentChartData& data);
    // The payment schedule of printout, through preview(). Every row must be dated.
    bool print(const SchedulePrintout& printout);
    // Qt's print dialog for the printer and paper of the next print; the chart stays portrait.
    void printerSetup(QWidget* parent);

    PaymentChartReport& chart();
    PreviewWindow& previewWindow();
    ProgressWindow& progressWindow();

signals:
    void helpRequested(int topic);

private:
    QPointer<QWidget> window_;
    ErrorReporter reporter_;
    report::ReportPrinter printer_{report::sharedPrinter()};
    std::unique_ptr<PaymentChartReport> chart_;
    QPointer<PreviewWindow> preview_;
    QPointer<ProgressWindow> progress_;
    bool busy_ = false;
};

} // namespace tarnwick
