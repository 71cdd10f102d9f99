// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end runs of tarnwick-spread: what it prints and how it exits.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// Runs the program through the shell with args; standard output goes to stdoutTarget (a shell
// redirection target such as "/dev/full" or "&-") when one is given, else to a file that is
// read back. A death by signal is status -1.
Outcome runProgram(const std::string& program, const std::string& args,
                   const std::string& stdoutTarget = {}, const std::string& env = "LC_ALL=C") {
    // ctest runs the cases in parallel processes: each needs files of its own.
    static int runs = 0;
    const std::string stem =
        testing::TempDir() + "/spread-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
    const std::string out = stem + ".out", err = stem + ".err";
    const std::string target = stdoutTarget.empty() ? "'" + out + "'" : stdoutTarget;
    const std::string cmd =
        env + " '" + program + "' " + args + " >" + target + " 2>'" + err + "' </dev/null";
    const int raw = std::system(cmd.c_str());
    Outcome result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

Outcome run(const std::string& args, const std::string& stdoutTarget = {}) {
    return runProgram(TARNWICK_SPREAD, args, stdoutTarget);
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

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        result.push_back(w);
    return result;
}

TEST(TarnwickSpread, DefaultTable) {
    const Outcome r = run("");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(words(rows[0]),
              (std::vector<std::string>{"Loan", "/", "Rate", "7.25%", "7.75%", "8.25%", "8.75%",
                                        "9.25%", "9.75%", "10.25%"}));
    EXPECT_EQ(words(rows[6]),
              (std::vector<std::string>{"$100,000", "$682.18", "$716.41", "$751.27", "$786.70",
                                        "$822.68", "$859.15", "$896.10"}));
    // Columns line up: every row is as wide as the header.
    for (const std::string& row : rows)
        EXPECT_EQ(row.size(), rows[0].size()) << row;
}

TEST(TarnwickSpread, CsvQuotesEveryTextAsTheGridHoldsIt) {
    const Outcome r = run("--mode rate --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "\" Loan / Pmt\",\"  $561.70\",\"  $636.70\",\"  $711.70\",\"  $786.70\","
                       "\"  $861.70\",\"  $936.70\",\"  $1,011.70\"");
    EXPECT_EQ(rows[11].rfind("\" $105,000\",\" 4.969%\",", 0), 0u) << rows[11];
}

// Plain numbers for a spreadsheet: the rate spread's payments and loans without symbol or
// grouping, its rates in percent; the corner stays a text.
TEST(TarnwickSpread, CsvValuesArePlainNumbers) {
    const Outcome r = run("--mode rate --format csv --values");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('$'), std::string::npos);
    EXPECT_EQ(r.out.find('%'), std::string::npos);
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "\" Loan / Pmt\",561.70,636.70,711.70,786.70,861.70,936.70,1011.70");
    EXPECT_EQ(rows[11].rfind("105000,4.969,", 0), 0u) << rows[11];
    EXPECT_EQ(rows[6].substr(0, 7), "100000,");
    EXPECT_NE(rows[6].find(",8.750,"), std::string::npos) << rows[6]; // 786.70 repays at 8.75 %
    // Every line ends in CR LF, as the texts' CSV does.
    EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
}

// --values=locale: where the locale writes numbers with a point, the same as --values; in a
// German locale the numbers with a comma and ";" between fields, the spread's and the
// schedule's alike. The German locale must be generated (locale-gen) for the second half.
TEST(TarnwickSpread, CsvValuesInTheLocalesConventions) {
    for (const char* args : {"--format csv --values", "--schedule --format csv"}) {
        const Outcome plain = run(args);
        const Outcome local = run(std::string(args) + " --values=locale");
        ASSERT_EQ(local.status, 0) << local.err;
        EXPECT_EQ(local.out, plain.out) << args;
    }
    const char* const german = "de_DE.UTF-8";
    if (!std::setlocale(LC_NUMERIC, german))
        GTEST_SKIP() << german << " is not generated";
    std::setlocale(LC_NUMERIC, "C");
    const std::string env = std::string("LC_ALL=") + german;
    const Outcome spread =
        runProgram(TARNWICK_SPREAD, "--mode rate --format csv --values=locale", {}, env);
    ASSERT_EQ(spread.status, 0) << spread.err;
    const auto rows = lines(spread.out);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "\" Loan / Pmt\";561,70;636,70;711,70;786,70;861,70;936,70;1011,70");
    EXPECT_EQ(rows[11].rfind("105000;4,969;", 0), 0u) << rows[11];
    const Outcome schedule =
        runProgram(TARNWICK_SPREAD, "--schedule --format csv --values=locale", {}, env);
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    const auto months = lines(schedule.out);
    ASSERT_EQ(months.size(), 361u);
    EXPECT_EQ(months[0], "Month;Payment;Interest;Principal;Balance");
    EXPECT_EQ(months[1], "1;786,70;729,17;57,53;99942,47"); // the month worked by hand
}

TEST(TarnwickSpread, VersionOfBothPrograms) {
    // The desktop program answers before it opens a display: none is there to open.
    for (const char* program : {TARNWICK_SPREAD, TARNWICK_GUI}) {
        const Outcome r = runProgram(program, "--version", {},
                                     "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
        EXPECT_EQ(r.status, 0) << program << ": " << r.err;
        EXPECT_EQ(r.out, "Tarnwick 1.6.08\n") << program;
        EXPECT_EQ(r.err, "") << program;
    }
}

TEST(Tarnwick, HelpIsAShortUsageWithoutADisplay) {
    const Outcome r = runProgram(TARNWICK_GUI, "-style fusion --help", {},
                                 "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Usage: tarnwick [--help | --version] [FILE...]\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("--version"), std::string::npos);
    EXPECT_EQ(r.err, "");
    // A full disk is reported, not passed over.
    const Outcome full = runProgram(TARNWICK_GUI, "--help", "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("cannot write"), std::string::npos) << full.err;
}

// Without a display the program says so in one line and points to tarnwick-spread, instead of
// Qt's plugin error and an abort; a platform named in the environment or on the command line
// still opens the window (the start-up probe prints "exposed" once it is on screen).
TEST(Tarnwick, StartsOnlyWhereThereIsADisplay) {
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET "
                                  "-u QT_QPA_PLATFORM -u XDG_SESSION_TYPE TARNWICK_STARTUP_PROBE=1";
    const struct {
        const char* name;
        std::string env, args;
        int status;
        std::string out, err;
    } cases[] = {
        {"no display", noDisplay, "", 1, "",
         "tarnwick: no display found (DISPLAY and WAYLAND_DISPLAY are not set); tarnwick-spread "
         "prints the same spreads without one\n"},
        {"no display, other arguments", noDisplay, "-style fusion extra", 1, "",
         "tarnwick: no display found (DISPLAY and WAYLAND_DISPLAY are not set); tarnwick-spread "
         "prints the same spreads without one\n"},
        {"offscreen from the environment", noDisplay + " QT_QPA_PLATFORM=offscreen", "", 0,
         "exposed\n", ""},
        {"offscreen from the command line", noDisplay, "-platform offscreen", 0, "exposed\n", ""},
    };
    for (const auto& c : cases) {
        const Outcome r = runProgram(TARNWICK_GUI, c.args, {}, c.env + " LC_ALL=C");
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
        if (c.status != 0) {
            EXPECT_EQ(r.err, c.err) << c.name;
        }
    }
}

TEST(TarnwickSpread, JsonCarriesTextsAndNumbers) {
    const Outcome r = run("--mode loan --format json --payment-step 75");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"mode\": \"loan\""), std::string::npos);
    EXPECT_NE(r.out.find("\"steps\": {\"loan\": 1000, \"rate\": 0.5, \"payment\": 75}"),
              std::string::npos);
    EXPECT_NE(
        r.out.find("[\" $786.70\", \" $115,322\", \" $109,811\", \" $104,716\", \" $100,000\""),
        std::string::npos);
    EXPECT_NE(r.out.find("\"columns\": [7.25, 7.75, 8.25, 8.75, 9.25, 9.75, 10.25]"),
              std::string::npos);
}

TEST(TarnwickSpread, ZeroTermInPaymentModeBecomes360) {
    const Outcome zero = run("--term 0");
    const Outcome full = run("--term 360");
    EXPECT_EQ(zero.status, 0);
    EXPECT_EQ(zero.err, "The number of months must be greater than 0.\n");
    EXPECT_EQ(zero.out, full.out);
}

TEST(TarnwickSpread, TermModeIgnoresAFractionalTerm) {
    const Outcome r = run("--mode term --term 360.5");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("360.00"), std::string::npos);
}

// The schedule worked apart from the program, in exact integer cents: the interest on b cents
// at R percent a year is b * R / 1200, rounded half away from zero; the rate is given in
// thousandths of a percent (8.75 % = 8750).
struct ReferenceSchedule {
    std::string csv;
    int months = 0;
    long long totalInterest = 0;
};

std::string cents(long long c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%02lld", c / 100, c % 100);
    return buf;
}

ReferenceSchedule referenceSchedule(long long loan, long long rateMilli, int term,
                                    long long payment, long long extra) {
    ReferenceSchedule r;
    r.csv = "Month,Payment,Interest,Principal,Balance\r\n";
    long long balance = loan;
    for (int month = 1; balance > 0; ++month) {
        // b * R / 1200 with R = rateMilli / 1000, half away from zero.
        const long long interest = (2 * balance * rateMilli + 1200000) / 2400000;
        const long long due = payment + extra;
        const bool last = month == term || balance + interest <= due;
        const long long paid = last ? balance + interest : due;
        balance -= paid - interest;
        r.csv += std::to_string(month) + "," + cents(paid) + "," + cents(interest) + "," +
                 cents(paid - interest) + "," + cents(balance) + "\r\n";
        r.months = month;
        r.totalInterest += interest;
    }
    return r;
}

// The default loan: 100000 at 8.75 % over 360 months. Its payment, the annuity formula
// 100000 r / (1 - (1 + r)^-360) at r = 8.75 / 1200, is 786.7004... -> 786.70.
const ReferenceSchedule DefaultSchedule = referenceSchedule(10000000, 8750, 360, 78670, 0);
const ReferenceSchedule ExtraSchedule = referenceSchedule(10000000, 8750, 360, 78670, 10000);

TEST(TarnwickSchedule, CsvIsEveryMonthInPlainNumbers) {
    const Outcome r = run("--schedule --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, DefaultSchedule.csv);
    // As a hand calculation gives: 100,000 x 8.75 / 1200 = 729.17 interest in month 1.
    EXPECT_EQ(r.out.rfind("Month,Payment,Interest,Principal,Balance\r\n"
                          "1,786.70,729.17,57.53,99942.47\r\n",
                          0),
              0u);
    EXPECT_EQ(DefaultSchedule.months, 360);
}

TEST(TarnwickSchedule, ExtraPaymentEndsTheLoanSooner) {
    const Outcome r = run("--schedule --extra 100 --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, ExtraSchedule.csv);
    EXPECT_EQ(ExtraSchedule.months, 238);
    // 72,330.29 of interest saved, as the library's own example says.
    EXPECT_EQ(DefaultSchedule.totalInterest - ExtraSchedule.totalInterest, 7233029);
}

TEST(TarnwickSchedule, JsonCarriesTheTotalsAndRows) {
    const Outcome r = run("--schedule --extra 100 --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& member :
         {std::string("\"loan\": 100000.00,"), std::string("\"rate\": 8.75,"),
          std::string("\"term\": 360,"), std::string("\"extra\": 100.00,"),
          std::string("\"payment\": 786.70,"), std::string("\"months\": 238,"),
          "\"total_interest\": " + cents(ExtraSchedule.totalInterest) + ",",
          "\"total_paid\": " + cents(10000000 + ExtraSchedule.totalInterest) + ",",
          std::string("[1, 886.70, 729.17, 157.53, 99842.47],")})
        EXPECT_NE(r.out.find(member), std::string::npos) << member;
    // The last row, from the CSV worked above, with a balance of 0.
    const std::string lastCsv = lines(ExtraSchedule.csv).back();
    std::string lastJson = "[" + lastCsv + "]\n  ]\n}\n";
    for (size_t at = 0; (at = lastJson.find(',', at)) != std::string::npos; at += 2)
        lastJson.replace(at, 1, ", ");
    EXPECT_NE(r.out.find(lastJson), std::string::npos) << lastJson;
}

// A published mortgage guide: 500,000 at 5 % over 25 years, compounded semi-annually, is
// repaid by 2,908.02 a month at j = 1.025^(1/6) - 1 = 0.412391546514427... %; the first month's
// interest is 500000 j = 2061.9577... -> 2061.96. The effective rate is 1.025^2 - 1 = 5.0625 %.
TEST(TarnwickSchedule, CompoundingNamesItsRates) {
    const std::string loan = "--schedule --loan 500000 --rate 5 --term 300 ";
    const Outcome json = run(loan + "--compounding semi-annually --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    for (const char* member :
         {"\"payment\": 2908.02,\n", "\"compounding\": \"semi-annually\",\n",
          "\"compoundings_per_year\": 2,\n", "\"periodic_rate\": 0.41239154651442",
          "\"effective_rate\": 5.0625,\n", "[1, 2908.02, 2061.96, 846.06, 499153.94],\n"})
        EXPECT_NE(json.out.find(member), std::string::npos) << member << json.out;

    const Outcome continuous = run(loan + "--compounding continuous --format json");
    // e^0.05 - 1 = 0.0512710963760240...
    EXPECT_NE(continuous.out.find("\"compoundings_per_year\": null,\n"), std::string::npos);
    EXPECT_NE(continuous.out.find("\"effective_rate\": 5.12710963760"), std::string::npos);

    const Outcome table = run(loan + "--compounding semi-annually");
    EXPECT_EQ(lines(table.out).at(0), "Compounding semi-annually (2 a year), periodic rate "
                                      "0.4123915465 %, effective annual rate 5.0625 %");
    EXPECT_EQ(lines(table.out).at(1), "");
    EXPECT_EQ(lines(table.out).at(2).substr(0, 5), "Month");
    // The CSV keeps its columns, and without the option the table starts with them.
    EXPECT_EQ(lines(run(loan + "--compounding semi-annually --format csv").out).at(1),
              "1,2908.02,2061.96,846.06,499153.94");
    EXPECT_EQ(lines(run(loan).out).at(0).substr(0, 5), "Month");
}

// The spread takes the compounding: the centre payment is the guide's, and the rate spread's
// centre gives back its 5 % (to the cent of the payment); its JSON names the compounding.
TEST(TarnwickSpread, CompoundingReachesEveryMode) {
    const std::string loan = "--loan 500000 --rate 5 --term 300 --payment 2908.02 ";
    const Outcome payment = run(loan + "--compounding semi-annually --format csv");
    ASSERT_EQ(payment.status, 0) << payment.err;
    EXPECT_NE(lines(payment.out).at(6).find("\" $2,908.02\""), std::string::npos) << payment.out;
    const Outcome json = run(loan + "--compounding semi-annually --format json");
    EXPECT_NE(json.out.find("  \"compounding\": \"semi-annually\",\n"
                            "  \"effective_rate\": 5.0625,\n"),
              std::string::npos)
        << json.out;
    const Outcome rate = run(loan + "--mode rate --compounding semi-annually --format csv");
    EXPECT_NE(lines(rate.out).at(6).find("5.00"), std::string::npos) << rate.out;
    // Without the option (or with its default) the JSON is as it always was.
    EXPECT_EQ(run(loan + "--format json").out,
              run(loan + "--compounding payment --format json").out);
    EXPECT_EQ(run(loan + "--format json").out.find("compounding"), std::string::npos);
}

// A calculator maker's worked example: 100,000 at 8 % over 360 months with 2 points and 5,000
// of fees pays 733.76 a month (the last 740.63, by hand from the balance), on an amount
// financed of 93,000: the APR is 8.78 % (8.7820905252004874... solved with mpmath to 40
// digits), the finance charge 359 x 733.76 + 740.63 - 93,000 = 171,160.47.
TEST(TarnwickSchedule, PointsAndFeesGiveTheApr) {
    const std::string loan = "--schedule --loan 100000 --rate 8 --term 360 --points 2 --fees 5000 ";
    const Outcome table = run(loan);
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(lines(table.out).at(0),
              "APR 8.78 %, amount financed $93,000.00, finance charge $171,160.47");
    EXPECT_EQ(lines(table.out).at(1), "");
    EXPECT_EQ(words(lines(table.out).at(3)),
              (std::vector<std::string>{"1", "$733.76", "$666.67", "$67.09", "$99,932.91"}));
    const Outcome json = run(loan + "--format json");
    for (const char* member :
         {"  \"effective_rate\": 8.29995068075107", "  \"apr\": 8.78209053,\n",
          "  \"amount_financed\": 93000.00,\n  \"finance_charge\": 171160.47,\n"})
        EXPECT_NE(json.out.find(member), std::string::npos) << member << json.out;
    // The CSV keeps its columns.
    EXPECT_EQ(run(loan + "--format csv").out,
              run("--schedule --loan 100000 --rate 8 --term 360 --format csv").out);

    // 300 of fees financed with 10,000 at 6 % over 12 months: the payments repay 10,300 (886.48
    // a month, the last 886.54), 10,000 is financed, and the APR is 11.5715361380 %.
    const Outcome financed =
        run("--schedule --loan 10000 --rate 6 --term 12 --financed-fees 300 --format json");
    for (const char* member :
         {"  \"loan\": 10300.00,\n", "  \"payment\": 886.48,\n", "  \"apr\": 11.57153614,\n",
          "  \"amount_financed\": 10000.00,\n  \"finance_charge\": 637.82,\n"})
        EXPECT_NE(financed.out.find(member), std::string::npos) << member << financed.out;

    // Without an option the APR is still there, and is the rate but for the payment's rounding.
    const Outcome plain = run("--schedule --format json");
    EXPECT_NE(plain.out.find("  \"apr\": 8.75"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find("  \"amount_financed\": 100000.00,\n"), std::string::npos);

    // Fees of the whole loan leave nothing financed: no APR, and why, but no failure.
    const Outcome none = run("--schedule --loan 1000 --rate 12 --term 3 --fees 1000");
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(lines(none.out).at(0),
              "No APR (the points and fees take the whole loan, so nothing is financed), amount "
              "financed $0.00, finance charge $1,020.07");
    const Outcome noneJson = run("--schedule --loan 1000 --rate 12 --term 3 --fees 1000 "
                                 "--format json");
    EXPECT_NE(noneJson.out.find("  \"apr\": null,\n  \"apr_reason\": \"The points and fees "
                                "take the whole loan, so nothing is financed.\",\n"),
              std::string::npos)
        << noneJson.out;

    // An advance further back adds odd days: from 2024-01-15, each payment from 2024-03-01 on
    // is whole months and the 17 days to 02-01, so 340.02, 340.02 and 340.03 over
    // (1 + 17/30 i)(1 + i)^k make 1,000 at 12 i = 9.3324315555 % (mpmath, 40 digits).
    const Outcome odd = run("--schedule --loan 1000 --rate 12 --term 3 --first-payment "
                            "2024-03-01 --advance-date 2024-01-15 --format json");
    ASSERT_EQ(odd.status, 0) << odd.err;
    EXPECT_NE(odd.out.find("  \"apr\": 9.33243156,\n"), std::string::npos) << odd.out;
}

TEST(TarnwickSchedule, TableAlignsTheMonthsAndEndsInTheTotals) {
    const Outcome r = run("--schedule");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 362u); // header, 360 months, totals
    EXPECT_EQ(words(rows[0]),
              (std::vector<std::string>{"Month", "Payment", "Interest", "Principal", "Balance"}));
    EXPECT_EQ(words(rows[1]),
              (std::vector<std::string>{"1", "$786.70", "$729.17", "$57.53", "$99,942.47"}));
    EXPECT_EQ(words(rows[361]),
              (std::vector<std::string>{"Total", "$283,212.97", "$183,212.97", "$100,000.00"}));
    EXPECT_EQ(DefaultSchedule.totalInterest, 18321297);
    for (size_t i = 1; i <= 360; ++i)
        EXPECT_EQ(rows[i].size(), rows[0].size()) << rows[i];
}

// 1000 at 12 % over 3 months, by hand: P = 340.0221 -> 340.02; interest 10.00, 6.6998 -> 6.70,
// 3.3666 -> 3.37; the last month pays 336.66 + 3.37.
struct ScheduleOutputCase {
    const char* name;
    const char* args;
    const char* out;
};

class TarnwickScheduleOutput : public testing::TestWithParam<ScheduleOutputCase> {};

TEST_P(TarnwickScheduleOutput, PrintsExactly) {
    const Outcome r =
        run(std::string("--schedule --loan 1000 --rate 12 --term 3 ") + GetParam().args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, TarnwickScheduleOutput,
    testing::Values(
        ScheduleOutputCase{"monthlyCsv", "--format csv",
                           "Month,Payment,Interest,Principal,Balance\r\n"
                           "1,340.02,10.00,330.02,669.98\r\n"
                           "2,340.02,6.70,333.32,336.66\r\n"
                           "3,340.03,3.37,336.66,0.00\r\n"},
        ScheduleOutputCase{"datedCsv", "--first-payment 2024-01-31 --format csv",
                           "Period,Date,Payment,Interest,Principal,Balance\r\n"
                           "1,2024-01-31,340.02,10.00,330.02,669.98\r\n"
                           "2,2024-02-29,340.02,6.70,333.32,336.66\r\n"
                           "3,2024-03-31,340.03,3.37,336.66,0.00\r\n"},
        // Quarterly over 3 months is one payment: 1000 + 1000 * 12 / 400.
        ScheduleOutputCase{"quarterlyCsv", "--frequency quarterly --format csv",
                           "Period,Payment,Interest,Principal,Balance\r\n"
                           "1,1030.00,30.00,1000.00,0.00\r\n"},
        ScheduleOutputCase{"byYearCsv", "--first-payment 2024-12-01 --by-year --format csv",
                           "Year,Payment,Interest,Principal,Balance\r\n"
                           "2024,340.02,10.00,330.02,669.98\r\n"
                           "2025,680.05,10.07,669.98,0.00\r\n"},
        ScheduleOutputCase{"byYearTable", "--first-payment 2024-12-01 --by-year",
                           " Year    Payment  Interest  Principal  Balance\n"
                           " 2024    $340.02    $10.00    $330.02  $669.98\n"
                           " 2025    $680.05    $10.07    $669.98    $0.00\n"
                           "Total  $1,020.07    $20.07  $1,000.00\n"},
        ScheduleOutputCase{"datedTable", "--first-payment 2024-01-31",
                           "Period        Date    Payment  Interest  Principal  Balance\n"
                           "     1  2024-01-31    $340.02    $10.00    $330.02  $669.98\n"
                           "     2  2024-02-29    $340.02     $6.70    $333.32  $336.66\n"
                           "     3  2024-03-31    $340.03     $3.37    $336.66    $0.00\n"
                           " Total              $1,020.07    $20.07  $1,000.00\n"},
        // 340.02 / 2 = 170.01 a fortnight; 1000 * 12 / 2600 = 4.6154 -> 4.62 the first; six of them
        // (the sixth 166.12) from 2024-02-22 to 2024-05-02, 16.17 of interest (worked in Python).
        ScheduleOutputCase{"acceleratedJson",
                           "--frequency accelerated-biweekly --first-payment 2024-02-22 "
                           "--by-year --format json",
                           "{\n  \"loan\": 1000.00,\n  \"rate\": 12,\n  \"term\": 3,\n"
                           "  \"extra\": 0.00,\n  \"payment\": 170.01,\n"
                           "  \"frequency\": \"accelerated-biweekly\",\n"
                           "  \"periods_per_year\": 26,\n"
                           // 12 / 26 %; (1 + 0.12 / 26)^26 - 1 in exact rationals, as a double
                           "  \"compounding\": \"payment\",\n  \"compoundings_per_year\": 26,\n"
                           "  \"periodic_rate\": 0.46153846153846156,\n"
                           "  \"effective_rate\": 12.718562203925815,\n"
                           // 26 i for 5 v + ... + 5 v^5 of 170.01 and 166.12 v^6 = 1000,
                           // v = 1 / (1 + i), solved to 40 digits with mpmath: 11.9991209939...
                           "  \"apr\": 11.99912099,\n"
                           "  \"periods\": 6,\n"
                           "  \"first_payment\": \"2024-02-22\",\n"
                           "  \"last_payment\": \"2024-05-02\",\n"
                           "  \"total_paid\": 1016.17,\n  \"total_interest\": 16.17,\n"
                           "  \"amount_financed\": 1000.00,\n  \"finance_charge\": 16.17,\n"
                           "  \"years\": [\n    [2024, 1016.17, 16.17, 1000.00, 0.00]\n  ]\n}\n"}),
    [](const testing::TestParamInfo<ScheduleOutputCase>& info) {
        return std::string(info.param.name);
    });

// The loan of 0.005 is the cent the schedule holds, and the payment is that cent's: 0.999 a
// year -> 0.01, and so is each year's interest, so the cent is owed until the 30th payment
// pays it with its interest.
TEST(TarnwickSchedule, HalfACentIsRepaidByTheCentsPayment) {
    const Outcome r = run("--schedule --loan 0.005 --rate 99.9 --frequency annually --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string expected = "Period,Payment,Interest,Principal,Balance\r\n";
    for (int year = 1; year < 30; ++year)
        expected += std::to_string(year) + ",0.01,0.01,0.00,0.01\r\n";
    expected += "30,0.02,0.01,0.01,0.00\r\n";
    EXPECT_EQ(r.out, expected);
}

// The last day a date can have: 360 monthly payments from 9970-01-31.
TEST(TarnwickSchedule, LastPaymentOnTheLastDayOf9999) {
    const Outcome r = run("--schedule --first-payment 9970-01-31 --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\r\n360,9999-12-31,"), std::string::npos);
}

TEST(TarnwickSchedule, ByYearStartsNextMonthWithoutADate) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int nextMonthsYear = local.tm_year + 1900 + (local.tm_mon == 11);
    // Checked again after the run, in case the month turned meanwhile.
    const Outcome r = run("--schedule --by-year --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_GE(rows.size(), 31u);
    EXPECT_EQ(rows[0], "Year,Payment,Interest,Principal,Balance");
    EXPECT_EQ(rows[1].substr(0, 5), std::to_string(nextMonthsYear) + ",");
    // 360 months from the first of a month span 30 years, or 31 when it is not January.
    EXPECT_EQ(rows.size() - 1, local.tm_mon == 11 ? 30u : 31u);
}

// The cases that once failed: totals past 2^63 cents, a payment of 10^15 that kept no cents,
// a tiny positive rate, and a payment that rounds to 0.00.
TEST(TarnwickSchedule, LimitsOfTheAmounts) {
    // 12,000 payments of 10^13 and a last one of 2 * 10^13, worked out by hand.
    const Outcome big = run("--schedule --loan 1e13 --rate 1200 --term 12000 --format json");
    ASSERT_EQ(big.status, 0) << big.err;
    EXPECT_NE(big.out.find("\"total_paid\": 120010000000000000.00,"), std::string::npos);
    EXPECT_NE(big.out.find("\"total_interest\": 120000000000000000.00,"), std::string::npos);

    const Outcome steep = run("--schedule --loan 1e13 --rate 1e6 --term 360 --format csv");
    ASSERT_EQ(steep.status, 0) << steep.err;
    EXPECT_EQ(lines(steep.out).size(), 361u);
    EXPECT_EQ(lines(steep.out)[1],
              "1,8333333333333333.33,8333333333333333.33,0.00,10000000000000.00");

    const Outcome tiny = run("--schedule --rate 1e-18 --format csv");
    ASSERT_EQ(tiny.status, 0) << tiny.err;
    EXPECT_EQ(lines(tiny.out)[1], "1,277.78,0.00,277.78,99722.22");

    const Outcome zero = run("--schedule --loan 0.01 --rate 5 --term 12 --format csv");
    ASSERT_EQ(zero.status, 0) << zero.err;
    const auto rows = lines(zero.out);
    ASSERT_EQ(rows.size(), 13u);
    for (std::size_t i = 1; i <= 11; ++i)
        EXPECT_EQ(rows[i], std::to_string(i) + ",0.00,0.00,0.00,0.01");
    EXPECT_EQ(rows[12], "12,0.01,0.00,0.01,0.00");
}

// The spread's options have no part in a schedule: they change nothing.
TEST(TarnwickSchedule, IgnoresTheSpreadsOptions) {
    const Outcome plain = run("--schedule --format csv");
    const Outcome more =
        run("--mode rate --payment 5 --loan-step 100 --rate-step 1 --payment-step 10 "
            "--schedule --format csv");
    EXPECT_EQ(more.status, 0) << more.err;
    EXPECT_EQ(more.err, "");
    EXPECT_EQ(more.out, plain.out);
}

struct BadUsage {
    const char* args;
    const char* mentions; // the option the message must name
};

class TarnwickSpreadBadUsage : public testing::TestWithParam<BadUsage> {};

TEST_P(TarnwickSpreadBadUsage, ExitsTwoWithOneLine) {
    const Outcome r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, TarnwickSpreadBadUsage,
    testing::Values(
        BadUsage{"--bogus", "--bogus"}, BadUsage{"--mode x", "--mode"},
        BadUsage{"--loan abc", "--loan"}, BadUsage{"--rate 8,75", "--rate"},
        BadUsage{"--rate-step 0.3", "0.125, 0.25"}, BadUsage{"--loan-step 1500", "--loan-step"},
        BadUsage{"--payment-step 1e9", "--payment-step"}, BadUsage{"--format xml", "--format"},
        BadUsage{"--values", "--values"}, BadUsage{"--format json --values", "--values"},
        BadUsage{"--format csv --values=comma", "--values takes no value or =locale"},
        BadUsage{"--format table --values=locale", "--values"}, BadUsage{"--term 360.5", "--term"},
        BadUsage{"--mode rate --term 3e9", "--term"}, BadUsage{"--loan", "--loan"},
        BadUsage{"stray", "stray"},
        // A cluster of short options names its first letter, not a neighbour.
        BadUsage{"--loan 5 -xy", "unknown option '-x'"}, BadUsage{"-xy", "unknown option '-x'"},
        BadUsage{"--mode rate -q", "unknown option '-q'"},
        // The schedule names the option its bad value came from.
        BadUsage{"--schedule --term 0", "--term 0:"},
        BadUsage{"--schedule --term 360.5", "--term 360.5:"},
        BadUsage{"--schedule --term 12001", "--term 12001:"},
        BadUsage{"--schedule --loan 0", "--loan 0:"},
        BadUsage{"--schedule --rate -1", "--rate -1:"},
        BadUsage{"--schedule --extra -1", "--extra -1:"},
        BadUsage{"--schedule --extra x", "--extra must be a number"},
        BadUsage{"--schedule --extra", "--extra needs a value"},
        // An accelerated payment that never repays the loan comes from all three.
        BadUsage{"--schedule --loan 0.01 --rate 0 --frequency accelerated-weekly",
                 "--loan 0.01, --rate 0 and --term 360: The payment of 0.00"},
        BadUsage{"--schedule --frequency fortnightly", "--frequency must be monthly, "},
        BadUsage{"--schedule --frequency", "--frequency needs a value"},
        BadUsage{"--schedule --compounding semiannually", "--compounding must be payment, "},
        BadUsage{"--compounding Monthly", "--compounding must be"},
        BadUsage{"--schedule --compounding", "--compounding needs a value"},
        BadUsage{"--schedule --first-payment 2023-02-29", "--first-payment must be a date"},
        BadUsage{"--schedule --first-payment 2024-1-01", "(got '2024-1-01')"},
        BadUsage{"--schedule --first-payment 0000-01-01", "--first-payment"},
        BadUsage{"--schedule --first-payment", "--first-payment needs a value"},
        // Dates are YYYY-MM-DD: a schedule that would pass 9999-12-31 is refused.
        BadUsage{"--schedule --first-payment 9999-12-31",
                 "--first-payment 9999-12-31: The payments would run past 9999-12-31"},
        BadUsage{"--schedule --term 12 --first-payment 9999-02-01 --format csv",
                 "--first-payment 9999-02-01: "},
        // The loan is checked before the payment is computed.
        BadUsage{"--schedule --loan 0.004 --rate 1e-20", "--loan 0.004: "},
        // --apr names the option that is missing or bad.
        BadUsage{"--apr --payment 230 --payments 24", "--amount"},
        BadUsage{"--apr --amount 5000 --payments 24", "--payment"},
        BadUsage{"--apr --amount 5000 --payment 230", "--payments"},
        BadUsage{"--apr --amount 0 --payment 230 --payments 24", "--amount 0:"},
        BadUsage{"--apr --amount x --payment 230 --payments 24", "--amount must be a number"},
        BadUsage{"--apr --amount 5000 --payment -1 --payments 24", "--payment -1:"},
        BadUsage{"--apr --amount 5000 --payment 230 --payments 24 --last-amount -5",
                 "--last-amount -5:"},
        BadUsage{"--apr --amount 5000 --payment 230 --payments 2.5", "--payments must be"},
        BadUsage{"--apr --amount 5000 --payment 230 --payments 0", "--payments must be"},
        BadUsage{"--apr --amount 5000 --payment 230 --payments 24 --advance-date 1978-01-10",
                 "--advance-date needs --first-payment"},
        BadUsage{"--apr --amount 5000 --payment 230 --payments 24 --first-payment 1978-02-10 "
                 "--advance-date 1978-02-10",
                 "--advance-date 1978-02-10 must be before --first-payment 1978-02-10"},
        BadUsage{"--apr --amount 5000 --payment 230 --payments 24 --advance-date 1978-02-30",
                 "--advance-date must be a date"},
        BadUsage{"--apr --amount 1000 --payment 1080 --payments 1 --first-payment 1978-09-15",
                 "--advance-date"},
        BadUsage{"--apr --amount 5000 --payment 230 --payments 12000 --frequency annually "
                 "--first-payment 2020-01-01 --advance-date 2019-12-01",
                 "--first-payment 2020-01-01: "},
        // The costs of a schedule name their option.
        BadUsage{"--schedule --points -1", "--points -1:"},
        BadUsage{"--schedule --points 100.5", "--points 100.5:"},
        BadUsage{"--schedule --points two", "--points must be a number"},
        BadUsage{"--schedule --fees -5", "--fees -5:"},
        BadUsage{"--schedule --financed-fees -0.01", "--financed-fees -0.01:"},
        BadUsage{"--schedule --financed-fees", "--financed-fees needs a value"},
        BadUsage{"--schedule --advance-date 2025-01-01",
                 "--advance-date 2025-01-01: An advance date needs the date of the first"},
        BadUsage{"--schedule --first-payment 2025-02-01 --advance-date 2025-02-01",
                 "--advance-date 2025-02-01: The advance date must be a date before"},
        BadUsage{"--schedule --first-payment 2025-02-01 --advance-date 2025-02-29",
                 "--advance-date must be a date"},
        // One thing a run: not a schedule in place of the APR asked for.
        BadUsage{"--schedule --apr --amount 5000 --payment 230 --payments 24",
                 "--apr and --schedule cannot be used together"}),
    [](const testing::TestParamInfo<BadUsage>& info) {
        std::string name;
        for (const char* p = info.param.args; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(TarnwickSpread, MathErrorExitsThreeWithTheCell) {
    const Outcome term = run("--mode term --payment 225");
    EXPECT_EQ(term.status, 3);
    EXPECT_EQ(term.out, "");
    EXPECT_NE(term.err.find("Valid results cannot be calculated"), std::string::npos);
    EXPECT_NE(term.err.find("column 1, row 1"), std::string::npos) << term.err;

    const Outcome rate = run("--mode rate --loan 3000");
    EXPECT_EQ(rate.status, 3);
    EXPECT_EQ(rate.out, "");
    EXPECT_NE(rate.err.find("column 1, row 1"), std::string::npos) << rate.err;

    const Outcome second = run("--mode term --payment 150");
    EXPECT_NE(second.err.find("column 2, row 1"), std::string::npos) << second.err;
}

// Control characters in an argument are shown escaped: the message stays one line and cannot
// drive the terminal.
struct EscapeCase {
    const char* name;
    const char* args; // for sh: printf makes the control characters
    const char* shown;
};

class TarnwickSpreadEscapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(TarnwickSpreadEscapes, ControlCharacters) {
    const Outcome r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    for (const char c : r.err.substr(0, r.err.size() - 1))
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(static_cast<unsigned char>(c));
    EXPECT_NE(r.err.find(GetParam().shown), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, TarnwickSpreadEscapes,
    testing::Values(EscapeCase{"newline", "--loan \"$(printf '1\\n2')\"", "(got '1\\n2')"},
                    EscapeCase{"escape", "--loan \"$(printf '\\033[2J')\"", "'\\x1b[2J'"},
                    EscapeCase{"tabAndDelete", "--format \"$(printf 'a\\tb\\177')\"",
                               "'a\\tb\\x7f'"},
                    EscapeCase{"carriageReturn", "\"$(printf 'x\\ry')\"", "'x\\ry'"},
                    EscapeCase{"notUtf8", "--mode \"$(printf '\\377')\"", "'\\xff'"},
                    EscapeCase{"unknownOption", "\"$(printf -- '--\\033x')\"", "'--\\x1bx'"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// A write that fails (a full disk, a closed pipe, no standard output at all) is an error of its
// own, never a success.
struct WriteFailureCase {
    const char* name;
    const char* args;
    const char* target;
    const char* error;
};

class TarnwickSpreadWriteFailure : public testing::TestWithParam<WriteFailureCase> {};

TEST_P(TarnwickSpreadWriteFailure, ExitsOneWithOneLine) {
    const WriteFailureCase& c = GetParam();
    // A pipe whose reading end is closed before the program starts; the target "pipe" is
    // its writing end, which the shell passes on by number.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    const std::string target =
        std::string(c.target) == "pipe" ? "&" + std::to_string(fds[1]) : c.target;
    const Outcome r = run(c.args, target);
    close(fds[1]);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string("tarnwick-spread: cannot write the output: ") + c.error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, TarnwickSpreadWriteFailure,
    testing::Values(
        WriteFailureCase{"fullDiskTable", "", "/dev/full", "No space left on device"},
        WriteFailureCase{"fullDiskCsv", "--format csv", "/dev/full", "No space left on device"},
        WriteFailureCase{"fullDiskJson", "--format json", "/dev/full", "No space left on device"},
        WriteFailureCase{"fullDiskHelp", "--help", "/dev/full", "No space left on device"},
        WriteFailureCase{"fullDiskSchedule", "--schedule", "/dev/full", "No space left on device"},
        WriteFailureCase{"fullDiskScheduleCsv", "--schedule --format csv", "/dev/full",
                         "No space left on device"},
        WriteFailureCase{"fullDiskScheduleJson", "--schedule --format json", "/dev/full",
                         "No space left on device"},
        WriteFailureCase{"closedPipe", "", "pipe", "Broken pipe"},
        WriteFailureCase{"closedPipeSchedule", "--schedule", "pipe", "Broken pipe"},
        WriteFailureCase{"closedPipeHelp", "--help", "pipe", "Broken pipe"},
        WriteFailureCase{"noStandardOutput", "", "&-", "Bad file descriptor"}),
    [](const testing::TestParamInfo<WriteFailureCase>& info) {
        return std::string(info.param.name);
    });

// The APR of Regulation Z, Appendix J's examples (c)(1)(i), (c)(2)(i) and (c)(5)(i), each to
// the two decimals the regulation states.
TEST(TarnwickSpreadApr, AppendixJExamples) {
    struct Case {
        const char* args;
        const char* table; // the first line of the table
    };
    const Case cases[] = {
        {"--amount 5000 --payment 230 --payments 24", "Annual percentage rate  9.69%"},
        {"--amount 5000 --payment 230 --payments 24 --first-payment 1978-02-10 "
         "--advance-date 1978-01-10",
         "Annual percentage rate  9.69%"},
        {"--amount 5000 --payment 230 --payments 24 --first-amount 250 --first-payment "
         "1978-02-10 --advance-date 1978-01-10",
         "Annual percentage rate  10.08%"},
        {"--amount 5000 --payment 230 --payments 24 --last-amount 280 --first-payment "
         "1978-02-10 --advance-date 1978-01-10",
         "Annual percentage rate  10.50%"},
        {"--amount 1000 --payment 1080 --payments 1 --first-payment 1978-09-15 "
         "--advance-date 1978-01-03",
         "Annual percentage rate  11.45%"},
        {"--amount 500 --payment 17.60 --payments 30 --frequency weekly --first-payment "
         "1978-04-21 --advance-date 1978-03-20",
         "Annual percentage rate  14.96%"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(std::string("--apr ") + c.args);
        ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
        EXPECT_EQ(r.err, "");
        ASSERT_FALSE(lines(r.out).empty());
        EXPECT_EQ(lines(r.out)[0], c.table) << c.args;
    }
}

// JSON: the APR with at least six decimals; the finance charge is the payments less the amount
// financed, 24 x 230 - 5,000; a single payment's unit-periods a year are 365 over its 255 days.
TEST(TarnwickSpreadApr, JsonAndCsv) {
    const Outcome r = run("--apr --amount 5000 --payment 230 --payments 24 --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string prefix = "{\"apr\": 9.685";
    EXPECT_EQ(r.out.rfind(prefix, 0), 0u) << r.out;
    const size_t point = r.out.find('.');
    const size_t comma = r.out.find(',');
    EXPECT_GE(comma - point - 1, 6u) << r.out;
    EXPECT_NE(r.out.find("\"unit_periods_per_year\": 12, \"finance_charge\": 520.00, "
                         "\"amount_financed\": 5000.00}"),
              std::string::npos)
        << r.out;

    const Outcome single = run("--apr --amount 1000 --payment 1080 --payments 1 --first-payment "
                               "1978-09-15 --advance-date 1978-01-03 --format json");
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_NE(single.out.find("\"unit_periods_per_year\": 1.43137254901961"), std::string::npos)
        << single.out;
    EXPECT_NE(single.out.find("\"finance_charge\": 80.00"), std::string::npos) << single.out;

    const Outcome csv = run("--apr --amount 5000 --payment 230 --payments 24 --format csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 2u) << csv.out;
    EXPECT_EQ(rows[1].rfind("9.685", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find(",12,520.00,5000.00"), std::string::npos) << rows[1];
}

// No root: payments of 0 only exit 3 with the reason.
TEST(TarnwickSpreadApr, NoRateExitsThree) {
    const Outcome r = run("--apr --amount 5000 --payment 0 --payments 24");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("The payments are all 0."), std::string::npos) << r.err;
}

TEST(TarnwickSpread, Help) {
    const Outcome r = run("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage: tarnwick-spread"), std::string::npos);
}

} // namespace

// --schedule --file: the loan of a loan file, each other option given over it.
namespace {

struct LoanFileRun {
    const char* name;
    const char* file;    // the loan file's text
    const char* options; // beside --schedule --file FILE --format csv
    int status;
    const char* expected; // a line of the output, or of the error with status 2
};

// 100,000 at 8.75 % over 360 months pays 786.70, the first month 729.17 of interest; at 6 %
// 599.55 and 500.00; 50,000 at 8.75 % 393.35 and 364.58 (by hand: P r / (1 - (1 + r)^-n)).
const char* const House = R"({"format": "tarnwick-loan", "version": 1, "loan": "100000.00",
    "rate": "8.75", "term": 360})";

const LoanFileRun LoanFileRuns[] = {
    {"FileAlone", House, "", 0, "1,786.70,729.17,57.53,99942.47"},
    {"RateOverridden", House, "--rate 6", 0, "1,599.55,500.00,99.55,99900.45"},
    {"LoanOverridden", House, "--loan 50000", 0, "1,393.35,364.58,28.77,49971.23"},
    {"ExtraOfTheFile", R"({"format": "tarnwick-loan", "version": 1, "extra": "100"})", "", 0,
     "1,886.70,729.17,157.53,99842.47"},
    {"DatedByTheFile",
     R"({"format": "tarnwick-loan", "version": 1, "first_payment": "2027-02-01",
         "frequency": "quarterly", "term": 12})",
     "", 0, "Period,Date,Payment,Interest,Principal,Balance"},
    {"SyntaxError", "{\"format\": \"tarnwick-loan\",\n \"version\": 1\n \"x\": 1}", "", 2,
     ": Line 3, column 2: "},
    {"FieldError", R"({"format": "tarnwick-loan", "version": 1, "rate": 8.75})", "", 2,
     ": \"rate\" must be a decimal string"},
    {"Newer", R"({"format": "tarnwick-loan", "version": 2})", "", 2,
     "made by a newer version of Tarnwick"},
    {"OptionStillChecked", House, "--rate -1", 2, "--rate"},
};

class LoanFileRuns_ : public testing::TestWithParam<LoanFileRun> {};

TEST_P(LoanFileRuns_, PrintTheFilesScheduleOrSayWhy) {
    const LoanFileRun& c = GetParam();
    const std::string path =
        testing::TempDir() + "/loan-" + std::to_string(getpid()) + "-" + c.name + ".tarnwick";
    {
        std::ofstream out(path, std::ios::binary);
        out << c.file;
    }
    const Outcome r =
        run("--schedule --file '" + path + "' --format csv " + std::string(c.options));
    std::remove(path.c_str());
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
        const std::vector<std::string> got = lines(r.out);
        bool found = false;
        for (const std::string& line : got)
            found = found || line == c.expected || line == std::string(c.expected) + "\r";
        EXPECT_TRUE(found) << r.out.substr(0, 300);
    } else {
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
        if (std::string(c.name) != "OptionStillChecked") {
            EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
        }
        EXPECT_EQ(r.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoanFileRuns_, testing::ValuesIn(LoanFileRuns),
                         [](const testing::TestParamInfo<LoanFileRun>& info) {
                             return std::string(info.param.name);
                         });

TEST(TarnwickSpread, FileNeedsSchedule) {
    const Outcome r = run("--file x.tarnwick");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--file needs --schedule"), std::string::npos) << r.err;
}

} // namespace

// Without its loan file reader beside it (or in the modules' folder), --file says which file
// it needs and where it looked; every other run needs none.
TEST(TarnwickSpread, FileReaderMissingIsNamed) {
    std::string folder = testing::TempDir();
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back(); // as the program's own path names the folder
    folder += "/alone-" + std::to_string(getpid());
    const std::string copy = folder + "/tarnwick-spread";
    ASSERT_EQ(std::system(
                  ("mkdir -p '" + folder + "' && cp '" TARNWICK_SPREAD "' '" + copy + "'").c_str()),
              0);
    const Outcome r = runProgram(copy, "--schedule --file x.tarnwick", {},
                                 "env -u TARNWICK_PLUGIN_PATH LC_ALL=C");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("libtarnwick-loanfile.so"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(folder), std::string::npos) << r.err;
    EXPECT_EQ(runProgram(copy, "--schedule --format csv").status, 0);
    EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
}
