// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed payment schedule: a title band with the loan's terms, a page header with the
// column captions on every page (so each page reads on its own), one row per payment, a group
// footer after each calendar year with that year's sums, a summary band with the totals, and a
// page footer with the application title, "Page N of M", the maker's web address and the
// notice of the payment chart. A plan's events are listed under the title band's terms, one a
// line with its number (one that no payment reaches says so), and each row an event acted at
// carries those numbers in brackets at the left of its payment, "[1]"; the summary says what
// the events change.
//
// Widths are in 1/96 inch; the table is TableWidth wide and centred between the margins of
// whatever paper it is prepared on. Amounts are the schedule's cents in the currency format,
// right-aligned in their columns.
//
//   ScheduleReport report;
//   report.setData(printout);                  // every row dated; printed at every run
//   report.report().prepare(paper, printable); // or previewReport(printer)

#include "calc/format.h"
#include "calc/schedule.h"
#include "platform/schedulerows.h"
#include "reports/printablereport.h"
#include "services/scheduleprintout.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tarnwick {

class ScheduleReport : public PrintableReport {
public:
    // Narrow enough for A4 and Letter with margins of 20 mm.
    static constexpr qreal TableWidth = 640;

    ScheduleReport();

    // What the next runs print; without it they print nothing. Its calendar years group the
    // rows.
    void setData(const SchedulePrintout& printout) { data_ = printout; }

    // "No.", "Date", "Payment", "Interest", "Principal", "Balance".
    static QStringList columnCaptions();
    // A year's footer says what it counts: "2027: 12 payments", "2028: 1 payment".
    static QString yearCaption(const QString& year, int payments);

private:
    void buildTitle();
    void buildEventsList();
    QString eventMarks(std::size_t row) const;
    void buildPageHeader();
    void buildDetail();
    void buildGroupFooter();
    void buildSummary();
    void buildPageFooter();
    QString money(CentsTotal cents) const;
    int yearOf(std::size_t row) const;

    std::optional<SchedulePrintout> data_;
    std::size_t nextRow_ = 0;
    std::size_t currentRow_ = 0;
    std::vector<CalendarYear> years_; // of the run
    std::size_t nextYear_ = 0;

    // The terms in two columns: six rows of them, or eight, closer together, for a loan whose
    // APR differs from its rate and whose terms therefore include the APR, the amount
    // financed and the finance charge.
    static constexpr std::size_t TermSlots = 16;
    static constexpr std::size_t TermRows[2] = {6, 8};
    std::array<std::array<report::Label*, TermSlots>, 2> termCaptions_{};
    std::array<std::array<report::Label*, TermSlots>, 2> termValues_{};
    std::array<report::Label*, 6> rowLabels_{};
    report::Label* rowMark_ = nullptr;
    // The events under the terms: at most EventLines, the last saying how many more there are.
    static constexpr std::size_t EventLines = 30;
    static constexpr qreal EventLineHeight = 14;
    qreal titleHeight_ = 0; // without the events
    report::Label* eventsCaption_ = nullptr;
    std::array<report::Label*, EventLines> eventLabels_{};
    report::Label* eventsNote_ = nullptr;
    report::Label* yearCaption_ = nullptr;
    std::array<report::Label*, 4> yearLabels_{};
    report::Label* totalsCaption_ = nullptr;
    std::array<report::Label*, 3> totalLabels_{};
    report::Label* summaryNote_ = nullptr;
    report::Label* applicationTitle_ = nullptr;
    report::Label* webAddress_ = nullptr;
};

} // namespace tarnwick
