// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-spread --compare: loan files side by side, against figures worked out by hand.
//
// The loans, all of 100,000 over 360 months with the first payment on 2027-02-01:
//   plain.tarnwick   8.75 %: 786.70 a month; 8,721.63 of interest in the first year, 99,281.23
//                    owed after it; 42,890.99 and 95,688.99 after 5 years, 83,426.52 and
//                    89,022.52 after 10; 283,212.97 paid in all, the last on 2057-01-01.
//   points.tarnwick  7.5 % with 2 points (2,000.00): 699.21 a month; 7,468.75 and 99,078.23
//                    after a year; 251,721.99 paid. Its points are earned back after payment 20
//                    (2028-09-01): the plain loan's interest by then is 14,500.03, this one's
//                    12,408.49 + 2,000.00.
//   dear.tarnwick    9 % compounded semi-annually: more interest than 8.75 % compounded
//                    monthly in every month (0.7363 % against 0.7292 % a month), so it never
//                    breaks even.
#include "loanfilefolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tarnwick::test::Outcome;
using tarnwick::test::slurp;

// Runs the spread program as a child process on small loan files and checks its exit status,
// standard output and error text. The fixture writes the loan files once before a suite's tests
// start, and the tests then only read them and pass their names on the command line. This one
// object is shared by both suites, so file names and working folder are the same throughout. The
// parameterized suite at the end covers command lines that must be refused, the single tests those
// that must succeed and a program copied away from its module.
const tarnwick::test::LoanFileFolder files("compare");

std::string folder() {
    return files.path();
}

void write(const std::string& name, const std::string& text) {
    files.write(name, text);
}

// Runs tarnwick-spread (or another copy) in the folder of the loan files, under the C locale.
Outcome run(const std::string& args, const std::string& program = TARNWICK_SPREAD) {
    return files.run(args, program);
}

// Gives the first line that begins with start, since rfind from position 0 can match only there.
// Without such a line the result is empty, so a later search in it finds nothing and the test
// fails. A carriage return before the line break stays in the result.
std::string lineOf(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0)
            return line;
    return {};
}

class TarnwickCompare : public testing::Test {
protected:
    // Runs once per suite, and again for the parameterized suite that inherits it, so either suite
    // can be run alone. The second run replaces the files with the same text.
    static void SetUpTestSuite() {
        // Ends in a comma, so each file built on it must add at least one member before its
        // closing brace.
        const std::string head = R"({"format": "tarnwick-loan", "version": 1, )";
        const std::string loan = R"("loan": "100000", "term": 360, "first_payment": "2027-02-01")";
        write("plain.tarnwick", head + R"("name": "Plain", "rate": "8.75", )" + loan + "}");
        write("points.tarnwick",
              head + R"("name": "Points", "rate": "7.5", "points": "2", )" + loan + "}");
        write("dear.tarnwick",
              head + R"("rate": "9", "compounding": "semi-annually", )" + loan + "}");
        // The value is missing after "rate" on the third line, which is the line number the
        // SyntaxByLineAndColumn case expects.
        write("syntax.tarnwick", "{\"format\": \"tarnwick-loan\",\n \"version\": 1,\n \"rate\": }");
        write("field.tarnwick", head + R"("term": "long"})");
        // Valid JSON with a readable amount, but 0.001 is below half a cent, so the refusal comes
        // from the loan itself and not from reading the file.
        write("noschedule.tarnwick", head + R"("loan": "0.001"})");
    }
};

TEST_F(TarnwickCompare, JsonHasEveryLoansFigures) {
    const Outcome r = run("--compare plain.tarnwick points.tarnwick dear.tarnwick --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    // Each loan is expected on a line of its own, so a figure found there cannot have come from
    // another loan.
    const std::string plain = lineOf(r.out, R"(  {"file": "plain.tarnwick")");
    const std::string points = lineOf(r.out, R"(  {"file": "points.tarnwick")");
    const std::string dear = lineOf(r.out, R"(  {"file": "dear.tarnwick")");
    // Each part must appear unbroken, with its keys in this order, but the order of the parts
    // among themselves is not checked. The interest is the total less the loan: 283,212.97 -
    // 100,000 = 183,212.97.
    for (const char* part :
         {R"("name": "Plain", "payment": 786.70, )", R"("total_paid": 283212.97, )",
          R"("total_interest": 183212.97, "last_payment": "2057-01-01", )",
          R"("interest_after_years": {"1": 8721.63, "5": 42890.99, "10": 83426.52}, )",
          R"("balance_after_years": {"1": 99281.23, "5": 95688.99, "10": 89022.52}, )",
          R"("break_even_with_first": null})"})
        EXPECT_NE(plain.find(part), std::string::npos) << part << "\n" << plain;
    for (const char* part :
         {R"("name": "Points", "payment": 699.21, )", R"("total_paid": 251721.99, )",
          R"("interest_after_years": {"1": 7468.75, )",
          R"("balance_after_years": {"1": 99078.23, )", R"("break_even_with_first": 20})"})
        EXPECT_NE(points.find(part), std::string::npos) << part << "\n" << points;
    // The file has no "name" member, which must show as null rather than as an empty string.
    for (const char* part : {R"("name": null, )", R"("break_even_with_first": null})"})
        EXPECT_NE(dear.find(part), std::string::npos) << part << "\n" << dear;
    // 8.75 % compounded monthly: 1.00729166...^12 - 1.
    const std::size_t at = plain.find(R"("effective_rate": )");
    // Has to stop the test here: npos + 18 would wrap round to 17, and stod would be given
    // unrelated text.
    ASSERT_NE(at, std::string::npos);
    // 18 is the length of the key with its quotes, colon and space. stod reads the number and
    // stops at the first character that cannot belong to it.
    EXPECT_NEAR(std::stod(plain.substr(at + 18)), 9.1095821332897, 1e-9);
}

TEST_F(TarnwickCompare, TableMarksTheBestAndTheBreakEven) {
    const Outcome r = run("--compare plain.tarnwick points.tarnwick dear.tarnwick");
    ASSERT_EQ(r.status, 0) << r.err;
    struct Row {
        const char* caption;
        std::vector<const char*> cells;
    };
    // Two spaces after an amount show that it is not marked: "$786.70 (best)" has only one and
    // would not match. Equal best values are both marked, as the two loans without points are.
    const Row rows[] = {
        {"Payment", {"$786.70  ", "$699.21 (best)"}},
        {"Points and fees", {"$0.00 (best)", "$2,000.00  ", "$0.00 (best)"}},
        {"Break-even with the first", {"compared against", "payment 20 (2028-09-01)", "never"}},
    };
    for (const Row& row : rows) {
        const std::string line = lineOf(r.out, row.caption);
        ASSERT_FALSE(line.empty()) << row.caption;
        std::size_t from = 0;
        for (const char* cell : row.cells) {
            const std::size_t at = line.find(cell, from);
            EXPECT_NE(at, std::string::npos) << cell << " in\n" << line;
            // Moving one past the match makes the next cell lie further right, so the second
            // "$0.00 (best)" needs an occurrence of its own. After a miss the position stays, and
            // the remaining cells are still checked.
            from = at == std::string::npos ? from : at + 1;
        }
    }
}

TEST_F(TarnwickCompare, CsvIsPlainNumbers) {
    const Outcome r = run("--compare plain.tarnwick points.tarnwick --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    // Compares the whole first line, line break included. With no line break at all, npos + 1 is 0
    // and the empty string fails the comparison.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "\"Row\",\"plain.tarnwick\",\"points.tarnwick\"\r\n");
    EXPECT_NE(r.out.find("\"Payment\",\"786.70\",\"699.21\"\r\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Paid off\",\"2057-01-01\",\"2057-01-01\"\r\n"), std::string::npos);
    // The first loan has no break-even with itself, so its cell is empty where the table has
    // words.
    EXPECT_NE(r.out.find("\"Break-even with the first\",\"\",\"20\"\r\n"), std::string::npos);
}

// A program without its loan file module (a copy elsewhere) says what it lacks; its other
// modes do not need it.
TEST_F(TarnwickCompare, WithoutTheModuleSaysWhatIsMissing) {
    const std::string alone = folder() + "/alone";
    mkdir(alone.c_str(), 0700);
    // Only the program is copied, not the module. TARNWICK_SPREAD must be a string literal, as it
    // is joined to its neighbours at compile time.
    ASSERT_EQ(std::system(("cp '" TARNWICK_SPREAD "' '" + alone + "/tarnwick-spread'").c_str()), 0);
    // The copy still runs in the folder of the loan files, so both names can be found and the
    // module is all that is lacking.
    const Outcome r = run("--compare plain.tarnwick points.tarnwick", alone + "/tarnwick-spread");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("the loan file reader libtarnwick-loanfile.so"), std::string::npos)
        << r.err;
    const Outcome spread = run("", alone + "/tarnwick-spread");
    EXPECT_EQ(spread.status, 0) << spread.err;
}

// One refused command line: name becomes part of the test's name, so it must be unique and made of
// letters and digits; says is a piece of the expected error text.
struct BadCompare {
    const char* name;
    const char* args;
    const char* says;
};

class TarnwickCompareBadUsage : public TarnwickCompare,
                                public testing::WithParamInterface<BadCompare> {};

TEST_P(TarnwickCompareBadUsage, ExitsTwoNamingTheFile) {
    const Outcome r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    // The first line break must also be the last character. Empty error text would pass here, as 0
    // - 1 wraps to npos, but the check above fails on it.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
}

// The faulty file stands first in one case and second in others, so the message must name the
// right one and not simply the first.
const BadCompare BadCases[] = {
    {"OneFile", "--compare plain.tarnwick", "--compare needs 2 to 4 loan files (got 1)"},
    {"FiveFiles",
     "--compare plain.tarnwick plain.tarnwick plain.tarnwick plain.tarnwick plain.tarnwick",
     "(got 5)"},
    {"MissingFile", "--compare plain.tarnwick gone.tarnwick", "gone.tarnwick: "},
    {"SyntaxByLineAndColumn", "--compare syntax.tarnwick plain.tarnwick",
     "syntax.tarnwick: Line 3, column"},
    {"FieldByName", "--compare plain.tarnwick field.tarnwick", "field.tarnwick: \"term\""},
    {"LoanWithoutSchedule", "--compare plain.tarnwick noschedule.tarnwick",
     "noschedule.tarnwick: The loan amount must be at least half a cent."},
    {"WithSchedule", "--compare --schedule plain.tarnwick points.tarnwick",
     "--compare cannot be used with --schedule"},
    {"BadFormat", "--compare plain.tarnwick points.tarnwick --format xml", "--format must be"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TarnwickCompareBadUsage, testing::ValuesIn(BadCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
