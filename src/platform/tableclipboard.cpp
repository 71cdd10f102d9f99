#include "platform/tableclipboard.h"

#include "platform/spreadgrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tarnwick {

QMimeData* TextTableMimeData(const TextTable& rows) {
    QString text;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>");
    for (const QStringList& row : rows) {
        html += QLatin1String("<tr>");
        QStringList cells;
        for (const QString& cell : row) {
            QString flat = cell;
            flat.replace(QLatin1Char('\t'), QLatin1Char(' '))
                .replace(QLatin1Char('\r'), QLatin1Char(' '))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
            cells << flat;
            html += QLatin1String("<td>") + cell.toHtmlEscaped() + QLatin1String("</td>");
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table></body></html>");
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    return data;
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

void CopySpreadToClipboard(const SpreadGrid& grid) {
    CopyTextTable(SpreadGridTexts(grid));
}

} // namespace tarnwick
