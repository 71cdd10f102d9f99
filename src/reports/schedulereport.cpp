// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/schedulereport.h"

#include "calc/schedule_writers.h"
#include "calc/version.h"
#include "report/pagestyle.h"
#include "reports/reportstexts.h"
#include "services/eventtexts.h"
#include "services/loanterms.h"
#include "services/scheduledates.h"

#include <QCoreApplication>

#include <algorithm>

namespace tarnwick {

using namespace report;

namespace {

// The table's columns: left edge, width, alignment. No. and the amounts are right-aligned.
struct Column {
    qreal left, width;
    Qt::Alignment alignment;
};
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr std::array<Column, 6> Columns{{
    {0, 36, Right},    // No.
    {46, 86, Left},    // Date
    {134, 120, Right}, // Payment
    {258, 120, Right}, // Interest
    {382, 120, Right}, // Principal
    {506, 134, Right}, // Balance
}};

QRectF cell(std::size_t column, qreal top, qreal height) {
    return QRectF(Columns[column].left, top, Columns[column].width, height);
}

constexpr qreal RowHeight = 16;

} // namespace

ScheduleReport::ScheduleReport() {
    report_.title = ReportsTexts::tr("Payment Schedule");
    report_.names = {ReportsTexts::tr("Print Preview - Payment Schedule - Tarnwick"),
                     ReportsTexts::tr("Payment Schedule"),
                     ReportsTexts::tr("The schedule could not be printed."),
                     ReportsTexts::tr("Set one up in the system's printer settings, or keep the "
                                      "schedule with Save as PDF.")};
    report_.orientation = QPageLayout::Portrait;
    report_.beforePrint = [this](bool& printReport) {
        printReport = data_.has_value();
        nextRow_ = 0;
        // The year sums are the library's, as the window's year view shows them.
        years_ = data_ ? CalendarYears(data_->schedule) : std::vector<CalendarYear>{};
        nextYear_ = 0;
        webAddress_->setText(data_ ? data_->webAddress : QString());
        applicationTitle_->setText(
            QStringLiteral("Tarnwick, ") +
            QString::fromLatin1(ProgramVersion.data(), qsizetype(ProgramVersion.size())));
        // The table centred between the margins of this paper.
        const qreal left = std::max<qreal>(0, (report_.printableArea().width() - TableWidth) / 2);
        for (BandType type : {BandType::Title, BandType::PageHeader, BandType::Detail,
                              BandType::GroupFooter, BandType::Summary, BandType::PageFooter})
            if (Band* band = report_.band(type))
                band->setLeft(left);
    };
    report_.needData = [this](bool& moreData) {
        moreData = data_ && nextRow_ < data_->schedule.rows.size();
        if (!moreData)
            return;
        currentRow_ = nextRow_++;
        const Schedule& schedule = data_->schedule;
        const ScheduleRow& row = schedule.rows[currentRow_];
        const QStringList texts = ScheduleRowTexts(row, row.date ? toQDate(*row.date) : QDate(),
                                                   schedule.plan.frequency, data_->regional);
        for (std::size_t c = 0; c < rowLabels_.size(); ++c)
            rowLabels_[c]->setText(texts[qsizetype(c)]);
        rowMark_->setText(eventMarks(currentRow_));
    };
    report_.groupKey = [this] { return QString::number(yearOf(currentRow_)); };
    buildTitle();
    buildEventsList();
    buildPageHeader();
    buildDetail();
    buildGroupFooter();
    buildSummary();
    buildPageFooter();
}

QStringList ScheduleReport::columnCaptions() {
    return {ReportsTexts::tr("No."),       ReportsTexts::tr("Date"),
            ReportsTexts::tr("Payment"),   ReportsTexts::tr("Interest"),
            ReportsTexts::tr("Principal"), ReportsTexts::tr("Balance")};
}

QString ScheduleReport::yearCaption(const QString& year, int payments) {
    // The payments counted as the schedule window counts them.
    return ReportsTexts::tr("%1: %2").arg(
        year, scheduletexts::count(payments, scheduletexts::Unit::Payment));
}

int ScheduleReport::yearOf(std::size_t row) const {
    const std::optional<ScheduleDate>& date = data_->schedule.rows[row].date;
    return date ? static_cast<int>(date->year()) : 0;
}

QString ScheduleReport::money(CentsTotal cents) const {
    return QString::fromStdString(ScheduleCurrency(cents, data_->regional));
}

void ScheduleReport::buildTitle() {
    Band& band = report_.addBand(BandType::Title, 202);
    band.addLabel(Label::fixed(QRectF(0, 16, TableWidth, 34), Qt::AlignLeft | Qt::AlignTop,
                               arial(20, true)))
        ->setText(ReportsTexts::tr("Payment Schedule"));
    Label printedAt = Label::sizedToText(QPointF(3, 50), Qt::AlignLeft, arial(8));
    printedAt.showDateTime(ReportsTexts::tr("Printed at "));
    band.addLabel(printedAt);
    // Two columns of captions and values: captions end at their edge, values start there; the
    // loan on the left, its schedule on the right.
    // The right column's values have the wider room: a payoff after events or an extra
    // payment ("305 months (25 years 5 months)") and a long first date
    // ("Wednesday, September 29, 2027").
    const qreal captionRight[2] = {140, 420};
    const qreal firstTop[2] = {76, 70}, rowStep[2] = {17, 15};
    for (std::size_t layout = 0; layout < 2; ++layout) {
        const std::size_t rows = TermRows[layout];
        for (std::size_t i = 0; i < 2 * rows; ++i) {
            const std::size_t side = i / rows;
            const qreal top = firstTop[layout] + rowStep[layout] * qreal(i % rows);
            termCaptions_[layout][i] = band.addLabel(
                Label::sizedToText(QPointF(captionRight[side], top), Qt::AlignRight, arial(10)));
            termValues_[layout][i] = band.addLabel(Label::sizedToText(
                QPointF(captionRight[side] + 6, top), Qt::AlignLeft, arial(10, true)));
        }
    }
    band.beforePrint = [this](bool&) {
        const LoanCost cost = CostOf(data_->schedule);
        std::vector<LoanTermText> terms = LoanTermTexts(data_->schedule, cost, data_->regional);
        // The APR and what it is worked out from only where they tell more than the rate: with
        // points, fees or odd days, or where the APR reads otherwise (another compounding).
        if (!cost.aprDiffersFromRate)
            std::erase_if(terms, [](const LoanTermText& t) {
                return t.term == LoanTerm::Apr || t.term == LoanTerm::AmountFinanced ||
                       t.term == LoanTerm::FinanceCharge;
            });
        const std::size_t used = terms.size() > 2 * TermRows[0] ? 1 : 0;
        for (std::size_t layout = 0; layout < 2; ++layout)
            for (std::size_t i = 0; i < TermSlots; ++i) {
                if (!termCaptions_[layout][i])
                    continue;
                const bool shown = layout == used && i < terms.size();
                termCaptions_[layout][i]->setText(shown ? terms[i].caption : QString());
                termValues_[layout][i]->setText(shown ? terms[i].value : QString());
            }
    };
}

// The events go on below the terms: the band grows by a line an event for the run.
void ScheduleReport::buildEventsList() {
    Band& band = *report_.band(BandType::Title);
    titleHeight_ = band.height();
    eventsCaption_ = band.addLabel(
        Label::sizedToText(QPointF(0, titleHeight_ - 4), Qt::AlignLeft, arial(10, true)));
    for (std::size_t i = 0; i < EventLines; ++i)
        eventLabels_[i] = band.addLabel(Label::fixed(
            QRectF(12, titleHeight_ + 12 + EventLineHeight * qreal(i), TableWidth - 12, 14),
            Qt::AlignLeft | Qt::AlignVCenter, arial(9)));
    auto terms = std::move(band.beforePrint);
    band.beforePrint = [this, terms](bool& printBand) {
        if (terms)
            terms(printBand);
        const std::vector<LoanEvent>& events = data_->schedule.plan.events;
        const std::size_t shown = std::min(events.size(), EventLines);
        eventsCaption_->setText(events.empty() ? QString() : ReportsTexts::tr("Events:"));
        for (std::size_t i = 0; i < EventLines; ++i) {
            QString text;
            if (i + 1 == EventLines && events.size() > EventLines)
                text = ReportsTexts::tr("... and %1 more events, marked in the table")
                           .arg(events.size() - (EventLines - 1));
            else if (i < shown) {
                text = EventDescription(events[i], data_->regional);
                // The loan ends before it: listed as planned, said to have no effect.
                const std::vector<EventOutcome>& outcomes = data_->schedule.events;
                if (i < outcomes.size() && !outcomes[i].reached)
                    text = ReportsTexts::tr("%1 (not reached)").arg(text);
                text = QStringLiteral("[%1] ").arg(i + 1) + text;
            }
            eventLabels_[i]->setText(text);
        }
        report_.band(BandType::Title)
            ->setHeight(events.empty() ? titleHeight_
                                       : titleHeight_ + 16 + EventLineHeight * qreal(shown));
    };
}

// The numbers of the events that acted at the row, "[1, 3]", or nothing.
QString ScheduleReport::eventMarks(std::size_t row) const {
    const Schedule& s = data_->schedule;
    const std::int32_t period = s.rows[row].period;
    QStringList numbers;
    for (std::size_t i = 0; i < s.events.size(); ++i)
        if (s.events[i].reached && s.events[i].firstPeriod <= period &&
            period <= s.events[i].lastPeriod)
            numbers << QString::number(i + 1);
    return numbers.isEmpty()
               ? QString()
               : QLatin1Char('[') + numbers.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void ScheduleReport::buildPageHeader() {
    Band& band = report_.addBand(BandType::PageHeader, 32);
    band.addLine(QLineF(0, 3, TableWidth, 3));
    const QStringList captions = columnCaptions();
    for (std::size_t c = 0; c < Columns.size(); ++c)
        band.addLabel(Label::fixed(cell(c, 8, 16), Columns[c].alignment, arial(9, true)))
            ->setText(captions[qsizetype(c)]);
    band.addLine(QLineF(0, 28, TableWidth, 28));
}

void ScheduleReport::buildDetail() {
    Band& band = report_.addBand(BandType::Detail, RowHeight);
    for (std::size_t c = 0; c < Columns.size(); ++c)
        rowLabels_[c] = band.addLabel(Label::fixed(cell(c, 1, 14), Columns[c].alignment, arial(9)));
    // In the payment's column, whose amounts are right-aligned and leave its left free.
    rowMark_ = band.addLabel(Label::sizedToText(QPointF(Columns[2].left, 1), Left, arial(9)));
}

void ScheduleReport::buildGroupFooter() {
    Band& band = report_.addBand(BandType::GroupFooter, 26);
    band.addLine(QLineF(Columns[2].left, 2, TableWidth, 2));
    yearCaption_ =
        band.addLabel(Label::fixed(QRectF(0, 5, Columns[2].left - 4, 15), Left, arial(9, true)));
    for (std::size_t i = 0; i < yearLabels_.size(); ++i)
        yearLabels_[i] = band.addLabel(Label::fixed(cell(i + 2, 5, 15), Right, arial(9, true)));
    band.beforePrint = [this](bool& printBand) {
        // The years close in order, each before the first row of the next prints.
        printBand = nextYear_ < years_.size();
        if (!printBand)
            return;
        const CalendarYear& year = years_[nextYear_++];
        const QStringList texts = ScheduleRowTexts(year.sums, data_->regional);
        yearCaption_->setText(yearCaption(texts[0], year.payments));
        for (std::size_t i = 0; i < yearLabels_.size(); ++i)
            yearLabels_[i]->setText(texts[qsizetype(i + 1)]);
    };
}

void ScheduleReport::buildSummary() {
    Band& band = report_.addBand(BandType::Summary, 56);
    band.addLine(QLineF(0, 4, TableWidth, 4));
    band.addLine(QLineF(0, 6, TableWidth, 6));
    totalsCaption_ =
        band.addLabel(Label::fixed(QRectF(0, 10, Columns[2].left - 4, 15), Left, arial(9, true)));
    for (std::size_t i = 0; i < totalLabels_.size(); ++i)
        totalLabels_[i] = band.addLabel(Label::fixed(cell(i + 2, 10, 15), Right, arial(9, true)));
    summaryNote_ = band.addLabel(Label::sizedToText(QPointF(0, 32), Qt::AlignLeft, arial(9)));
    eventsNote_ = band.addLabel(Label::sizedToText(QPointF(0, 46), Qt::AlignLeft, arial(9)));
    band.beforePrint = [this](bool&) {
        const Schedule& s = data_->schedule;
        totalsCaption_->setText(ReportsTexts::tr("Total (%1)").arg(s.rows.size()));
        totalLabels_[0]->setText(money(s.totalPaid));
        totalLabels_[1]->setText(money(s.totalInterest));
        totalLabels_[2]->setText(money(s.totalPrincipal));
        summaryNote_->setText(
            data_->extraSavings
                ? SavingsNote(*data_->extraSavings, data_->schedule.plan.frequency, data_->regional)
                : QString());
        // What the events change, on the note's line or, after an extra payment's, below it.
        const std::optional<PlainComparison>& change = data_->eventsChange;
        const QString events =
            change ? EventsChangeNote(*change, data_->schedule.plan.frequency, data_->regional)
                   : QString();
        const bool below = data_->extraSavings && change;
        eventsNote_->setText(below ? events : QString());
        if (!data_->extraSavings)
            summaryNote_->setText(events);
        report_.band(BandType::Summary)->setHeight(below ? 70 : 56);
    };
}

void ScheduleReport::buildPageFooter() {
    Band& band = report_.addBand(BandType::PageFooter, 64);
    band.addLine(QLineF(0, 2, TableWidth, 2));
    Label title = Label::sizedToText(QPointF(0, 4), Qt::AlignLeft, arial(8));
    applicationTitle_ = band.addLabel(title);
    Label page =
        Label::fixed(QRectF(0, 4, TableWidth, 14), Qt::AlignHCenter | Qt::AlignTop, arial(8));
    page.showPageNumber(ReportsTexts::tr("Page %1 of %2"));
    band.addLabel(page);
    Label web = Label::sizedToText(QPointF(TableWidth, 4), Qt::AlignRight, arial(8));
    webAddress_ = band.addLabel(web);
    addWarrantyNotice(band, QPointF(0, 26), arial(8), TableWidth);
}

} // namespace tarnwick
