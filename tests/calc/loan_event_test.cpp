// SPDX-License-Identifier: GPL-3.0-or-later
// Event texts: every kind read as written, written back as read, and each malformed event text
// refused with a sentence that says what is wrong.
#include "calc/loan_event.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

struct TextCase {
    const char* eventText;
    LoanEvent event;
};

const ScheduleDate March15{year(2027), month(3), day(15)};

const TextCase Texts[] = {
    {"12:lump:10000", {.kind = LoanEventKind::Lump, .at = 12, .amount = 10000}},
    {"2027-03-15:lump:10000.5", {.kind = LoanEventKind::Lump, .at = March15, .amount = 10000.5}},
    {"13:extra:200", {.kind = LoanEventKind::Extra, .at = 13, .amount = 200}},
    {"13:extra:0", {.kind = LoanEventKind::Extra, .at = 13, .amount = 0}},
    {"13:extra:200:24", {.kind = LoanEventKind::Extra, .at = 13, .amount = 200, .until = 24}},
    {"1:extra:50:2027-03-15",
     {.kind = LoanEventKind::Extra, .at = 1, .amount = 50, .until = March15}},
    {"61:payment:900", {.kind = LoanEventKind::Payment, .at = 61, .amount = 900}},
    {"61:rate:6.5", {.kind = LoanEventKind::Rate, .at = 61, .rate = 6.5}},
    {"61:rate:0:keep", {.kind = LoanEventKind::Rate, .at = 61, .rate = 0, .keepPayment = true}},
    {"1:interest-only:12", {.kind = LoanEventKind::InterestOnly, .at = 1, .count = 12}},
    {"120:balloon", {.kind = LoanEventKind::Balloon, .at = 120}},
    {"0001-01-01:balloon",
     {.kind = LoanEventKind::Balloon, .at = ScheduleDate{year(1), month(1), day(1)}}},
};

class EventTexts : public testing::TestWithParam<TextCase> {};

TEST_P(EventTexts, ReadAndWrittenBack) {
    const EventTextResult read = ParseEventText(GetParam().eventText);
    ASSERT_TRUE(read.event) << read.error;
    EXPECT_EQ(*read.event, GetParam().event);
    EXPECT_EQ(EventText(*read.event), GetParam().eventText);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EventTexts, testing::ValuesIn(Texts));

TEST(EventText, SpacesAroundAreIgnoredAndShortestAmountsWritten) {
    const EventTextResult read = ParseEventText("  12:lump:10000.50 \r\n");
    ASSERT_TRUE(read.event) << read.error;
    EXPECT_EQ(read.event->amount, 10000.5);
    EXPECT_EQ(EventText(*read.event), "12:lump:10000.5");
}

struct BadText {
    const char* eventText;
    const char* says; // part of the reason
};

const BadText BadTexts[] = {
    {"", "must be a payment number or date"},
    {"12", "must be a payment number or date"},
    {"0:lump:5", "payment number from 1"},
    {"624001:lump:5", "payment number from 1"},
    {"2023-02-29:lump:5", "date YYYY-MM-DD"},
    {"x:lump:5", "date YYYY-MM-DD"},
    {"12:gift:5", "unknown kind \"gift\""},
    {"12:lump", "needs a value after \"lump:\""},
    {"12:lump:", "no amount"},
    {"12:lump:1,000", "no amount"},
    {"12:lump:-5", "no amount"},
    {"12:lump:1e5", "no amount"},
    {"12:lump:0", "above 0"},
    {"12:payment:0", "above 0"},
    {"12:lump:5:6", "more parts"},
    {"12:balloon:5", "more parts"},
    {"12:extra:5:x", "last payment's number or a date"},
    {"12:extra:5:11", "ends before it starts"},
    {"12:rate:1000001", "from 0 to 1000000"},
    {"12:rate:5:hold", "only with \"keep\""},
    {"12:interest-only:0", "from 1 to 624000"},
    {"12:interest-only:1.5", "from 1 to 624000"},
};

class BadEventTexts : public testing::TestWithParam<BadText> {};

TEST_P(BadEventTexts, AreRefusedWithTheReason) {
    const EventTextResult read = ParseEventText(GetParam().eventText);
    EXPECT_FALSE(read.event);
    EXPECT_NE(read.error.find(GetParam().says), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(std::string("\"") + GetParam().eventText + "\""), std::string::npos)
        << read.error;
}

INSTANTIATE_TEST_SUITE_P(Malformed, BadEventTexts, testing::ValuesIn(BadTexts));

TEST(EventNames, ReadBackAsWritten) {
    for (LoanEventKind kind :
         {LoanEventKind::Lump, LoanEventKind::Extra, LoanEventKind::Payment, LoanEventKind::Rate,
          LoanEventKind::InterestOnly, LoanEventKind::Balloon})
        EXPECT_EQ(ParseEventKind(EventKindName(kind)), kind);
    EXPECT_EQ(ParseAfterLump("recast"), AfterLump::Recast);
    EXPECT_EQ(ParseAfterLump("shorten"), AfterLump::Shorten);
    EXPECT_FALSE(ParseAfterLump("Recast"));
}

TEST(IsoDates, ReadAndWritten) {
    EXPECT_EQ(IsoDateText(ScheduleDate{year(1), month(2), day(3)}), "0001-02-03");
    EXPECT_EQ(IsoDateText(ScheduleDate{year(2024), month(12), day(31)}), "2024-12-31");
    EXPECT_EQ(ParseIsoDate("2024-02-29"), (ScheduleDate{year(2024), month(2), day(29)}));
    for (const char* bad : {"2023-02-29", "2024-2-09", "0000-01-01", "2024-13-01", "2024/01/01"})
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
}

} // namespace
} // namespace tarnwick
