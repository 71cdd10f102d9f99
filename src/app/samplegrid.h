#pragma once
// The sample grid: the axis labels of a mode with empty cells, shown while no calculated table
// is in the grid.

namespace tarnwick {

class TStringAlignGrid;

// Empties grdLS, marks its centre and writes the sample axis texts of calcMode (none for a mode
// outside 0..3).
void CleanGrid(TStringAlignGrid& grid, int calcMode);

} // namespace tarnwick
