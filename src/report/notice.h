// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notice at the foot of every printed page: that the figures come with no warranty.

#include <QFont>
#include <QPointF>

namespace tarnwick::report {

class Band;

// The notice's two lines, in the user's language, left-aligned from topLeft, the second 14
// units below the first.
void addWarrantyNotice(Band& band, QPointF topLeft, const QFont& font);

} // namespace tarnwick::report
