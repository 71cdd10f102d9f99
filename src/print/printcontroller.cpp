#include "print/printcontroller.h"

#include "print/paymentchart.h"
#include "print/progresswindow.h"
#include "report/reportprinter.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopedValueRollback>

namespace tarnwick {

PrintController::PrintController(QWidget* window) : QObject(window), window_(window) {}

PrintController::~PrintController() {
    report::ReportPrinter& printer = report::ReportPrinter::instance();
    if (progress_)
        printer.setProgressMonitor(nullptr);
    printer.setPreviewHook(nullptr);
    delete preview_;
    delete progress_;
}

void PrintController::setErrorReporter(ErrorReporter reporter) {
    reporter_ = std::move(reporter);
    if (preview_)
        preview_->setErrorReporter(reporter_);
}

PaymentChart& PrintController::chart() {
    if (!chart_)
        chart_ = std::make_unique<PaymentChart>();
    return *chart_;
}

PreviewWindow& PrintController::previewWindow() {
    if (!preview_) {
        preview_ = new PreviewWindow(report::ReportPrinter::instance(), window_);
        preview_->setErrorReporter(reporter_);
        connect(preview_, &PreviewWindow::helpRequested, this, &PrintController::helpRequested);
    }
    return *preview_;
}

ProgressWindow& PrintController::progressWindow() {
    if (!progress_)
        progress_ = new ProgressWindow(window_);
    return *progress_;
}

bool PrintController::print(const ChartSource& source) {
    PaymentChart& paymentChart = chart();
    paymentChart.setSource(&source);
    const bool shown = preview(paymentChart.report());
    paymentChart.setSource(nullptr);
    return shown;
}

bool PrintController::preview(report::Report& report) {
    // The progress window keeps the event loop running while the report is prepared, so the
    // command can arrive again; one run at a time.
    if (busy_)
        return false;
    const QScopedValueRollback<bool> busy(busy_, true);
    report::ReportPrinter& printer = report::ReportPrinter::instance();
    printer.setPreviewCaption(tr("Preview of Page"));
    printer.setProgressCaption(tr("Preparing Page"));
    printer.setProgressMonitor(&progressWindow());
    PreviewWindow& preview = previewWindow();
    printer.setPreviewHook([&preview] { preview.showPreview(); });
    try {
        return report.previewReport(printer);
    } catch (...) {
        PreviewWindow::reportPrintError(reporter_, window_, std::current_exception());
        return false;
    }
}

void PrintController::printerSetup(QWidget* parent) {
    QPrinter& printer = report::ReportPrinter::instance().printer();
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printerSetupDialog"));
    dialog.setWindowTitle(tr("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only chooses; printing starts from the preview.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    dialog.exec(); // the result does not matter: the printer holds what was chosen
}

} // namespace tarnwick
