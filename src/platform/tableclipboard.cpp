// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tableclipboard.h"

#include "platform/spreadgrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tarnwick {
namespace {

QString flattened(QString text) {
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

CellTable textCells(const TextTable& rows) {
    CellTable cells;
    for (const QStringList& row : rows) {
        QList<TableCell> line;
        for (const QString& text : row)
            line << TableCell{text, std::nullopt};
        cells << line;
    }
    return cells;
}

} // namespace

// LibreOffice Calc 7.4 applies an sdnum format only when it is one of the language's own
// formats; any other code leaves the cell a number in the standard format. So these are the
// en-US formats nearest to each kind: the dollar with two decimals or none, grouped amounts
// without a symbol for other currencies, percentages with two decimals or none.
QString SpreadsheetNumberFormat(const CellNumber& number, const RegionalSettings& rs) {
    if (number.decimals < 0)
        return QStringLiteral("General");
    const QString decimals = number.decimals == 0 ? QString() : QStringLiteral(".00");
    switch (number.kind) {
    case NumberKind::Percent:
        return QStringLiteral("0%1%").arg(decimals);
    case NumberKind::Number:
        return number.decimals <= 2 ? QStringLiteral("0") + decimals : QStringLiteral("General");
    case NumberKind::Currency:
        break;
    }
    const QString amount = QStringLiteral("#,##0") + decimals;
    if (rs.currencySymbol == "$" && rs.positiveCurrencyFormat == 0)
        return QStringLiteral("[$$-409]%1;-[$$-409]%1").arg(amount);
    return amount;
}

QMimeData* CellTableMimeData(const CellTable& rows, const RegionalSettings& rs) {
    QString text;
    QString html = QStringLiteral(
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta charset=\"utf-8\">"
        "</head><body><table>");
    for (const QList<TableCell>& row : rows) {
        html += QLatin1String("<tr>");
        QStringList texts;
        for (const TableCell& cell : row) {
            texts << flattened(cell.text);
            if (cell.number) {
                const CellNumber& n = *cell.number;
                const QString value = QString::fromStdString(
                    n.kind == NumberKind::Percent ? PercentToFraction(n.value) : n.value);
                html += QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;0;%2\" x:num=\"%1\">")
                            .arg(value, SpreadsheetNumberFormat(n, rs).toHtmlEscaped());
            } else {
                html += QLatin1String("<td>");
            }
            html += cell.text.toHtmlEscaped() + QLatin1String("</td>");
        }
        text += texts.join(QLatin1Char('\t')) + QLatin1Char('\n');
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table></body></html>");
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    return data;
}

QMimeData* TextTableMimeData(const TextTable& rows) {
    return CellTableMimeData(textCells(rows), RegionalSettings::UnitedStates());
}

void CopyCellTable(const CellTable& rows, const RegionalSettings& rs) {
    QGuiApplication::clipboard()->setMimeData(CellTableMimeData(rows, rs));
}

void CopyTextTable(const TextTable& rows) {
    QGuiApplication::clipboard()->setMimeData(TextTableMimeData(rows));
}

TextTable SpreadGridTexts(const SpreadGrid& grid) {
    TextTable rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.colCount(); ++c)
            row << grid.cell(c, r);
        rows << row;
    }
    return rows;
}

CellTable SpreadGridCells(const SpreadGrid& grid, CalcMode mode, const SpreadTable& table) {
    CellTable rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QList<TableCell> row;
        for (int c = 0; c < grid.colCount(); ++c)
            row << TableCell{grid.cell(c, r), SpreadCellNumber(mode, table, c, r)};
        rows << row;
    }
    return rows;
}

CellTable SpreadTableCells(CalcMode mode, const SpreadTable& table) {
    CellTable rows;
    for (int r = 0; r < SpreadRows; ++r) {
        QList<TableCell> row;
        for (int c = 0; c < SpreadColumns; ++c)
            row << TableCell{QString::fromStdString(table.text[c][r]),
                             SpreadCellNumber(mode, table, c, r)};
        rows << row;
    }
    return rows;
}

void CopySpreadToClipboard(const SpreadGrid& grid, CalcMode mode, const SpreadTable& table,
                           const RegionalSettings& rs) {
    CopyCellTable(SpreadGridCells(grid, mode, table), rs);
}

} // namespace tarnwick
