// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/comparisonreport.h"

#include "calc/version.h"
#include "report/pagestyle.h"
#include "reports/reportstexts.h"

#include <algorithm>

namespace tarnwick {

using namespace report;

namespace {

constexpr qreal CaptionWidth = 212;
constexpr qreal ColumnGap = 6;
constexpr qreal ColumnWidth =
    (ComparisonReport::TableWidth - CaptionWidth) / ComparisonReport::MaxLoans;
constexpr qreal TableTop = 80;
constexpr qreal RowHeight = 18;
constexpr qreal NameHeight = 48; // three lines of a name

} // namespace

ComparisonReport::ComparisonReport() {
    report_.title = ReportsTexts::tr("Loan Comparison");
    report_.names = {ReportsTexts::tr("Print Preview - Loan Comparison - Tarnwick"),
                     ReportsTexts::tr("Loan Comparison"),
                     ReportsTexts::tr("The comparison could not be printed."),
                     ReportsTexts::tr("Set one up in the system's printer settings, or keep the "
                                      "comparison with Save as PDF.")};
    report_.orientation = QPageLayout::Landscape;
    report_.beforePrint = [this](bool& printReport) {
        printReport = data_.has_value() && !data_->loans.empty();
        webAddress_->setText(data_ ? data_->webAddress : QString());
        applicationTitle_->setText(
            QStringLiteral("Tarnwick, ") +
            QString::fromLatin1(ProgramVersion.data(), qsizetype(ProgramVersion.size())));
        const qreal left = std::max<qreal>(0, (report_.printableArea().width() - TableWidth) / 2);
        for (BandType type : {BandType::Title, BandType::PageFooter})
            if (Band* band = report_.band(type))
                band->setLeft(left);
    };
    // The whole table is the title band: one page, no records.
    report_.needData = [](bool& moreData) { moreData = false; };
    buildTitle();
    buildPageFooter();
}

void ComparisonReport::buildTitle() {
    const qreal figuresTop = TableTop + NameHeight;
    const qreal tableBottom = figuresTop + RowHeight * qreal(Rows - 1);
    Band& band = report_.addBand(BandType::Title, tableBottom + 12);
    band.addLabel(Label::fixed(QRectF(0, 16, TableWidth, 34), Qt::AlignLeft | Qt::AlignTop,
                               arial(20, true)))
        ->setText(ReportsTexts::tr("Loan Comparison"));
    Label printedAt = Label::sizedToText(QPointF(3, 50), Qt::AlignLeft, arial(8));
    printedAt.showDateTime(ReportsTexts::tr("Printed at "));
    band.addLabel(printedAt);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The names head the columns in bold, up to three lines of them, over a rule that parts
    // them from the figures.
    const auto wrapped = Qt::Alignment::fromInt(Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap);
    captions_[0] =
        band.addLabel(Label::fixed(QRectF(0, TableTop, 1, NameHeight), left, arial(8.5)));
    for (std::size_t c = 0; c < MaxLoans; ++c)
        cells_[0][c] =
            band.addLabel(Label::fixed(QRectF(CaptionWidth + ColumnWidth * qreal(c), TableTop,
                                              ColumnWidth - ColumnGap, NameHeight - 3),
                                       wrapped, arial(8.5, true)));
    for (std::size_t r = 1; r < Rows; ++r) {
        const qreal top = figuresTop + RowHeight * qreal(r - 1);
        captions_[r] = band.addLabel(
            Label::fixed(QRectF(0, top, CaptionWidth - ColumnGap, RowHeight), left, arial(8.5)));
        for (std::size_t c = 0; c < MaxLoans; ++c)
            cells_[r][c] =
                band.addLabel(Label::fixed(QRectF(CaptionWidth + ColumnWidth * qreal(c), top,
                                                  ColumnWidth - ColumnGap, RowHeight),
                                           left, arial(8.5)));
    }
    band.addLine(QLineF(0, figuresTop, TableWidth, figuresTop));
    band.addLine(QLineF(0, tableBottom + 4, TableWidth, tableBottom + 4));
    band.beforePrint = [this](bool&) {
        const std::size_t loans = std::min(data_->loans.size(), MaxLoans);
        const std::vector<ComparisonTableRow> table =
            ComparisonTable(std::span(data_->names).first(std::min(data_->names.size(), loans)),
                            std::span(data_->loans).first(loans), data_->regional);
        for (std::size_t r = 0; r < Rows; ++r) {
            captions_[r]->setText(r == 0 ? QString() : table[r].caption);
            for (std::size_t c = 0; c < MaxLoans; ++c)
                cells_[r][c]->setText(c < table[r].cells.size() ? MarkedText(table[r].cells[c])
                                                                : QString());
        }
    };
}

void ComparisonReport::buildPageFooter() {
    Band& band = report_.addBand(BandType::PageFooter, 64);
    band.addLine(QLineF(0, 2, TableWidth, 2));
    applicationTitle_ = band.addLabel(Label::sizedToText(QPointF(0, 4), Qt::AlignLeft, arial(8)));
    Label page =
        Label::fixed(QRectF(0, 4, TableWidth, 14), Qt::AlignHCenter | Qt::AlignTop, arial(8));
    page.showPageNumber(ReportsTexts::tr("Page %1 of %2"));
    band.addLabel(page);
    webAddress_ =
        band.addLabel(Label::sizedToText(QPointF(TableWidth, 4), Qt::AlignRight, arial(8)));
    addWarrantyNotice(band, QPointF(0, 26), arial(8));
}

} // namespace tarnwick
