// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pagestyle.h"

#include "report/report.h"
#include "report/reporttexts.h"

#include <QCoreApplication>

namespace tarnwick::report {

QFont arial(qreal points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void addWarrantyNotice(Band& band, QPointF topLeft, const QFont& font, qreal width) {
    // Under the report library's context: both reports print it.
    const char* const lines[] = {
        QT_TRANSLATE_NOOP("tarnwick::report::ReportTexts",
                          "NOTE:  While effort was made to ensure the accuracy of these "
                          "calculations, there is NO WARRANTY, expressed or implied, for the "
                          "accuracy or the"),
        QT_TRANSLATE_NOOP("tarnwick::report::ReportTexts",
                          "applicability of this information to your particular financial "
                          "situation.  Please consult your own qualified advisor before making "
                          "any financial decisions."),
    };
    if (width > 0) {
        // One paragraph that breaks where the width ends: the two lines as written run wider
        // than a portrait page's table.
        Label label = Label::fixed(
            QRectF(topLeft, QSizeF(width, 38)),
            Qt::Alignment::fromInt(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), font);
        label.setText(ReportTexts::tr(lines[0]) + QLatin1Char(' ') + ReportTexts::tr(lines[1]));
        band.addLabel(label);
        return;
    }
    for (const char* line : lines) {
        Label label = Label::sizedToText(topLeft, Qt::AlignLeft, font);
        label.setText(ReportTexts::tr(line));
        band.addLabel(label);
        topLeft.ry() += 14;
    }
}

} // namespace tarnwick::report
