#pragma once
// The process-wide report printer: it holds the printer the reports are prepared for, the
// pages of the report being previewed, the captions of the progress window, the preview hook
// and the progress monitor, and prints or saves the prepared pages.

#include "report/printerror.h"
#include "report/reportpage.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tarnwick::report {

// Told of the work while a report is prepared or printed; the window that shows it lives with
// the widgets. advance() returns false when the user has cancelled, and keeps the event loop
// running meanwhile so that the cancel can be clicked.
class ProgressMonitor {
public:
    virtual ~ProgressMonitor();
    // maximum 0: the amount of work is not known in advance.
    virtual void start(const QString& caption, const QString& label, int maximum) = 0;
    virtual bool advance(int done) = 0;
    virtual void finish() = 0;
};

enum class PrintOutcome { Printed, Cancelled };

class ReportPrinter {
public:
    static ReportPrinter& instance();
    ReportPrinter();
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // The system's default printer, made on first use; printer setup changes it.
    QPrinter& printer();

    QString previewCaption() const { return previewCaption_; }
    void setPreviewCaption(const QString& caption) { previewCaption_ = caption; }
    QString progressCaption() const { return progressCaption_; }
    void setProgressCaption(const QString& caption) { progressCaption_ = caption; }

    // Called with the prepared pages in place; returns when the preview is over.
    void setPreviewHook(std::function<void()> hook) { previewHook_ = std::move(hook); }
    void setProgressMonitor(ProgressMonitor* monitor) { monitor_ = monitor; }
    ProgressMonitor* progressMonitor() const { return monitor_; }

    // The prepared pages, numbered from 0; none outside a preview.
    int pageCount() const { return int(pages_.size()); }
    const ReportPage& page(int index) const { return pages_.at(std::size_t(index)); }
    const std::vector<ReportPage>& pages() const { return pages_; }
    QString title() const { return title_; }

    // Prints every page on printer(), one page a sheet scaled to its printable area, as one
    // job named by the title, with the progress monitor. Throws PrintError when there is no
    // printer or the printer fails; the job is aborted when the user cancels.
    PrintOutcome printPages();
    // The same on any printer, a PDF target included.
    PrintOutcome printPages(QPrinter& target, bool showProgress);
    // Writes the pages into a PDF file with the paper they were prepared on, whole or not at
    // all: a failed write leaves an old file at path as it was. Throws PdfSaveError with the
    // path and the reason when the file cannot be written.
    void savePdf(const QString& path);

    // For the report engine.
    void setPages(std::vector<ReportPage> pages, const QString& title, const QPageLayout& layout);
    void discardPages();
    void preview();

private:
    std::unique_ptr<QPrinter> printer_;
    QMetaObject::Connection quitConnection_;
    QString previewCaption_;
    QString progressCaption_;
    std::function<void()> previewHook_;
    ProgressMonitor* monitor_ = nullptr;
    std::vector<ReportPage> pages_;
    QString title_;
    QPageLayout layout_;
};

} // namespace tarnwick::report
