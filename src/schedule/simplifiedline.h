// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of a line worth drawing. A schedule of 12000 months has 12000 points a line, some
// thirty to each pixel of a chart; drawing them all (antialiased, three lines) costs more than
// the rest of the window together. Drawn through the points this keeps, the line passes within
// tolerance of every point it drops, so on screen it is the same line.

#include <QList>
#include <QPointF>

namespace tarnwick {

// The points of line to draw, in their order, the first and the last always among them: a
// Douglas-Peucker simplification in which a point may be dropped when it lies within
// tolerance of the segment between the points kept on either side of it. Distances are
// measured with x divided by xSpan and y by ySpan, so that tolerance is a share of the chart's
// width and height: at 1 / 8000, the line is within half a pixel of every point on a chart up
// to 4000 pixels across. A span of 0 or less counts as 1.
QList<QPointF> SimplifiedLine(const QList<QPointF>& line, qreal xSpan, qreal ySpan,
                              qreal tolerance);

} // namespace tarnwick
