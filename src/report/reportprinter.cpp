#include "report/reportprinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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
    // Made in memory, then written beside the target and renamed over it only when every byte
    // is on the disk. QPrinter and QPdfWriter on a file both ignore a short write (a full
    // disk): they reported success and left a truncated PDF in place of the old one. The write
    // is platform/savefile.h's, repeated here because this layer has no Widgets to link it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(layout_);
    pdf.setResolution(1200); // QPrinter::HighResolution's, as printed
    pdf.setCreator(QStringLiteral("Tarnwick"));
    pdf.setTitle(title_);
    QPainter painter;
    bool made = painter.begin(&pdf);
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    for (int i = 0; made && i < pageCount(); ++i) {
        if (i > 0)
            made = pdf.newPage();
        if (made)
            paintPage(painter, page(i), QRectF(0, 0, area.width(), area.height()));
    }
    if (painter.isActive())
        made = painter.end() && made;
    const auto failed = [&](const QString& reason) {
        throw PdfSaveError(path.toStdString(), reason.toStdString());
    };
    if (!made)
        failed(QStringLiteral("The pages could not be drawn into a PDF."));
    const QByteArray& bytes = buffer.data();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failed(file.errorString());
    // A short write sets no error; the write of the rest then fails with the reason.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            failed(reason);
        }
        done += n;
    }
    if (!file.commit())
        failed(file.errorString());
}

} // namespace tarnwick::report
