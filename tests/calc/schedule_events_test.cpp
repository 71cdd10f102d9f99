// SPDX-License-Identifier: GPL-3.0-or-later
// Schedules with events against the plain reference of event_reference.h and against figures
// worked out by hand or in exact rational arithmetic (Python's fractions).

#include "event_reference.h"

#include "calc/compounding.h"
#include "calc/schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace tarnwick;
using K = LoanEventKind;
using PF = PaymentFrequency;

namespace {

// Checks schedules with loan events against the reference, exact totals, payment numbers found by
// hand, expected errors and plain schedules. The small builders make one event each, withEvents
// puts them on a copy of a plan, and expectLikeReference runs that plan through BuildSchedule and
// the reference and compares them row by row. The parameterized suites take their plans from
// tables; the single tests cover the comparison with the plain plan, dated events and row texts. A
// closing loop over random plans sets schedules with events against plain ones.
LoanEvent lump(PaymentPlace at, double amount) {
    return {.kind = K::Lump, .at = at, .amount = amount};
}
// Without an until the extra stays open: it runs until a later extra replaces it or the loan ends.
// With one, that payment is included, so extra(13, 200, 24) acts on payments 13 to 24.
LoanEvent extra(PaymentPlace at, double amount, std::optional<PaymentPlace> until = {}) {
    return {.kind = K::Extra, .at = at, .amount = amount, .until = until};
}
// Sets the regular payment from that place on, where a lump is added to a single payment.
LoanEvent payment(PaymentPlace at, double amount) {
    return {.kind = K::Payment, .at = at, .amount = amount};
}
// With keep the payment stays and the number of payments gives way; without it the payment is
// worked out again for the new rate.
LoanEvent rate(PaymentPlace at, double percent, bool keep = false) {
    return {.kind = K::Rate, .at = at, .rate = percent, .keepPayment = keep};
}
// The count includes the payment at which it starts: interestOnly(6, 3) covers payments 6, 7 and
// 8.
LoanEvent interestOnly(PaymentPlace at, std::int32_t count) {
    return {.kind = K::InterestOnly, .at = at, .count = count};
}
// Takes no amount, since the payment it falls on clears whatever is still owed and ends the loan.
LoanEvent balloon(PaymentPlace at) {
    return {.kind = K::Balloon, .at = at};
}

// The plan is taken by value, so shared constants such as Default stay as they are. Events already
// in the plan are replaced, not added to, and afterLump is overwritten too: a call that leaves it
// out sets Shorten.
LoanPlan withEvents(LoanPlan plan, std::vector<LoanEvent> events,
                    AfterLump after = AfterLump::Shorten) {
    plan.events = std::move(events);
    plan.afterLump = after;
    return plan;
}

// Payments a year, the accelerated share and the compoundings a year, as the tests know them.
struct FrequencyFacts {
    // A share of 0 marks a frequency that is not accelerated. The accelerated ones have the same k
    // as their ordinary counterparts, 26 or 52, and differ only by a share of 2 or 4.
    int k, share;
};
FrequencyFacts facts(PF f) {
    switch (f) {
    case PF::Monthly:
        return {12, 0};
    case PF::SemiMonthly:
        return {24, 0};
    case PF::Biweekly:
        return {26, 0};
    case PF::Weekly:
        return {52, 0};
    case PF::Quarterly:
        return {4, 0};
    case PF::Annually:
        return {1, 0};
    case PF::AcceleratedBiweekly:
        return {26, 2};
    case PF::AcceleratedWeekly:
        return {52, 4};
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when an enumerator is added and not handled here.
    return {12, 0};
}
// Two results are markers rather than counts: 0 for compounding that follows the payments, and -1
// for continuous compounding.
int compoundingsPerYear(Compounding c) {
    switch (c) {
    case Compounding::Payment:
        return 0;
    case Compounding::Monthly:
        return 12;
    case Compounding::SemiAnnually:
        return 2;
    case Compounding::Quarterly:
        return 4;
    case Compounding::Annually:
        return 1;
    case Compounding::Daily:
        return 365;
    case Compounding::Continuous:
        return -1;
    }
    return 0;
}

std::int64_t cents(double amount) {
    // Rounding is needed because most decimal amounts have no exact double: 0.29 * 100 comes out
    // just below 29, and a plain cast would make it 28.
    return std::llround(amount * 100);
}

// The plan as the reference takes it; every event at a payment number.
reference::Loan referenceLoan(const LoanPlan& p) {
    reference::Loan l;
    l.loan = cents(p.loan);
    // The rate goes over as whole billionths of a percent, so 8.75 becomes 8,750,000,000 and the
    // reference gets an integer.
    l.rate9 = std::llround(p.rate * 1e9);
    l.k = facts(p.frequency).k;
    l.share = facts(p.frequency).share;
    l.months = static_cast<int>(p.term);
    l.extra = cents(p.extra);
    l.compoundings = compoundingsPerYear(p.compounding);
    l.recastLumps = p.afterLump == AfterLump::Recast;
    for (const LoanEvent& e : p.events) {
        // std::get throws std::bad_variant_access for an event placed by date, so a dated plan
        // cannot be passed here. DatedEventsActWhereTheirNumbersDo therefore hands over the same
        // plan by payment numbers.
        reference::Event r{std::get<std::int32_t>(e.at), e.kind};
        r.cents = cents(e.amount);
        r.rate9 = std::llround(e.rate * 1e9);
        r.count = e.count;
        // Payment numbers start at 1, so 0 is free to mean that there is no end.
        r.until = e.until ? std::get<std::int32_t>(*e.until) : 0;
        r.keep = e.keepPayment;
        l.events.push_back(r);
    }
    return l;
}

// Compares in cents, with no tolerance. A failed ASSERT leaves only this function, so the calling
// test goes on with its own checks.
void expectLikeReference(const LoanPlan& plan) {
    const Schedule s = BuildSchedule(plan);
    const reference::Result ref = reference::schedule(referenceLoan(plan));
    EXPECT_EQ(s.payment, ref.firstPayment);
    // Must come before the loop, which indexes both lists by the length of the reference's.
    ASSERT_EQ(s.rows.size(), ref.rows.size());
    for (std::size_t r = 0; r < ref.rows.size(); ++r)
        ASSERT_EQ(s.rows[r], ref.rows[r]) << "period " << r + 1;
    EXPECT_TRUE(s.totalInterest == ref.interest);
    // Whatever was paid beyond the interest has to be exactly the loan, so no cent is lost or
    // gained by rounding on the way.
    EXPECT_TRUE(s.totalPaid == s.totalInterest + s.loan);
    EXPECT_EQ(s.rows.back().balance, 0);
}

struct EventCase {
    const char* name;
    LoanPlan plan;
    // Figures worked out in exact rational arithmetic; 0 where the reference alone decides.
    std::size_t periods = 0;
    // In cents: 12486282 is 124,862.82. For a balloon at the first payment of Default it is a
    // single month's interest, 100,000 * 8.75 % / 12 = 729.17, hence 72917.
    reference::Int128 totalInterest = 0;
};

class EventTable : public testing::TestWithParam<EventCase> {};

// A payment below the interest is accepted when the extra makes up for it: 1,000 at 12 % with a
// payment of 1 and 2,000 extra is cleared at once, after one period and 10.00 of interest.
TEST_P(EventTable, MatchesTheReference) {
    const EventCase& c = GetParam();
    expectLikeReference(c.plan);
    const Schedule s = BuildSchedule(c.plan);
    // A period count of 0 switches off both checks, so a case that gives an interest total must
    // give its periods as well.
    if (c.periods != 0) {
        EXPECT_EQ(s.rows.size(), c.periods);
        EXPECT_TRUE(s.totalInterest == c.totalInterest);
    }
}

// Loan, yearly rate in percent and term in months. The payment is left to be calculated.
const LoanPlan Default{100000, 8.75, 360};
// The last two values are no extra and a fixed payment of 733.76, which the hand-worked figures
// for this loan rely on.
const LoanPlan EightPercent{100000, 8, 360, 0, 733.76};

// clang-format off
const EventCase EventCases[] = {
    // 5,000 more with the first payment: 300 payments instead of 360, the last 468.58.
    {"LumpShortens", withEvents(EightPercent, {lump(1, 5000)}), 300, 12486282},
    // Recast: 697.05 from the second payment on (94,932.91 over 359 months at 8 %).
    {"LumpRecast", withEvents(EightPercent, {lump(1, 5000)}, AfterLump::Recast), 360, 15597726},
    // The sixth payment takes only the balance and its interest, 5,935.49.
    {"LumpAboveTheBalance", withEvents({10000, 6, 12}, {lump(6, 1000000)}), 6, 23879},
    {"TwoLumpsOnOnePayment", withEvents(Default, {lump(12, 1000), lump(12, 2500)})},
    {"RateThenPaymentOnOnePayment", withEvents(Default, {rate(61, 6), payment(61, 900)})},
    {"PaymentThenRateOnOnePayment", withEvents(Default, {payment(61, 900), rate(61, 6)})},
    {"LumpAndRecastRateOnOnePayment", withEvents(Default, {lump(61, 5000), rate(61, 7)},
                                                 AfterLump::Recast)},
    {"ExtraToPayment24", withEvents(Default, {extra(13, 200, 24)})},
    {"ExtraReplacedThenEnded", withEvents(Default, {extra(13, 200), extra(25, 50),
                                                    extra(37, 0)})},
    {"ExtraOnTopOfTheExtraOnEveryPayment", withEvents({100000, 8.75, 360, 100},
                                                      {extra(13, 200)})},
    {"LowerPaymentLengthensTheTerm", withEvents(Default, {payment(61, 760)})},
    {"HigherPaymentShortensTheTerm", withEvents(Default, {payment(61, 1500)})},
    {"PaymentBelowTheInterestThatPaysOff", withEvents({1000, 12, 12, 2000}, {payment(1, 1)}),
     1, 1000},
    {"RateRecast", withEvents(Default, {rate(61, 6.5)})},
    {"RateKeepLower", withEvents(Default, {rate(61, 6.5, true)})},
    {"RateKeepHigher", withEvents(Default, {rate(61, 9.5, true)})},
    {"RateToZero", withEvents(Default, {rate(100, 0)})},
    {"InterestOnlyFirstYearThenRecast", withEvents(Default, {interestOnly(1, 12)})},
    {"InterestOnlyInTheMiddle", withEvents(Default, {interestOnly(25, 6)})},
    // The twelfth payment, at the fixed end, pays the 5,074.83 left and its interest.
    {"InterestOnlyToTheEnd", withEvents({10000, 6, 12}, {interestOnly(7, 100)}), 12, 39101},
    {"BalloonAtTheFirstPayment", withEvents(Default, {balloon(1)}), 1, 72917},
    {"BalloonAtTheLastPayment", withEvents(Default, {balloon(360)}), 360, 18321297},
    {"BalloonAfterFiveYears", withEvents(Default, {balloon(60)})},
    {"BalloonBeyondTheEnd", withEvents(Default, {balloon(400)}), 360, 18321297},
    {"ZeroRateLumpRecast", withEvents({12000, 0, 12}, {lump(3, 1000)}, AfterLump::Recast)},
    {"EverythingAtOnce", withEvents({250000, 6.25, 300, 50},
                                    {interestOnly(1, 6), extra(7, 100, 60), lump(24, 10000),
                                     rate(61, 7.5), payment(121, 2500), lump(150, 20000),
                                     balloon(200)}, AfterLump::Recast)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Events, EventTable, testing::ValuesIn(EventCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every frequency at every compounding, with a recast lump, a rate, interest only and an extra.
class EventsByFrequency : public testing::TestWithParam<std::tuple<PaymentFrequency, Compounding>> {
};

// The same payment numbers meet very different lengths. Monthly, 240 months are 240 payments and
// the balloon at 150 ends the loan early; annually they are only 20, so the interest-only stretch
// at 30, the extra at 40 and the balloon lie past the end and must change nothing.
TEST_P(EventsByFrequency, MatchesTheReference) {
    const auto [frequency, compounding] = GetParam();
    LoanPlan plan{100000, 8.75, 240};
    plan.frequency = frequency;
    plan.compounding = compounding;
    expectLikeReference(withEvents(
        plan, {lump(5, 2000), rate(20, 7), interestOnly(30, 3), extra(40, 50, 60), balloon(150)},
        AfterLump::Recast));
    // The counterpart of the plan above: the rate rises instead of falling and the payment is kept
    // instead of recast. Since afterLump is left out, the lump now shortens the loan.
    expectLikeReference(withEvents(plan, {lump(5, 2000), rate(20, 9.25, true), payment(60, 2500)}));
}

INSTANTIATE_TEST_SUITE_P(Events, EventsByFrequency,
                         testing::Combine(testing::ValuesIn(AllPaymentFrequencies),
                                          testing::ValuesIn(AllCompoundings)),
                         [](const auto& info) {
                             // Joins both names so that each pair of frequency and compounding
                             // gets a test name of its own, as GoogleTest requires.
                             std::string name =
                                 std::string(FrequencyName(std::get<0>(info.param))) + "_" +
                                 std::string(CompoundingName(std::get<1>(info.param)));
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a parameterized test, so hyphens have to go.
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

// Follows one case through to the comparison: 5,000 more with the first payment of EightPercent,
// on a plan with dates so that the comparison can also name the day of the last payment.
TEST(Events, WorkedExampleAgainstThePlainPlan) {
    LoanPlan plain = EightPercent;
    plain.firstPayment =
        ScheduleDate{std::chrono::year(2025), std::chrono::January, std::chrono::day(1)};
    const LoanPlan lumpFirst = withEvents(plain, {lump(1, 5000)});
    const Schedule without = BuildSchedule(plain);
    const Schedule with = BuildSchedule(lumpFirst);
    ASSERT_EQ(without.rows.size(), 360u);
    EXPECT_EQ(without.payment, 73376);
    const PlainComparison c = CompareWithPlain(without, with);
    // 360 payments without the lump less 300 with it.
    EXPECT_EQ(c.periodsSooner, 60);
    // 164,160.47 of interest without the lump, 124,862.82 with it.
    EXPECT_TRUE(c.interestSaved == 3929765);
    // The date belongs to the schedule with the events. Its payment 300 falls 299 months, or 24
    // years and 11 months, after 2025-01-01.
    EXPECT_EQ(c.lastPayment,
              (ScheduleDate{std::chrono::year(2049), std::chrono::December, std::chrono::day(1)}));
    // The first payment: 733.76 + 5,000, interest 666.67, balance 94,932.91.
    EXPECT_EQ(with.rows[0], (ScheduleRow{1, plain.firstPayment, 573376, 66667, 506709, 9493291}));
    // Reached, then the first and the last payment it acted on; for a lump these are the same.
    EXPECT_EQ(with.events, (std::vector<EventOutcome>{{true, 1, 1}}));
}

TEST(Events, ComparisonWhenTheEventsAddInterest) {
    const Schedule plain = BuildSchedule(Default);
    const Schedule later = BuildSchedule(withEvents(Default, {interestOnly(1, 12)}));
    const PlainComparison c = CompareWithPlain(plain, later);
    // A year of interest only, then the same 360-month end: as many periods, more interest.
    EXPECT_EQ(c.periodsSooner, 0);
    // The saving is signed, the plain interest less the interest with events, so events that cost
    // more give a negative figure instead of being cut off at 0.
    EXPECT_TRUE(c.interestSaved < 0);
    EXPECT_TRUE(c.interestSaved == plain.totalInterest - later.totalInterest);
    // Neither plan has a first payment date, so there is no date to report.
    EXPECT_FALSE(c.lastPayment.has_value());
    // 760 is less than the payment calculated for Default, so less principal is repaid each month
    // and the loan runs past its 360 payments.
    const Schedule longer = BuildSchedule(withEvents(Default, {payment(61, 760)}));
    // The row count is cast to int before the subtraction because size() is unsigned: 360 less a
    // larger unsigned number would wrap round instead of going negative.
    EXPECT_EQ(CompareWithPlain(plain, longer).periodsSooner,
              360 - static_cast<int>(longer.rows.size()));
    EXPECT_LT(CompareWithPlain(plain, longer).periodsSooner, 0);
}

struct OutcomeCase {
    const char* name;
    LoanPlan plan;
    // One entry for each event, in the order the plan lists them and not in the order of payment:
    // in RangesAndNotReached the interest-only stretch from payment 6 comes fourth. An event that
    // is not reached reads {false, 0, 0}.
    std::vector<EventOutcome> outcomes;
};

class EventOutcomes : public testing::TestWithParam<OutcomeCase> {};

// Comparing the whole vectors also checks that no event is dropped, added or moved.
TEST_P(EventOutcomes, SayWhereEachEventActed) {
    EXPECT_EQ(BuildSchedule(GetParam().plan).events, GetParam().outcomes);
}

using namespace std::chrono;
// A first payment on the 31st tests the ends of shorter months: after 02-28 the schedule returns
// to 03-31 and does not stay on the 28th.
constexpr ScheduleDate Jan31{year(2025), January, day(31)};
// Gives the plan the first date from which events placed by date get their payment numbers. It
// also overwrites the frequency, so any frequency other than monthly has to be passed here.
LoanPlan dated(LoanPlan plan, ScheduleDate first, PF frequency = PF::Monthly) {
    plan.firstPayment = first;
    plan.frequency = frequency;
    return plan;
}

// clang-format off
const OutcomeCase OutcomeCases[] = {
    // The balloon at 100 ends the loan: the open extra ends there, the lump at 400 is never
    // reached; interest only runs 6 to 8; the first extra to 24, the second from 25.
    {"RangesAndNotReached",
     withEvents(Default, {extra(13, 200, 24), extra(25, 50), lump(400, 100),
                          interestOnly(6, 3), balloon(100)}),
     {{true, 13, 24}, {true, 25, 100}, {false, 0, 0}, {true, 6, 8}, {true, 100, 100}}},
    {"ExtraReplacedAndEnded", withEvents(Default, {extra(13, 200), extra(20, 0)}),
     {{true, 13, 19}, {true, 20, 20}}},
    {"InterestOnlyCutByTheEnd", withEvents({10000, 6, 12}, {interestOnly(7, 100)}),
     {{true, 7, 12}}},
    // Payments on the last day of each month from 2025-01-31: 02-28, 03-31, ... A date between
    // two payments is the later one; a date on a payment is that payment; a date before the
    // first payment is the first.
    {"DatesBetweenPayments",
     withEvents(dated(Default, Jan31), {lump(ScheduleDate{year(2025), March, day(1)}, 100),
                                        lump(ScheduleDate{year(2025), February, day(28)}, 100),
                                        lump(ScheduleDate{year(2024), June, day(1)}, 100),
                                        lump(ScheduleDate{year(2030), January, day(31)}, 100),
                                        lump(ScheduleDate{year(2030), February, day(1)}, 100)}),
     {{true, 3, 3}, {true, 2, 2}, {true, 1, 1}, {true, 61, 61}, {true, 62, 62}}},
    // Until 2025-06-15: the payments up to it, of which 2025-05-31 is the fifth.
    {"ExtraUntilADate",
     withEvents(dated(Default, Jan31), {extra(2, 100, ScheduleDate{year(2025), June, day(15)}),
                                        extra(8, 100, ScheduleDate{year(2025), November, day(30)})}),
     {{true, 2, 5}, {true, 8, 11}}},
    // Biweekly from 2025-01-03: 01-17, 01-31, ...: 2025-01-20 falls before the third; 364
    // days on, 2026-01-02 is the 27th.
    {"BiweeklyDates",
     withEvents(dated(Default, ScheduleDate{year(2025), January, day(3)}, PF::Biweekly),
                {lump(ScheduleDate{year(2025), January, day(20)}, 100),
                 lump(ScheduleDate{year(2026), January, day(2)}, 100)}),
     {{true, 3, 3}, {true, 27, 27}}},
    // Semi-monthly from 2025-01-31: 02-15, 02-28, 03-15; quarterly: 04-30, 07-31.
    {"SemiMonthlyAndQuarterlyDates",
     withEvents(dated(Default, Jan31, PF::SemiMonthly),
                {lump(ScheduleDate{year(2025), February, day(20)}, 100),
                 lump(ScheduleDate{year(2025), February, day(15)}, 100)}),
     {{true, 3, 3}, {true, 2, 2}}},
    {"QuarterlyDates",
     withEvents(dated(Default, Jan31, PF::Quarterly),
                {lump(ScheduleDate{year(2025), May, day(1)}, 100),
                 extra(1, 10, ScheduleDate{year(2025), July, day(30)})}),
     {{true, 3, 3}, {true, 1, 2}}},
    // Without dates a dated event matches no payment: not reached, and the rest goes on.
    {"DatedEventWithoutDates",
     withEvents(Default, {lump(ScheduleDate{year(2025), March, day(1)}, 100), lump(2, 100),
                          extra(3, 10, ScheduleDate{year(2026), January, day(1)})}),
     {{false, 0, 0}, {true, 2, 2}, {false, 0, 0}}},
    // After 9999 nothing is reached.
    {"DateAfterTheLastPossiblePayment",
     withEvents(dated(Default, Jan31), {lump(ScheduleDate{year(9999), December, day(31)}, 100)}),
     {{false, 0, 0}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Events, EventOutcomes, testing::ValuesIn(OutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// By outcome the dates are already checked above; here the amounts are. 2025-03-01 moves on to
// payment 3 of 03-31, the extra until 06-15 ends with payment 5 of 05-31, and 2030-02-01 moves on
// to payment 62, as 2030-01-31 is the 61st.
TEST(Events, DatedEventsActWhereTheirNumbersDo) {
    // The dated plan's events, moved to the payment numbers found by hand above.
    const LoanPlan byDate =
        withEvents(dated(Default, Jan31), {lump(ScheduleDate{year(2025), March, day(1)}, 3000),
                                           extra(2, 100, ScheduleDate{year(2025), June, day(15)}),
                                           rate(ScheduleDate{year(2030), February, day(1)}, 7)});
    const LoanPlan byNumber = withEvents(Default, {lump(3, 3000), extra(2, 100, 5), rate(62, 7)});
    const Schedule a = BuildSchedule(byDate), b = BuildSchedule(byNumber);
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t r = 0; r < a.rows.size(); ++r) {
        // Only the dated plan has dates in its rows, so the date is cleared on a copy; everything
        // else must be equal.
        ScheduleRow undated = a.rows[r];
        undated.date.reset();
        ASSERT_EQ(undated, b.rows[r]) << "period " << r + 1;
    }
    // Ties the numbered plan to the reference, and through the equal rows the dated plan too,
    // which referenceLoan could not take itself.
    expectLikeReference(byNumber);
}

struct FaultCase {
    const char* name;
    LoanPlan plan;
    std::optional<EventFault> fault; // none: a value out of range; interest -1: not compared
    // Null where the wording of the message is not compared.
    const char* what;
    // Counted from 0, while the messages count from 1: index 1 is "Event 2".
    std::size_t event = 0; // the index of the event named
};

class EventFaults : public testing::TestWithParam<FaultCase> {};

// The payment has to be above the interest, not just equal to it: 729.17 against 729.17 of
// interest repays nothing and is expected to fail like 300.00 does.
TEST_P(EventFaults, NameTheEvent) {
    const FaultCase& c = GetParam();
    try {
        BuildSchedule(c.plan);
        // Reached only if the plan was accepted; without it a missing error would pass the test
        // unnoticed.
        FAIL() << "no error";
    } catch (const ScheduleError& e) {
        EXPECT_EQ(e.field(), ScheduleError::Field::Event);
        // Some cases put a valid event first, such as the extra of 0 before the payment of 300, so
        // that an index stuck at 0 would be noticed.
        EXPECT_EQ(e.event(), c.event);
        // An ASSERT, because the lines below dereference the fault. Values out of range name their
        // event through event() alone and carry no fault.
        ASSERT_EQ(e.eventFault().has_value(), c.fault.has_value());
        if (c.fault) {
            EXPECT_EQ(e.eventFault()->event, c.fault->event);
            EXPECT_EQ(e.eventFault()->reason, c.fault->reason);
            EXPECT_EQ(e.eventFault()->payment, c.fault->payment);
            if (c.fault->interest >= 0) {
                EXPECT_EQ(e.eventFault()->interest, c.fault->interest);
            }
        }
        if (c.what) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(e.what(), c.what);
        }
    }
}

using R = EventFault::Reason;
// clang-format off
const FaultCase FaultCases[] = {
    // The interest of 100,000 at 8.75 % for a month is 729.17.
    {"PaymentBelowTheInterest", withEvents(Default, {extra(1, 0), payment(1, 300)}),
     EventFault{1, R::PaymentNotAboveInterest, 30000, 72917},
     "Event 2: the payment of 300.00 does not cover the interest of 729.17.", 1},
    {"PaymentEqualToTheInterest", withEvents(Default, {payment(1, 729.17)}),
     EventFault{0, R::PaymentNotAboveInterest, 72917, 72917}, nullptr},
    // 536.82 a month at 5 %; after 60 payments 91,828.81 is owed, whose interest at 12 % is
    // 918.29: keeping the payment never repays.
    {"RateKeepsAPaymentBelowTheInterest", withEvents({100000, 5, 360}, {rate(61, 12, true)}),
     EventFault{0, R::PaymentNotAboveInterest, 53682, 91829},
     "Event 1: the payment of 536.82 does not cover the interest of 918.29."},
    // A cent above the interest of 10,000,000.00 a month, at 0.0012 %: the principal repaid
    // grows by a millionth a month, and 624,000 payments are not enough.
    {"PaymentThatWouldNeverRepay", withEvents({1e13, 0.0012, 360}, {payment(1, 10000000.01)}),
     EventFault{0, R::NeverRepaid, 1000000001, -1},
     "Event 1: the payment of 10000000.01 would never repay the loan."},
    {"LumpNotAboveZero", withEvents(Default, {lump(2, 100), lump(3, 0)}), std::nullopt,
     "Event 2: the lump sum must be above 0 and at most 10,000,000,000,000.", 1},
    {"NegativeExtra", withEvents(Default, {extra(3, -1)}), std::nullopt, nullptr},
    {"RateAboveTheLimit", withEvents(Default, {rate(3, 2e6)}), std::nullopt, nullptr},
    {"NoInterestOnlyPayments", withEvents(Default, {interestOnly(3, 0)}), std::nullopt, nullptr},
    {"PaymentNumberZero", withEvents(Default, {lump(0, 10)}), std::nullopt, nullptr},
    {"NotANumber", withEvents(Default, {payment(3, std::nan(""))}), std::nullopt, nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Events, EventFaults, testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The events are deliberately out of payment order, with the one for payment 1 listed third, so
// each text has to be found by its payment and not by its position in the plan.
TEST(Events, RowTexts) {
    const Schedule s =
        BuildSchedule(withEvents(Default, {lump(12, 10000), rate(12, 6.5), interestOnly(1, 12),
                                           interestOnly(30, 1), extra(13, 200, 24), extra(25, 0),
                                           payment(61, 900), rate(70, 7.25, true), balloon(100)}));
    // Rows count from 0 and the payments inside the texts from 1, so row 11 is payment 12, where
    // the lump and the rate are joined in the plan's order. Row 1 is empty although interest only
    // still runs: an event is named only where it starts.
    const std::pair<std::size_t, const char*> rows[] = {
        {0, "interest only for 12 payments"},
        {1, ""},
        {11, "lump 10000.00; rate 6.5 %"},
        {12, "extra 200.00 to payment 24"},
        {24, "extra 0.00"},
        {29, "interest only for 1 payment"},
        {60, "payment 900.00"},
        {69, "rate 7.25 %, payment kept"},
        {99, "balloon"},
        {100, ""}, // past the last row
    };
    for (const auto& [row, text] : rows)
        EXPECT_EQ(EventRowText(s, row), text) << "row " << row;
    EXPECT_EQ(EventRowText(BuildSchedule(Default), 0), "");
}

TEST(Events, ExtraUntilADateReadsAsItsPayment) {
    // Payment 5, on 2025-05-31, is the last one up to 2025-06-15, and the text gives that number
    // in place of the date.
    const Schedule s = BuildSchedule(withEvents(
        dated(Default, Jan31), {extra(2, 100, ScheduleDate{year(2025), June, day(15)})}));
    EXPECT_EQ(EventRowText(s, 1), "extra 100.00 to payment 5");
}

// A plan whose events never act is the plain schedule, and an extra from the first payment is
// the extra on every payment, over random plans of every frequency and compounding: the loop
// with events against the plain one, rows, totals and errors alike.
TEST(Events, RandomPlansMatchThePlainLoop) {
    // The fixed seed repeats the same plans on every run with the same standard library. The
    // standard fixes this generator's sequence but not the algorithms of the distributions, so
    // another library may draw other plans.
    std::mt19937_64 random(20270103);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    // Draws from 0 to count - 1; the distribution includes both of its bounds.
    const auto pick = [&](int count) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(random));
    };
    // Returns the schedule or the text of the error, so that a plan which is refused can be
    // compared like any other. Exceptions of other types pass through and fail the test.
    const auto build = [](const LoanPlan& plan) -> std::variant<Schedule, std::string> {
        try {
            return BuildSchedule(plan);
        } catch (const ScheduleError& e) {
            return std::string(e.what());
        }
    };
    // The plan must hold at least one event, because the failure message reads events[0]. The
    // outcomes of the events are not compared here, since a schedule without events has none to
    // match.
    const auto expectSame = [](const std::variant<Schedule, std::string>& plain,
                               const std::variant<Schedule, std::string>& events,
                               const LoanPlan& plan) {
        // Has to come first: both sides must hold the same alternative before std::get reads them,
        // or it would throw.
        ASSERT_EQ(plain.index(), events.index()) << EventText(plan.events[0]);
        if (plain.index() == 1) {
            EXPECT_EQ(std::get<1>(plain), std::get<1>(events));
            return;
        }
        const Schedule& a = std::get<0>(plain);
        const Schedule& b = std::get<0>(events);
        ASSERT_EQ(a.payment, b.payment);
        ASSERT_EQ(a.rows, b.rows) << plan.loan << " " << plan.rate << " " << plan.term;
        ASSERT_TRUE(a.totalInterest == b.totalInterest && a.totalPaid == b.totalPaid);
    };
    for (int i = 0; i < 3000; ++i) {
        LoanPlan plan;
        // Rounded to whole cents, as the rate below is to thousandths of a percent.
        plan.loan = std::round(uniform(1, 2e6) * 100) / 100;
        plan.rate = std::round(uniform(0, 25) * 1000) / 1000;
        plan.term = 1 + pick(480);
        // The bounds given to pick must not exceed the lengths of the two arrays, as the index is
        // not checked.
        plan.frequency = AllPaymentFrequencies[static_cast<std::size_t>(pick(8))];
        plan.compounding = AllCompoundings[static_cast<std::size_t>(pick(7))];
        if (pick(4) == 0)
            plan.extra = std::round(uniform(0, 500) * 100) / 100;
        if (pick(3) == 0)
            plan.firstPayment = ScheduleDate{year(2000 + pick(50)), month(1 + pick(12)),
                                             day(static_cast<unsigned>(1 + pick(31)))};
        // The day is drawn without regard to the month, so dates such as 30 February turn up; ok()
        // catches them and they become 2030-03-31.
        if (plan.firstPayment && !plan.firstPayment->ok())
            plan.firstPayment = ScheduleDate{year(2030), March, day(31)};
        // Never acts: beyond any payment of these plans.
        LoanPlan unreached = plan;
        // The longest plan drawn here has 480 months, about 2,080 weekly payments, so this number
        // is far out of reach while still being accepted as a place.
        unreached.events = {lump(624000, 100)};
        const auto plain = build(plan);
        const auto events = build(unreached);
        expectSame(plain, events, unreached);
        // Only a plan that could be built has outcomes to look at; after an error std::get<0>
        // would throw.
        if (plain.index() == 0) {
            EXPECT_EQ(std::get<0>(events).events, (std::vector<EventOutcome>{{false, 0, 0}}));
        }

        const double amount = std::round(uniform(0, 800) * 100) / 100;
        LoanPlan onEvery = plan;
        // Added to the plan's own extra and not put in its place, because an extra event also
        // comes on top of the extra on every payment.
        onEvery.extra = plan.extra + amount;
        LoanPlan fromFirst = plan;
        // Has no until, so it runs from payment 1 to the end of the loan and must give the same
        // rows as the raised extra.
        fromFirst.events = {extra(1, amount)};
        expectSame(build(onEvery), build(fromFirst), fromFirst);
    }
}

} // namespace
