// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables to the clipboard in the two forms a spreadsheet pastes as cells: tab-separated text
// with the texts as shown, and an HTML table that shows the same texts and carries each
// number's value and number format in the attributes spreadsheets read.

#include "calc/cell_number.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

namespace tarnwick {

class SpreadGrid;

using TextTable = QList<QStringList>;

// One cell: its text as shown, and the number behind it, if it is one.
struct TableCell {
    QString text;
    std::optional<CellNumber> number;
};
using CellTable = QList<QList<TableCell>>;

// text/plain: the texts of a row joined by tabs, rows ending in "\n" (a tab or line break
// inside a cell becomes a blank). text/html: a <table> of the escaped texts; a number's cell
// also carries its value with a "." and a number format, for LibreOffice Calc as sdval and
// sdnum (sdnum="1033;0;[$$-409]#,##0.00;-[$$-409]#,##0.00": a format code in en-US terms,
// so that it reads the same in a spreadsheet of any language) and for others as x:num. A
// percent's value is the fraction (8.75 % is 0.0875) in a percent format, as spreadsheets
// keep percentages.
QMimeData* CellTableMimeData(const CellTable& rows, const RegionalSettings& rs);

// The format code of a number in a spreadsheet, en-US terms: the dollar's currency format
// with two decimals or none where the locale writes $1,234.56, otherwise "#,##0.00" or
// "#,##0"; "0.00%" or "0%"; "0.00" or "0" for counts; "General" for a value in scientific
// form or with more decimals than those formats have.
QString SpreadsheetNumberFormat(const CellNumber& number, const RegionalSettings& rs);

// A table of texts only: CellTableMimeData with no numbers.
QMimeData* TextTableMimeData(const TextTable& rows);

// Puts the table on the system clipboard.
void CopyCellTable(const CellTable& rows, const RegionalSettings& rs);
void CopyTextTable(const TextTable& rows);

// Every cell of the grid, row by row, exactly as the grid shows it (leading blanks included).
TextTable SpreadGridTexts(const SpreadGrid& grid);

// The grid's texts with the numbers of table, the spread that mode made and the grid shows.
CellTable SpreadGridCells(const SpreadGrid& grid, CalcMode mode, const SpreadTable& table);

// The texts of table, row by row as a grid shows them, with their numbers.
CellTable SpreadTableCells(CalcMode mode, const SpreadTable& table);

// The whole spread to the clipboard: the grid's texts with their numbers.
void CopySpreadToClipboard(const SpreadGrid& grid, CalcMode mode, const SpreadTable& table,
                           const RegionalSettings& rs);

} // namespace tarnwick
