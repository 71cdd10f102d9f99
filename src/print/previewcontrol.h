// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview control: shows one prepared page on a grey desk, at a fixed zoom, fitted to the
// area or fitted to its width, with scroll bars. Fit and width are applied again on resize.

#include "report/reportpage.h"

#include <QAbstractScrollArea>

#include <vector>

namespace tarnwick {

class PreviewControl : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { Fixed, Fit, Width };

    explicit PreviewControl(QWidget* parent = nullptr);

    // The pages to show; they must outlive the showing. Shows page 1.
    void setPages(const std::vector<report::ReportPage>* pages);
    int pageCount() const;

    int pageNumber() const { return pageNumber_; }
    // The page shown; none without pages.
    const report::ReportPage* currentPage() const;
    // From 1; a number outside the pages or the current one is ignored. Otherwise that page
    // shows, scrolled to the top left.
    void setPageNumber(int number);

    int zoom() const { return zoom_; } // percent, 100 = actual size
    ZoomMode zoomMode() const { return mode_; }
    void setZoom(int percent); // fixes the zoom
    void zoomToFit();          // the smaller of width and height ratios, times 95
    // The width ratio, times 98, of the view that is left beside the vertical scroll bar when
    // the sheet is taller than the area; never so wide that a horizontal scroll bar appears.
    void zoomToWidth();
    // That zoom for an area of areaWidth x areaHeight pixels and a page (in 1/96 inch).
    static int widthZoom(int areaWidth, int areaHeight, int scrollBarWidth, const QSizeF& page);

    void scrollBy(int dx, int dy);
    QSize sizeHint() const override;

signals:
    void pageChanged(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF pageSizeUnits() const;
    QRectF paperRect() const; // in viewport pixels
    void applyZoomMode();
    void updateScrollBars();

    const std::vector<report::ReportPage>* pages_ = nullptr;
    int pageNumber_ = 1;
    int zoom_ = 100;
    ZoomMode mode_ = ZoomMode::Fixed;
};

} // namespace tarnwick
