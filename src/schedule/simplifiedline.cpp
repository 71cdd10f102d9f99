// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/simplifiedline.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {

// The squared distance of points from the segment a-b, all in the scaled units: compared
// squared, the distances need no root for each of the many points a long line has.
class Segment {
public:
    Segment(QPointF a, QPointF b) : a_(a), d_(b - a), length2_(d_.x() * d_.x() + d_.y() * d_.y()) {}
    qreal distance2(QPointF p) const {
        const QPointF ap = p - a_;
        qreal t = 0;
        if (length2_ > 0)
            t = std::clamp((ap.x() * d_.x() + ap.y() * d_.y()) / length2_, qreal(0), qreal(1));
        const qreal x = ap.x() - t * d_.x(), y = ap.y() - t * d_.y();
        return x * x + y * y;
    }

private:
    QPointF a_, d_;
    qreal length2_;
};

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
        const Segment segment(scaled[std::size_t(first)], scaled[std::size_t(last)]);
        qreal farthest = -1;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const qreal d2 = segment.distance2(scaled[std::size_t(i)]);
            if (d2 > farthest) {
                farthest = d2;
                at = i;
            }
        }
        if (at > 0 && farthest > tolerance * tolerance) {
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
