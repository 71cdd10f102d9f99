#pragma once
// Tables of texts to the clipboard in the two forms a spreadsheet pastes as cells: tab-separated
// text and an HTML table.

#include <QList>
#include <QStringList>

class QMimeData;

namespace tarnwick {

class SpreadGrid;

using TextTable = QList<QStringList>;

// text/plain: the cells of a row joined by tabs, rows ending in "\n" (a tab or line break
// inside a cell becomes a blank); text/html: a <table> of the escaped texts.
QMimeData* TextTableMimeData(const TextTable& rows);

// Puts TextTableMimeData(rows) on the system clipboard.
void CopyTextTable(const TextTable& rows);

// Every cell of the grid, row by row, exactly as the grid shows it (leading blanks included).
TextTable SpreadGridTexts(const SpreadGrid& grid);

// The whole spread to the clipboard: CopyTextTable(SpreadGridTexts(grid)).
void CopySpreadToClipboard(const SpreadGrid& grid);

} // namespace tarnwick
