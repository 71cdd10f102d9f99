// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-spread's events: --event, --events FILE or -, --after-lump, what the schedule
// prints with them and how a bad event or an impossible plan exits. The loan of most cases is
// 100,000 at 8 % over 360 months (733.76 a month) with 5,000 more in the first payment:
//     1: 733.76 + 5,000, interest 666.67, principal 5,067.09, balance 94,932.91
//   299: interest 7.94, principal 725.82, balance 465.48
//   300: interest 3.10, the rest: 468.58
// 60 payments sooner, 39,297.65 of interest saved (exact rational arithmetic, apart from the
// program).

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string tempPath(const std::string& suffix) {
    static int files = 0;
    return testing::TempDir() + "/events-" + std::to_string(getpid()) + "-" +
           std::to_string(++files) + suffix;
}

// Runs tarnwick-spread with args, input on standard input; a death by signal is status -1.
Outcome run(const std::string& args, const std::string& input = {}) {
    const std::string in = tempPath(".in"), out = tempPath(".out"), err = tempPath(".err");
    std::ofstream(in, std::ios::binary) << input;
    const std::string cmd = "LC_ALL=C '" + std::string(TARNWICK_SPREAD) + "' " + args + " <'" + in +
                            "' >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(cmd.c_str());
    Outcome result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    for (const std::string& path : {in, out, err})
        std::remove(path.c_str());
    return result;
}

std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> result;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.push_back(line);
    }
    return result;
}

const std::string Lump = "--schedule --rate 8 --event 1:lump:5000 ";

TEST(TarnwickEvents, CsvOfTheWorkedExample) {
    const Outcome r = run(Lump + "--format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 301u);
    EXPECT_EQ(rows[0], "Month,Payment,Interest,Principal,Balance,Event");
    EXPECT_EQ(rows[1], "1,5733.76,666.67,5067.09,94932.91,lump 5000.00");
    EXPECT_EQ(rows[299], "299,733.76,7.94,725.82,465.48,");
    EXPECT_EQ(rows[300], "300,468.58,3.10,465.48,0.00,");
}

TEST(TarnwickEvents, JsonListsTheEventsAndWhatTheyChange) {
    const Outcome r = run(Lump + "--event 400:balloon --first-payment 2025-01-01 --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* part :
         {"  \"periods\": 300,\n",
          "    {\"kind\": \"lump\", \"payment\": 1, \"date\": \"2025-01-01\", \"amount\": 5000.00, "
          "\"rate\": null, \"count\": null, \"until\": null, \"keep_payment\": false, "
          "\"reached\": true},\n",
          "    {\"kind\": \"balloon\", \"payment\": 400, \"date\": null, \"amount\": null, "
          "\"rate\": null, \"count\": null, \"until\": null, \"keep_payment\": false, "
          "\"reached\": false}\n",
          "  \"compared_with_plain\": {\"periods_sooner\": 60, \"interest_saved\": 39297.65, "
          "\"last_payment\": \"2049-12-01\"},\n",
          "    [1, \"2025-01-01\", 5733.76, 666.67, 5067.09, 94932.91, \"lump 5000.00\"],\n"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out.substr(0, 1500);
}

TEST(TarnwickEvents, TableEndsInTheEventColumn) {
    const Outcome r = run(Lump);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 302u); // the header, 300 payments, the totals
    EXPECT_EQ(rows[0].substr(rows[0].size() - 14), "Balance  Event");
    EXPECT_EQ(rows[1].substr(rows[1].size() - 24), "$94,932.91  lump 5000.00");
    EXPECT_EQ(rows[2].substr(rows[2].size() - 10), "$94,832.04"); // nothing happened
}

// The same events from a file, from standard input and from the command line, in order.
TEST(TarnwickEvents, EventsFromAFileOrStandardInput) {
    const std::string eventTexts = "# the bonus, then a new rate\n"
                                   "  1:lump:5000   # January\n"
                                   "\n"
                                   "61:rate:6.5\r\n";
    const std::string file = tempPath(".events");
    std::ofstream(file, std::ios::binary) << eventTexts;
    const Outcome fromArguments =
        run("--schedule --rate 8 --event 1:lump:5000 --event 61:rate:6.5 --format csv");
    ASSERT_EQ(fromArguments.status, 0) << fromArguments.err;
    EXPECT_NE(fromArguments.out.find("\r\n61,"), std::string::npos);
    EXPECT_NE(fromArguments.out.find(",rate 6.5 %\r\n"), std::string::npos);
    const Outcome fromFile = run("--schedule --rate 8 --events '" + file + "' --format csv");
    const Outcome fromInput = run("--schedule --rate 8 --events - --format csv", eventTexts);
    std::remove(file.c_str());
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromArguments.out);
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromArguments.out);
}

// With a loan file the options are read twice (to find the file, then over its loan); the
// events on standard input are read once, and reach the schedule.
TEST(TarnwickEvents, StandardInputEventsWithALoanFile) {
    const std::string loan = tempPath(".tarnwick");
    std::ofstream(loan, std::ios::binary)
        << R"({"format": "tarnwick-loan", "version": 1, "loan": "100000", "rate": "8"})";
    const Outcome withFile =
        run("--schedule --file '" + loan + "' --events - --format csv", "1:lump:5000\n");
    std::remove(loan.c_str());
    const Outcome typed = run(Lump + "--format csv");
    ASSERT_EQ(withFile.status, 0) << withFile.err;
    EXPECT_EQ(withFile.out, typed.out); // 300 payments, the lump sum with the first
}

// Recast: 94,932.91 over the 359 months left at 8 % is 697.05 a month to the end.
TEST(TarnwickEvents, AfterLumpRecastKeepsTheEnd) {
    const Outcome r = run(Lump + "--after-lump recast --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 361u);
    EXPECT_EQ(rows[2].substr(0, 9), "2,697.05,");
    const Outcome shorten = run(Lump + "--after-lump shorten --format csv");
    EXPECT_EQ(shorten.out, run(Lump + "--format csv").out);
}

struct Failure {
    const char* args;
    const char* input;
    int status;
    const char* message; // the one line on standard error starts with it
};

class TarnwickEventFailures : public testing::TestWithParam<Failure> {};

TEST_P(TarnwickEventFailures, NameTheEventAndItsPlace) {
    const Outcome r = run(GetParam().args, GetParam().input);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(std::string("tarnwick-spread: ") + GetParam().message, 0), 0u) << r.err;
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Events, TarnwickEventFailures,
    testing::Values(
        Failure{"--schedule --event 1:lump:5 --event 2:lump:x", "", 2,
                "the 2nd --event: The event \"2:lump:x\" has no amount"},
        Failure{"--schedule --event 0:lump:5", "", 2, "the 1st --event: The event \"0:lump:5\""},
        Failure{"--schedule --event 1:bonus:5", "", 2,
                "the 1st --event: The event \"1:bonus:5\" "
                "has an unknown kind"},
        Failure{"--schedule --event", "", 2, "--event needs a value"},
        Failure{"--schedule --events -", "1:lump:5\n# fine so far\n7:rate\n", 2,
                "standard input line 3: The event \"7:rate\" needs a value"},
        Failure{"--schedule --events /nonexistent/events.txt", "", 2,
                "--events /nonexistent/events.txt: cannot be read: No such file or directory"},
        Failure{"--schedule --after-lump later", "", 2, "--after-lump must be shorten or recast"},
        Failure{"--event 1:lump:5", "", 2, "--event, --events and --after-lump need --schedule"},
        Failure{"--schedule --event 3:lump:20000000000000", "", 2,
                "the 1st --event (3:lump:20000000000000): Event 1: the lump sum must be"},
        // The interest of 100,000 at 8.75 % for a month is 729.17.
        Failure{"--schedule --event 1:extra:0 --event 1:payment:300", "", 3,
                "the 2nd --event (1:payment:300): Event 2: the payment of 300.00 does not cover "
                "the interest of 729.17."},
        // 536.82 a month at 5 %; 91,828.81 owed after 60 payments, 918.29 interest at 12 %.
        Failure{"--schedule --rate 5 --events -", "61:rate:12:keep\n", 3,
                "standard input line 1 (61:rate:12:keep): Event 1: the payment of 536.82 does "
                "not cover the interest of 918.29."}));

} // namespace
