// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/chartlegend.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace tarnwick {

// Lays a chart's names out in centred rows, each after a coloured mark, and paints them by hand.
// New entries and font changes go through measure(), whose stored widths, gap and row height feed
// the size hints as well as paintEvent(). rows() alone decides where rows break, so the height
// reported for a width matches what is painted at that width.
ChartLegend::ChartLegend(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // sizePolicy() returns a copy, so the flag takes effect once the policy is set back.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// measure() has to run before updateGeometry(), as the hints a layout then asks for are worked out
// from widths_.
void ChartLegend::setEntries(const QList<Entry>& entries) {
    entries_ = entries;
    measure();
    setAccessibleName(names().join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

QStringList ChartLegend::names() const {
    QStringList out;
    for (const Entry& e : entries_)
        out << e.name;
    return out;
}

// Fills widths_ in the order of entries_; the two share their indexes. The mark gets a cell as
// wide as the font's ascent.
void ChartLegend::measure() {
    const QFontMetrics metrics = fontMetrics();
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    gap_ = 3 * space;
    rowHeight_ = metrics.height();
    widths_.clear();
    for (const Entry& e : entries_)
        widths_.append(metrics.ascent() + space + metrics.horizontalAdvance(e.name));
}

int ChartLegend::entryWidth(int entry) const {
    return widths_[entry];
}

// Fills rows greedily, in entry order. With a gap of 12 and widths of 50, 40 and 60, a width of
// 110 takes the first two (50 + 12 + 40 = 102) and puts the third on a new row. An entry wider
// than the width still gets a row of its own; no entries give no rows.
QList<QList<int>> ChartLegend::rows(int width) const {
    QList<QList<int>> out;
    int used = 0;
    for (int i = 0; i < entries_.size(); ++i) {
        const int w = widths_[i];
        if (out.isEmpty() || used + gap_ + w > width) {
            out.append(QList<int>{i});
            used = w;
        } else {
            out.last().append(i);
            used += gap_ + w;
        }
    }
    return out;
}

int ChartLegend::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    return int(rows(width - m.left() - m.right()).size()) * rowHeight_ + m.top() + m.bottom();
}

// No wider than its widest name asks for: the chart beside the table takes the room its plot
// needs, and the legend breaks into rows on whatever width that leaves it.
QSize ChartLegend::sizeHint() const {
    const int width = minimumSizeHint().width();
    return QSize(width, heightForWidth(width));
}

// Room for the widest entry and one row, whatever number of rows the entries need.
QSize ChartLegend::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    int widest = 0;
    for (int i = 0; i < entries_.size(); ++i)
        widest = std::max(widest, entryWidth(i));
    return QSize(widest + m.left() + m.right(), rowHeight_ + m.top() + m.bottom());
}

void ChartLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    // The square stands on the text's baseline, as tall as a capital letter.
    const int square = metrics.capHeight();
    int top = area.top();
    for (const QList<int>& row : rows(area.width())) {
        int width = 0;
        for (int i : row)
            width += (width ? gap_ : 0) + entryWidth(i);
        int left = area.left() + (area.width() - width) / 2;
        const int baseline = top + metrics.ascent();
        for (int i : row) {
            const QRect box(left + (metrics.ascent() - square) / 2, baseline - square, square,
                            square);
            if (entries_[i].dashed) {
                // For a square of 9 the dashes are 3 wide and 2 thick, with 3 between them.
                const int dash = std::max(2, (square + 1) / 3), thick = std::max(2, square / 4);
                const int middle = box.center().y() - thick / 2;
                painter.fillRect(QRect(box.left(), middle, dash, thick), entries_[i].colour);
                painter.fillRect(QRect(box.right() + 1 - dash, middle, dash, thick),
                                 entries_[i].colour);
            } else {
                painter.fillRect(box, entries_[i].colour);
            }
            // The same ascent and space that measure() counted; the two must change together.
            const int textLeft =
                left + metrics.ascent() + metrics.horizontalAdvance(QLatin1Char(' '));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QPoint(textLeft, baseline), entries_[i].name);
            left += entryWidth(i) + gap_;
        }
        top += rowHeight_;
    }
}

void ChartLegend::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        measure();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace tarnwick
