// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A banded report: a title band printed once at the top of page 1, a page header at the top of
// every page (under the title on page 1), a detail band printed once per record and a page
// footer at the bottom of every page. Bands hold labels, lines, rectangles and date-and-time
// labels placed in 1/96 inch from the band's top-left corner; bands are placed from the
// top-left corner of the printable area.
//
// Handlers run while the pages are prepared: the report's beforePrint once first (clear its
// flag to print nothing), each band's beforePrint before the band prints (clear its flag to
// skip the band), and needData before each record: its flag arrives true on the first call
// and false on later ones; a detail band prints for every call that leaves it true, and the
// first false ends the data.
//
// Groups: with a groupKey, the key is read after each record's needData; when it differs
// from the record before's, the group footer prints before that record's detail band (its
// handler still sees the finished group, so sums are best added up in the detail band's
// beforePrint). After the last record the last group footer prints, then the summary band.
// A band that does not fit above the page footer opens a new page with the page header; a
// page always takes at least one band after its header, so a sheet too short still ends.

#include "report/reportpage.h"

#include <QLineF>
#include <QPageLayout>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarnwick::report {

class ProgressMonitor;
class ReportPrinter;
struct PreparedReport;

enum class BandType { Title, PageHeader, Detail, PageFooter, GroupFooter, Summary };

class Label {
public:
    // A fixed box, the text aligned in it and cut at its edges.
    static Label fixed(const QRectF& box, Qt::Alignment alignment, const QFont& font);
    // A box sized to its text: left-aligned text starts at anchor, right-aligned text ends there.
    static Label sizedToText(QPointF anchor, Qt::Alignment alignment, const QFont& font);

    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }
    // A date-and-time label shows prefix, the short date and the long time at print time.
    void showDateTime(const QString& prefix);
    // A page-number label: format's %1 becomes the page's number and %2 the page count, once
    // every page is laid out ("Page %1 of %2").
    void showPageNumber(const QString& format);

    PageItem item(QPointF bandOrigin) const;

private:
    QRectF box_;
    Qt::Alignment alignment_;
    QFont font_;
    bool clip_ = false;
    QString text_;
    std::optional<QString> dateTimePrefix_;
    std::optional<QString> pageNumberFormat_;
};

class Band {
public:
    Band(BandType type, qreal height) : type_(type), height_(height) {}
    BandType type() const { return type_; }
    qreal height() const { return height_; }
    // A band's handler may set its height for the run it prints in (a list that grows).
    void setHeight(qreal height) { height_ = height; }
    // Moves the band's items right by left units (a report centred on the sheet).
    void setLeft(qreal left) { left_ = left; }
    qreal left() const { return left_; }

    // The returned label stays valid as long as the band; handlers set its text.
    Label* addLabel(const Label& label);
    void addLine(const QLineF& line);
    void addRectangle(const QRectF& rectangle);

    std::function<void(bool& printBand)> beforePrint;

    void emitItems(std::vector<PageItem>& out, qreal top) const;

private:
    BandType type_;
    qreal height_;
    qreal left_ = 0;
    std::vector<std::unique_ptr<Label>> labels_;
    std::vector<PageItem> shapes_;
};

class Report {
public:
    // One band of each type; adding a type again replaces it.
    Band& addBand(BandType type, qreal height);
    Band* band(BandType type) const;

    QString title; // names the print job and completes the progress labels
    ReportNames names;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<void(bool& printReport)> beforePrint;
    std::function<void(bool& moreData)> needData;
    // The group of the record needData has just read; none: no groups.
    std::function<QString()> groupKey;

    // While preparing (from beforePrint on): the printable area the pages are laid out in.
    QRectF printableArea() const { return printableArea_; }

    // Lays the report out on sheets of paperSize whose printable part is printableArea (both in
    // 1/96 inch). The monitor, when given, hears of every record and may cancel: then nothing
    // is returned. A report whose beforePrint says no gives no pages; otherwise at least one.
    std::optional<std::vector<ReportPage>> prepare(QSizeF paperSize, QRectF printableArea,
                                                   ProgressMonitor* monitor = nullptr);

    // Forces printer.printer() to the report's orientation and prepares the pages for its
    // paper, with printer's progress monitor. Nothing when preparing was cancelled or there
    // was nothing to print.
    std::optional<PreparedReport> prepare(ReportPrinter& printer);
    // prepare(printer), then the pages to the printer's preview hook. False when there was no
    // preview.
    bool previewReport(ReportPrinter& printer);

private:
    std::vector<std::unique_ptr<Band>> bands_;
    QRectF printableArea_;
};

} // namespace tarnwick::report
