#pragma once
// The print and printer-setup commands: prepares the payment chart from a ChartSource, shows
// it in the preview window (from which it is printed or saved) and runs the printer setup.
// Its windows and the chart are made on first use, so creating the controller costs nothing.
//
//   printController->print(source);        // the print command
//   printController->printerSetup(window); // the printer-setup command

#include "print/previewwindow.h"

#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

namespace tarnwick {

namespace report {
class Report;
}

class ChartSource;
class PaymentChart;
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

    // Prepares the chart, shows the preview modally and returns when it has closed. Cancel while
    // preparing shows no preview. True when the preview was shown; a call while one runs is
    // ignored.
    bool print(const ChartSource& source);
    // The same for any report, such as the printed schedule: prepared, then previewed.
    bool preview(report::Report& report);
    // Qt's print dialog for the printer and paper of the next print; the chart stays portrait.
    void printerSetup(QWidget* parent);

    PaymentChart& chart();
    PreviewWindow& previewWindow();
    ProgressWindow& progressWindow();

signals:
    void helpRequested(int topic);

private:
    QPointer<QWidget> window_;
    ErrorReporter reporter_;
    std::unique_ptr<PaymentChart> chart_;
    QPointer<PreviewWindow> preview_;
    QPointer<ProgressWindow> progress_;
    bool busy_ = false;
};

} // namespace tarnwick
