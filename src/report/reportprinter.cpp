#include "report/reportprinter.h"

#include <QCoreApplication>
#include <QPainter>

namespace tarnwick::report {

ProgressMonitor::~ProgressMonitor() = default;

ReportPrinter& ReportPrinter::instance() {
    static ReportPrinter printer;
    return printer;
}

ReportPrinter::ReportPrinter() = default;
ReportPrinter::~ReportPrinter() {
    QObject::disconnect(quitConnection_);
}

QPrinter& ReportPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The printer's driver belongs to the running application: let it go with the event
        // loop rather than at static destruction, after the application is gone.
        if (QCoreApplication* app = QCoreApplication::instance())
            quitConnection_ = QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                                               [this] { printer_.reset(); });
    }
    return *printer_;
}

void ReportPrinter::setPages(std::vector<ReportPage> pages, const QString& title,
                             const QPageLayout& layout) {
    pages_ = std::move(pages);
    title_ = title;
    layout_ = layout;
}

void ReportPrinter::discardPages() {
    pages_.clear();
}

void ReportPrinter::preview() {
    if (previewHook_)
        previewHook_();
}

PrintOutcome ReportPrinter::printPages() {
    QPrinter& target = printer();
    // Without a printer Qt falls back to writing a PDF, which needs a file to write to.
    const bool noPrinter = target.outputFormat() == QPrinter::NativeFormat
                               ? target.printerName().isEmpty()
                               : target.outputFileName().isEmpty();
    if (noPrinter)
        throw PrintError("No printer is installed. Set one up in the system's printer settings, "
                         "or keep the chart with Save as PDF.");
    return printPages(target, true);
}

PrintOutcome ReportPrinter::printPages(QPrinter& target, bool showProgress) {
    ProgressMonitor* monitor = showProgress ? monitor_ : nullptr;
    target.setDocName(title_);
    target.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&target))
        throw PrintError("The printer could not start the print job. Check that it is switched on "
                         "and connected, then print again.");
    if (monitor)
        monitor->start(progressCaption_, QStringLiteral("Printing report %1").arg(title_),
                       pageCount());
    PrintOutcome outcome = PrintOutcome::Printed;
    bool failed = false;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !target.newPage()) {
            failed = true;
            break;
        }
        // The painter starts at the printable area's top-left corner.
        const QRect area = target.pageLayout().paintRectPixels(target.resolution());
        paintPage(painter, page(i), QRectF(0, 0, area.width(), area.height()));
        if (monitor && !monitor->advance(i + 1)) {
            target.abort();
            outcome = PrintOutcome::Cancelled;
            break;
        }
    }
    if (monitor)
        monitor->finish();
    if (painter.isActive() && !painter.end())
        failed = outcome == PrintOutcome::Printed;
    if (failed || (outcome == PrintOutcome::Printed && target.printerState() == QPrinter::Error))
        throw PrintError("The printer failed while printing. Check the printer and its queue, then "
                         "print again.");
    return outcome;
}

void ReportPrinter::savePdf(const QString& path) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageLayout(layout_);
    pdf.setCreator(QStringLiteral("Tarnwick"));
    try {
        printPages(pdf, false);
    } catch (const PrintError&) {
        throw PrintError(
            QStringLiteral("The PDF file could not be written: %1").arg(path).toStdString());
    }
}

} // namespace tarnwick::report
