// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample grid: the axis labels of a mode with empty cells, shown while no calculated table
// is in the grid.

#include "calc/modes.h"

namespace tarnwick {

class SpreadGrid;

// Selects the centre cell, column 4 row 6, and colours its column and row yellow: the cross
// that marks the entered values.
void MarkCentre(SpreadGrid& grid);

// Empties the grid, marks its centre and writes the sample axis texts of mode (none for a
// value outside the four modes).
void ShowSampleGrid(SpreadGrid& grid, CalcMode mode);

} // namespace tarnwick
