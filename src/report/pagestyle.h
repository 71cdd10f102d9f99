// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Tarnwick's printed pages share: their fonts and the notice at the foot of every page,
// that the figures come with no warranty. Their colours are the paper's (reportpage.h).

#include <QFont>
#include <QPointF>

namespace tarnwick::report {

class Band;

// Arial (or the system's sans serif in its place) in points, as printed.
QFont arial(qreal points, bool bold = false);

// The notice's two lines, in the user's language, left-aligned from topLeft, the second 14
// units below the first; with a width, one paragraph from topLeft that wraps within it, in
// at most three lines in 38 units.
void addWarrantyNotice(Band& band, QPointF topLeft, const QFont& font, qreal width = 0);

} // namespace tarnwick::report
