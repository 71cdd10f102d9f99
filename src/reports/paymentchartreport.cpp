// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/paymentchartreport.h"

#include "report/pagestyle.h"
#include "reports/reportstexts.h"
#include "services/calctexts.h"

namespace tarnwick {

using report::arial;
using report::BandType;
using report::Label;

namespace {

QString general(double value, const RegionalSettings& rs) {
    return QString::fromStdString(FormatGeneral(value, 15, rs));
}

} // namespace

PaymentChartReport::PaymentChartReport() {
    report_.title = ReportsTexts::tr("of Results");
    report_.names = {ReportsTexts::tr("Print Preview - Tarnwick"),
                     ReportsTexts::tr("Payment Chart"),
                     ReportsTexts::tr("The chart could not be printed."),
                     ReportsTexts::tr("Set one up in the system's printer settings, or keep the "
                                      "chart with Save as PDF.")};
    report_.orientation = QPageLayout::Portrait;
    report_.beforePrint = [this](bool&) {
        applicationTitleLabel_->setText(applicationTitle_);
        webAddressLabel_->setText(data_ && !data_->webAddress.isEmpty()
                                      ? data_->webAddress
                                      : QString::fromLatin1(DefaultWebAddress));
        nextRow_ = 0;
    };
    report_.needData = [this](bool& moreData) {
        moreData = data_ && nextRow_ < SpreadRows;
        if (!moreData)
            return;
        const SpreadTable& table = data_->table;
        for (int column = 0; column < SpreadColumns; ++column) {
            const std::string& text = table.text[std::size_t(column)][std::size_t(nextRow_)];
            // The corner is the mode's caption ("Loan / Rate"), the other cells are numbers.
            columnLabels_[std::size_t(column)]->setText(
                column == 0 && nextRow_ == 0 ? calcText(text) : QString::fromStdString(text));
        }
        ++nextRow_;
    };
    buildTitle();
    buildPageHeader();
    buildDetail();
    buildPageFooter();
}

QString PaymentChartReport::titleFor(CalcMode mode) {
    const ModeInfo* m = ModeInfoFor(mode);
    return m ? calcText(m->chartTitle) : QString();
}

QString PaymentChartReport::termText(double term, const RegionalSettings& rs) {
    const QString number = general(term, rs);
    return number + (number == QLatin1String("1") ? ReportsTexts::tr(" month")
                                                  : ReportsTexts::tr(" months"));
}

std::array<PaymentChartReport::HeaderPair, 3>
PaymentChartReport::headerFor(CalcMode mode, const SpreadInputs& fields,
                              const RegionalSettings& rs) {
    const ModeInfo* m = ModeInfoFor(mode);
    if (!m)
        return {};
    // By Variable: loan, rate, term, payment. The "$" is a fixed character here, not the
    // regional currency symbol.
    const std::array<HeaderPair, 4> pairs{
        HeaderPair{ReportsTexts::tr("Loan Amount:"), "$" + general(fields.loan, rs)},
        HeaderPair{ReportsTexts::tr("Interest Rate:"), general(fields.rate, rs) + "%"},
        HeaderPair{ReportsTexts::tr("Term:"), termText(fields.term, rs)},
        HeaderPair{ReportsTexts::tr("Payment:"), "$" + general(fields.payment, rs)}};
    const auto pair = [&](int i) { return pairs[std::size_t(m->chartHeader[std::size_t(i)])]; };
    return {pair(0), pair(1), pair(2)};
}

std::optional<PaymentChartReport::HeaderPair>
PaymentChartReport::compoundingFor(Compounding compounding) {
    if (compounding == Compounding::Payment)
        return std::nullopt;
    return HeaderPair{ReportsTexts::tr("Compounding:"), compoundingCaption(compounding)};
}

void PaymentChartReport::buildTitle() {
    report::Band& band = report_.addBand(BandType::Title, 120);
    titleLabel_ = band.addLabel(
        Label::fixed(QRectF(32, 68, 520, 32), Qt::AlignLeft | Qt::AlignTop, arial(20, true)));
    Label printedAt = Label::sizedToText(QPointF(35, 97), Qt::AlignLeft, arial(8));
    printedAt.showDateTime(ReportsTexts::tr("Printed at "));
    band.addLabel(printedAt);
    band.beforePrint = [this](bool&) {
        titleLabel_->setText(data_ ? titleFor(data_->mode) : QString());
    };
}

void PaymentChartReport::buildPageHeader() {
    report::Band& band = report_.addBand(BandType::PageHeader, 75);
    band.addLine(QLineF(30, 3, 765, 3));
    band.addLine(QLineF(30, 46, 765, 46));
    // Captions keep their right edge and grow to the left; values keep their left edge.
    const qreal captionRight[3] = {177, 425, 620};
    const qreal valueLeft[3] = {182, 431, 626};
    for (std::size_t i = 0; i < 3; ++i) {
        Label caption = Label::sizedToText(QPointF(captionRight[i], 17), Qt::AlignRight, arial(10));
        headerCaptions_[i] = band.addLabel(caption);
        headerValues_[i] = band.addLabel(
            Label::sizedToText(QPointF(valueLeft[i], 17), Qt::AlignLeft, arial(10, true)));
    }
    // Under the lower line, in the first pair's places.
    compoundingCaption_ =
        band.addLabel(Label::sizedToText(QPointF(captionRight[0], 52), Qt::AlignRight, arial(10)));
    compoundingValue_ = band.addLabel(
        Label::sizedToText(QPointF(valueLeft[0], 52), Qt::AlignLeft, arial(10, true)));
    band.beforePrint = [this](bool&) {
        if (!data_)
            return;
        const auto pairs = headerFor(data_->mode, data_->fields, data_->regional);
        for (std::size_t i = 0; i < 3; ++i) {
            headerCaptions_[i]->setText(pairs[i].caption);
            headerValues_[i]->setText(pairs[i].value);
        }
        const std::optional<HeaderPair> compounding = compoundingFor(data_->compounding);
        compoundingCaption_->setText(compounding ? compounding->caption : QString());
        compoundingValue_->setText(compounding ? compounding->value : QString());
    };
}

void PaymentChartReport::buildDetail() {
    report::Band& band = report_.addBand(BandType::Detail, 24);
    struct Column {
        qreal boxLeft, boxWidth, labelLeft;
    };
    static constexpr Column columns[SpreadColumns] = {
        {50, 90, 54},   {141, 85, 142}, {227, 85, 228}, {313, 85, 314},
        {399, 85, 401}, {485, 85, 487}, {571, 85, 573}, {657, 86, 659},
    };
    for (std::size_t i = 0; i < std::size_t(SpreadColumns); ++i) {
        band.addRectangle(QRectF(columns[i].boxLeft, 0, columns[i].boxWidth, 22));
        columnLabels_[i] = band.addLabel(
            Label::fixed(QRectF(columns[i].labelLeft, 3, 82, 15), Qt::AlignCenter, arial(9)));
    }
}

void PaymentChartReport::buildPageFooter() {
    report::Band& band = report_.addBand(BandType::PageFooter, 109);
    band.addLine(QLineF(30, 2, 765, 2));
    Label title = Label::sizedToText(QPointF(30, 4), Qt::AlignLeft, arial(8));
    applicationTitleLabel_ = band.addLabel(title);
    Label web = Label::sizedToText(QPointF(765, 4), Qt::AlignRight, arial(8));
    webAddressLabel_ = band.addLabel(web);
    report::addWarrantyNotice(band, QPointF(41, 33), arial(8));
}

} // namespace tarnwick
