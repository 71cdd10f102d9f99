// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/simplifiedline.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {

// The distance of p from the segment a-b, all in the scaled units.
qreal distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
    const qreal length2 = dx * dx + dy * dy;
    qreal t = 0;
    if (length2 > 0)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2, qreal(0), qreal(1));
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

} // namespace

QList<QPointF> SimplifiedLine(const QList<QPointF>& line, qreal xSpan, qreal ySpan,
                              qreal tolerance) {
    const qsizetype n = line.size();
    if (n <= 2)
        return line;
    const qreal sx = xSpan > 0 ? 1 / xSpan : 1, sy = ySpan > 0 ? 1 / ySpan : 1;
    std::vector<QPointF> scaled;
    scaled.reserve(std::size_t(n));
    for (const QPointF& p : line)
        scaled.emplace_back(p.x() * sx, p.y() * sy);

    std::vector<bool> keep(std::size_t(n), false);
    keep.front() = keep.back() = true;
    // Each span between two kept points is split at its farthest point while that point is
    // farther than tolerance; a stack instead of recursion, however long the line.
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, n - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        qreal farthest = -1;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const qreal d = distanceToSegment(scaled[std::size_t(i)], scaled[std::size_t(first)],
                                              scaled[std::size_t(last)]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        if (at > 0 && farthest > tolerance) {
            keep[std::size_t(at)] = true;
            spans.emplace_back(first, at);
            spans.emplace_back(at, last);
        }
    }

    QList<QPointF> kept;
    for (qsizetype i = 0; i < n; ++i)
        if (keep[std::size_t(i)])
            kept << line[i];
    return kept;
}

} // namespace tarnwick
