// SPDX-License-Identifier: GPL-3.0-or-later
// The event column of the CSV, JSON and table writers. The loan is 1,000 at 12 % over three
// months (1 % a month, 340.02 a month), with 100 more in the second payment:
//     1: interest 10.00, principal 330.02, balance 669.98
//     2: interest 6.70 (6.6998), 440.02 paid, principal 433.32, balance 236.66
//     3: interest 2.37 (2.3666), the rest: 239.03
// 19.07 of interest, against 20.07 without the lump: 1.00 saved, no payment sooner.

#include "calc/schedule.h"
#include "calc/schedule_writers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace tarnwick;

namespace {

// Pins the output of the CSV, table and JSON schedule writers for loans that carry events. Each
// test builds a schedule from a small plan, writes it to a string stream and compares the text,
// whole or by fragments that must appear in it. The shared plan puts two events on payment 2, so
// their texts are joined with "; " in one cell. Its balloon at payment 5 lies beyond the three
// payments, so it appears in no row and only JSON lists it, as not reached.
LoanPlan withLump() {
    LoanPlan plan{1000, 12, 3};
    // The parse result is dereferenced unchecked, so each text here must be one that parses. The
    // rate event sets the 12 % the loan already has and keeps the payment, so it adds text to row
    // 2 without changing a figure.
    for (const char* eventText : {"2:lump:100", "2:rate:12:keep", "5:balloon"})
        plan.events.push_back(*ParseEventText(eventText).event);
    return plan;
}

TEST(EventWriters, CsvGainsAnEventColumn) {
    // The event text needs quotes in both cases, but for different characters: the comma before
    // "payment kept" in the plain file, the semicolon between the two events in the German one.
    // The decimal comma applies to the number columns only; inside the event text the amount stays
    // 100.00.
    const struct {
        const char* name;
        CsvConventions conventions;
        const char* text;
    } cases[] = {
        {"plain",
         {},
         "Month,Payment,Interest,Principal,Balance,Event\r\n"
         "1,340.02,10.00,330.02,669.98,\r\n"
         "2,440.02,6.70,433.32,236.66,\"lump 100.00; rate 12 %, payment kept\"\r\n"
         "3,239.03,2.37,236.66,0.00,\r\n"},
        {"German",
         {';', ","},
         "Month;Payment;Interest;Principal;Balance;Event\r\n"
         "1;340,02;10,00;330,02;669,98;\r\n"
         "2;440,02;6,70;433,32;236,66;\"lump 100.00; rate 12 %, payment "
         "kept\"\r\n"
         "3;239,03;2,37;236,66;0,00;\r\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        WriteScheduleCsv(out, BuildSchedule(withLump()), c.conventions);
        EXPECT_EQ(out.str(), c.text) << c.name;
    }
    // A text without the separator goes unquoted.
    LoanPlan one{1000, 12, 3};
    // With the lump alone the text is "lump 100.00", which holds no comma, the separator of the
    // default conventions used below.
    one.events = {*ParseEventText("2:lump:100").event};
    std::ostringstream out;
    WriteScheduleCsv(out, BuildSchedule(one));
    // The fragment runs from one line break to the next, so it matches only a complete row; a
    // quote before or after the event text would make the search fail.
    EXPECT_NE(out.str().find("\r\n2,440.02,6.70,433.32,236.66,lump 100.00\r\n"), std::string::npos)
        << out.str();
}

TEST(EventWriters, TableGainsAnEventColumn) {
    std::ostringstream out;
    WriteScheduleTable(out, BuildSchedule(withLump()), RegionalSettings::UnitedStates());
    // Rows without an event, and the total, end at their last figure with no trailing spaces. The
    // payments add up as 340.02 + 440.02 + 239.03 = 1,019.07, and that total, being the widest
    // entry, sets the width of its column.
    EXPECT_EQ(
        out.str(),
        "Month    Payment  Interest  Principal  Balance  Event\n"
        "    1    $340.02    $10.00    $330.02  $669.98\n"
        "    2    $440.02     $6.70    $433.32  $236.66  lump 100.00; rate 12 %, payment kept\n"
        "    3    $239.03     $2.37    $236.66    $0.00\n"
        "Total  $1,019.07    $19.07  $1,000.00\n");
}

TEST(EventWriters, JsonGainsTheEventsAndTheComparison) {
    std::ostringstream out;
    WriteScheduleJson(out, BuildSchedule(withLump()));
    // The whole document is compared, so the order of the keys, the indentation and the number of
    // decimals all count. Fields that a kind of event does not use are null, and last_payment is
    // null because the plan has no dates.
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"loan\": 1000.00,\n"
              "  \"rate\": 12,\n"
              "  \"term\": 3,\n"
              "  \"extra\": 0.00,\n"
              "  \"payment\": 340.02,\n"
              "  \"frequency\": \"monthly\",\n"
              "  \"periods_per_year\": 12,\n"
              "  \"compounding\": \"payment\",\n"
              "  \"compoundings_per_year\": 12,\n"
              "  \"periodic_rate\": 1,\n"
              "  \"effective_rate\": 12.682503013196973,\n"
              "  \"apr\": 12.00223560,\n"
              "  \"periods\": 3,\n"
              "  \"months\": 3,\n"
              "  \"total_paid\": 1019.07,\n"
              "  \"total_interest\": 19.07,\n"
              "  \"amount_financed\": 1000.00,\n"
              "  \"finance_charge\": 19.07,\n"
              "  \"events\": [\n"
              "    {\"kind\": \"lump\", \"payment\": 2, \"date\": null, \"amount\": 100.00, "
              "\"rate\": null, \"count\": null, \"until\": null, \"keep_payment\": false, "
              "\"reached\": true},\n"
              "    {\"kind\": \"rate\", \"payment\": 2, \"date\": null, \"amount\": null, "
              "\"rate\": 12, \"count\": null, \"until\": null, \"keep_payment\": true, "
              "\"reached\": true},\n"
              "    {\"kind\": \"balloon\", \"payment\": 5, \"date\": null, \"amount\": null, "
              "\"rate\": null, \"count\": null, \"until\": null, \"keep_payment\": false, "
              "\"reached\": false}\n"
              "  ],\n"
              "  \"compared_with_plain\": {\"periods_sooner\": 0, \"interest_saved\": 1.00, "
              "\"last_payment\": null},\n"
              "  \"rows\": [\n"
              "    [1, 340.02, 10.00, 330.02, 669.98, \"\"],\n"
              "    [2, 440.02, 6.70, 433.32, 236.66, \"lump 100.00; rate 12 %, payment kept\"],\n"
              "    [3, 239.03, 2.37, 236.66, 0.00, \"\"]\n"
              "  ]\n"
              "}\n");
}

// 10 more with the payments up to 2025-02-28 of a loan paid from 2025-01-31: payments 1 and 2
// pay 350.02; the balance 316.56 after them (659.98 - 343.42) with 3.17 interest ends it on
// 2025-03-31: 19.77 of interest, 0.30 less.
TEST(EventWriters, JsonOfADatedSchedule) {
    LoanPlan plan{1000, 12, 3};
    // Starting on the 31st makes the second payment fall on 2025-02-28, the last day of a shorter
    // month.
    plan.firstPayment =
        ScheduleDate{std::chrono::year(2025), std::chrono::January, std::chrono::day(31)};
    // The end date of the extra is the very day of payment 2, so JSON gives "until" as 2. The lump
    // is dated after the last payment of 2025-03-31 and so gets no payment number.
    plan.events = {*ParseEventText("1:extra:10:2025-02-28").event,
                   *ParseEventText("2025-06-01:lump:5").event};
    std::ostringstream out;
    WriteScheduleJson(out, BuildSchedule(plan));
    const std::string json = out.str();
    // Each fragment is searched for on its own, so their order here does not matter. The extra is
    // named only in the row where it starts: row 2 is also paid with 10.00 more, yet its text is
    // empty.
    for (const char* part :
         {"    {\"kind\": \"extra\", \"payment\": 1, \"date\": \"2025-01-31\", \"amount\": 10.00, "
          "\"rate\": null, \"count\": null, \"until\": 2, \"keep_payment\": false, "
          "\"reached\": true},\n",
          "    {\"kind\": \"lump\", \"payment\": null, \"date\": null, \"amount\": 5.00, ",
          "  \"compared_with_plain\": {\"periods_sooner\": 0, \"interest_saved\": 0.30, "
          "\"last_payment\": \"2025-03-31\"},\n",
          "    [2, \"2025-02-28\", 350.02, 6.60, 343.42, 316.56, \"\"],\n",
          "    [1, \"2025-01-31\", 350.02, 10.00, 340.02, 659.98, \"extra 10.00 to payment "
          "2\"],\n"})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
}

} // namespace
