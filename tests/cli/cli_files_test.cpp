// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-spread over loan files that hold costs, odd days and events: --schedule --file with
// options that change the file's values or add to its events, --compare of such files, and the
// exit statuses. The figures are worked out apart from the program (mpmath, 40 digits):
//   odd.tarnwick    1,000 at 12 % over 3 months from 2024-03-01 pays 340.02, 340.02, 340.03.
//                   Paid out on 2024-01-15, each payment is whole months and 17 days after it:
//                   APR 9.3324315555 %. Paid out a month before (2024-02-01): 12.0021256544 %.
//   costs.tarnwick  100,000 at 8 % over 360 months pays 733.76, the last 740.63; with 2 points
//                   and 5,000 of fees 93,000 is financed, APR 8.7820905252 % (the calculator
//                   maker's example); without the points 95,000, APR 8.5489217835 %.
//   lump.tarnwick   the same loan with 5,000 more in the first payment: 300 payments, the last
//                   468.58 (the personal-finance site's example, 60 months sooner).

#include "loanfilefolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tarnwick::test::Outcome;
using tarnwick::test::slurp;

const tarnwick::test::LoanFileFolder files("files");

std::string folder() {
    return files.path();
}

void write(const std::string& name, const std::string& text) {
    files.write(name, text);
}

// Runs tarnwick-spread in the folder of the loan files, under the C locale.
Outcome run(const std::string& args) {
    return files.run(args, TARNWICK_SPREAD);
}

// The number after "key": in a JSON text, from the first place it appears after from.
double number(const std::string& json, const std::string& key, std::size_t from = 0) {
    const std::size_t at = json.find("\"" + key + "\": ", from);
    if (at == std::string::npos)
        return NAN;
    return std::strtod(json.c_str() + at + key.size() + 4, nullptr);
}

const std::string Head = R"({"format": "tarnwick-loan", "version": 1, )";
const std::string Loan8 =
    R"("loan": "100000", "rate": "8", "term": 360, "first_payment": "2027-01-01")";

class TarnwickFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        files.make(); // again for each suite: the last one's end removed it
        write("odd.tarnwick", Head + R"("loan": "1000", "rate": "12", "term": 3,
            "first_payment": "2024-03-01", "advance_date": "2024-01-15"})");
        write("costs.tarnwick", Head + R"("points": "2", "fees": "5000", )" + Loan8 + "}");
        write("lump.tarnwick", Head + R"("events": ["1:lump:5000"], )" + Loan8 + "}");
        write("lumpcosts.tarnwick", Head + R"("name": "Lump and costs", "points": "2",
            "fees": "5000", "events": ["1:lump:5000"], )" +
                                        Loan8 + "}");
        write("plain.tarnwick", Head + R"("name": "Plain", )" + Loan8 + "}");
        write("short.tarnwick", Head + R"("events": ["1:payment:100"], )" + Loan8 + "}");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder()); }
};

struct ScheduleRun {
    const char* name;
    const char* args; // after --schedule --format json
    double apr;       // percent; NAN: not checked
    double amountFinanced;
    int periods;
};

class TarnwickFileSchedules : public TarnwickFiles,
                              public testing::WithParamInterface<ScheduleRun> {};

// The file's costs and advance date count as the options' would, and an option given changes
// the file's value.
TEST_P(TarnwickFileSchedules, FileValuesAndTheOptionsOverThem) {
    const ScheduleRun& c = GetParam();
    const Outcome r = run(std::string("--schedule --format json ") + c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    if (!std::isnan(c.apr)) {
        EXPECT_NEAR(number(r.out, "apr"), c.apr, 1e-6) << r.out.substr(0, 600);
    }
    EXPECT_NEAR(number(r.out, "amount_financed"), c.amountFinanced, 0.001);
    EXPECT_EQ(number(r.out, "periods"), c.periods);
}

const ScheduleRun ScheduleRuns[] = {
    {"AdvanceDateOfTheFile", "--file odd.tarnwick", 9.3324315555, 1000, 3},
    {"AdvanceDateOverridden", "--file odd.tarnwick --advance-date 2024-02-01", 12.0021256544, 1000,
     3},
    {"PointsAndFeesOfTheFile", "--file costs.tarnwick", 8.7820905252, 93000, 360},
    {"PointsOverridden", "--file costs.tarnwick --points 0", 8.5489217835, 95000, 360},
    {"CostsAddedToTheFile", "--file plain.tarnwick --points 2 --fees 5000", 8.7820905252, 93000,
     360},
    {"EventOfTheFile", "--file lump.tarnwick", NAN, 100000, 300},
};

INSTANTIATE_TEST_SUITE_P(Cases, TarnwickFileSchedules, testing::ValuesIn(ScheduleRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The table of a file with costs names them in its header, as --points and --fees would.
TEST_F(TarnwickFiles, TableNamesTheFilesCosts) {
    const Outcome r = run("--schedule --file costs.tarnwick");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "APR 8.78 %, amount financed $93,000.00, finance charge $171,160.47");
}

// --event adds to the file's events, after them.
TEST_F(TarnwickFiles, EventOptionAddsToTheFilesEvents) {
    const Outcome r = run("--schedule --file lump.tarnwick --event 301:lump:1 --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t events = r.out.find("\"events\": [");
    ASSERT_NE(events, std::string::npos) << r.out.substr(0, 600);
    const std::size_t first = r.out.find(R"({"kind": "lump", "payment": 1, )", events);
    const std::size_t second = r.out.find(R"({"kind": "lump", "payment": 301, )", events);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(r.out.find(R"("reached": true)", first), std::string::npos);
    EXPECT_LT(r.out.find(R"("reached": false)", second), r.out.find('}', second));
    EXPECT_EQ(number(r.out, "periods"), 300);
}

struct Failure {
    const char* name;
    const char* args;
    int status;
    const char* says;
};

class TarnwickFileFailures : public TarnwickFiles, public testing::WithParamInterface<Failure> {};

// An event that keeps a plan from a schedule is named by where it came from: its place in the
// file, or the n-th --event after the file's.
TEST_P(TarnwickFileFailures, NameWhereTheFaultCameFrom) {
    const Failure& c = GetParam();
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
}

const Failure Failures[] = {
    {"EventOptionAfterTheFiles", "--schedule --file lump.tarnwick --event 2:payment:100", 3,
     "the 1st --event (2:payment:100): "},
    {"EventOfTheFile", "--schedule --file short.tarnwick", 3,
     "short.tarnwick event 1 (1:payment:100): "},
    {"BadEventOption", "--schedule --file lump.tarnwick --event 2:lump", 2, "the 1st --event"},
    {"AdvanceAfterTheFirstPayment", "--schedule --file odd.tarnwick --advance-date 2024-03-02", 2,
     "--advance-date 2024-03-02"},
    {"CompareWithAFileWithoutSchedule", "--compare plain.tarnwick short.tarnwick", 3,
     "short.tarnwick"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TarnwickFileFailures, testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });

// The loan of lumpcosts.tarnwick by hand: 733.76 + 5,000 first, 733.76 a month, the last the
// rest, each month's interest b / 150 rounded half up; its APR by bisection on the payments'
// present value against the 93,000 financed.
struct Hand {
    std::int64_t totalPaid = 0;
    double apr = 0;
};
Hand lumpAndCosts() {
    std::vector<std::int64_t> paid;
    std::int64_t balance = 10'000'000;
    Hand out;
    for (int t = 1; t <= 360 && balance > 0; ++t) {
        const std::int64_t interest = (2 * balance + 150) / 300;
        std::int64_t due = 73376 + (t == 1 ? 500'000 : 0);
        if (t == 360 || balance + interest <= due)
            due = balance + interest;
        balance -= due - interest;
        paid.push_back(due);
        out.totalPaid += due;
    }
    long double low = 0, high = 0.1L;
    for (int step = 0; step < 200; ++step) {
        const long double mid = (low + high) / 2;
        long double sum = 0;
        for (std::size_t k = 0; k < paid.size(); ++k)
            sum += paid[k] / std::pow(1 + mid, static_cast<long double>(k + 1));
        (sum > 9'300'000 ? low : high) = mid;
    }
    out.apr = static_cast<double>(1200 * low);
    return out;
}

// --compare of files with costs and events: each loan's figures are those of its schedule.
TEST_F(TarnwickFiles, CompareTakesTheFilesCostsAndEvents) {
    const Outcome r = run("--compare plain.tarnwick lumpcosts.tarnwick --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t plain = r.out.find(R"({"file": "plain.tarnwick")");
    const std::size_t lump = r.out.find(R"({"file": "lumpcosts.tarnwick")");
    ASSERT_NE(plain, std::string::npos) << r.out;
    ASSERT_NE(lump, std::string::npos) << r.out;
    const Hand hand = lumpAndCosts();
    EXPECT_NEAR(number(r.out, "apr", lump), hand.apr, 1e-6);
    EXPECT_NEAR(number(r.out, "total_paid", lump), double(hand.totalPaid) / 100, 0.001);
    EXPECT_NE(r.out.find(R"("last_payment": "2051-12-01")", lump), std::string::npos)
        << r.out.substr(lump, 400);
    // The plain loan pays no costs: its APR is its rate.
    EXPECT_NEAR(number(r.out, "apr", plain), 8.0, 1e-6);
    EXPECT_NEAR(number(r.out, "total_paid", plain), (359 * 73376 + 74063) / 100.0, 0.001);
}

} // namespace
