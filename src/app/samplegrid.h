#pragma once
// The sample grid: the axis labels of a mode with empty cells, shown while no calculated table
// is in the grid.

namespace tarnwick {

class SpreadGrid;

// Selects the centre cell, column 4 row 6, and colours its column and row yellow: the cross
// that marks the entered values.
void MarkCentre(SpreadGrid& grid);

// Empties grdLS, marks its centre and writes the sample axis texts of calcMode (none for a mode
// outside 0..3).
void CleanGrid(SpreadGrid& grid, int calcMode);

} // namespace tarnwick
