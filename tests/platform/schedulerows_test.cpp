// SPDX-License-Identifier: GPL-3.0-or-later
// A schedule's rows and calendar years as texts, and the payments counted in each year. The
// figures are the worked example of the loan maths: 100,000 at 8.75 % over 360 months from
// July 2025, 786.70 a month; July to December 2025 are six payments, 4,368.65 of them
// interest, so 6 x 786.70 - 4,368.65 = 351.55 principal and 99,648.45 left.

#include "platform/schedulerows.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tarnwick;
using namespace std::chrono;

namespace {

const RegionalSettings US = RegionalSettings::UnitedStates();

Schedule fromJuly2025() {
    LoanPlan request{100000, 8.75, 360};
    request.firstPayment = year(2025) / July / 1;
    return BuildSchedule(request);
}

struct RowCase {
    const char* name;
    ScheduleRow row;
    QDate date;
    PaymentFrequency frequency;
    QStringList texts;
};

} // namespace

TEST(ScheduleTexts, Rows) {
    QLocale::setDefault(QLocale::c());
    const RowCase cases[] = {
        {"a month by its month",
         {1, year(2025) / July / 1, 78670, 72917, 5753, 9994247},
         QDate(2025, 7, 1),
         PaymentFrequency::Monthly,
         {"1", "Jul 2025", "$786.70", "$729.17", "$57.53", "$99,942.47"}},
        {"a biweekly payment by its day",
         {3, year(2025) / July / 15, 1000, 200, 800, 5000},
         QDate(2025, 7, 15),
         PaymentFrequency::Biweekly,
         {"3", "15 Jul 2025", "$10.00", "$2.00", "$8.00", "$50.00"}},
        {"no date, no date text",
         {2, std::nullopt, 1000, 0, 1000, 0},
         QDate(),
         PaymentFrequency::Monthly,
         {"2", "", "$10.00", "$0.00", "$10.00", "$0.00"}},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(ScheduleRowTexts(c.row, c.date, c.frequency, US), c.texts) << c.name;
}

TEST(ScheduleTexts, Years) {
    const std::vector<CalendarYear> years = CalendarYears(fromJuly2025());
    ASSERT_EQ(years.size(), 31u); // 2025 to 2055
    EXPECT_EQ(ScheduleRowTexts(years.front().sums, US),
              QStringList({"2025", "$4,720.20", "$4,368.65", "$351.55", "$99,648.45"}));
    const struct {
        std::size_t index;
        int year, payments;
    } counted[] = {{0, 2025, 6}, {1, 2026, 12}, {29, 2054, 12}, {30, 2055, 6}};
    for (const auto& c : counted) {
        EXPECT_EQ(years[c.index].sums.year, c.year);
        EXPECT_EQ(years[c.index].payments, c.payments) << c.year;
    }
    EXPECT_EQ(years.back().sums.balance, 0);
}

TEST(ScheduleTexts, AScheduleWithoutDatesHasNoYears) {
    EXPECT_TRUE(CalendarYears(BuildSchedule({100000, 8.75, 360})).empty());
}

TEST(ScheduleTexts, RowsOfAPlanWithEvents) {
    QLocale::setDefault(QLocale::c());
    // 12,000 more with the second payment of July 2025's loan: 786.70 + 12,000, interest
    // 99,942.47 x 8.75 / 1200 = 728.75, principal 12,057.95, balance 87,884.52.
    LoanPlan plan{100000, 8.75, 360};
    plan.firstPayment = year(2025) / July / 1;
    plan.events = {*ParseEventText("2:lump:12000").event};
    const Schedule withLump = BuildSchedule(plan);
    EXPECT_EQ(ScheduleRowTexts(withLump, 1, US),
              (QStringList{"2", "Aug 2025", "$12,786.70", "$728.75", "$12,057.95", "$87,884.52",
                           "lump 12000.00"}));
    EXPECT_EQ(ScheduleRowTexts(withLump, 2, US).last(), QString());
    // Without events, the six texts of the row alone.
    EXPECT_EQ(ScheduleRowTexts(fromJuly2025(), 0, US),
              (QStringList{"1", "Jul 2025", "$786.70", "$729.17", "$57.53", "$99,942.47"}));
}
