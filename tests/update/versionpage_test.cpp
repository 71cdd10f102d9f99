// SPDX-License-Identifier: GPL-3.0-or-later
// The version page's rules, the version comparison, the release date and the save name, each a
// table of cases; the expected values are the ones worked out by hand from the page format.

#include "update/versionpage.h"

#include <gtest/gtest.h>

using namespace tarnwick::update;

namespace {

// Feeds fixed strings to the update functions and compares what they return. Four structs each
// describe one row of a const table; a fixture class without state binds the row to a TEST_P body,
// and INSTANTIATE_TEST_SUITE_P makes every row a test of its own. Rows share nothing, so one can
// be added or changed without touching the others. Two plain tests cover a page that carries every
// tag at once and the file name taken from an address.
struct PageCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* page;
    // An empty string here or in url means the field must stay empty; a null and an empty QString
    // both pass, since toStdString gives the same for either.
    const char* version;
    const char* url;
};

// Many rows differ from a neighbour in one detail. Across lines the later value wins (1.7, then
// 1.8, gives 1.8), but within a line the first quoted CONTENT does (1.7 before 1.9 gives 1.7).
const PageCase kPages[] = {
    {"update",
     "<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.09\">\r\n"
     "<META HTTP-EQUIV=\"url\" CONTENT=\"http://h.example/a/Tarnwk.EXE\">",
     "1.6.09", "http://h.example/a/Tarnwk.EXE"},
    {"noVersionLine", "<META HTTP-EQUIV=\"url\" CONTENT=\"http://h.example/x\">", "",
     "http://h.example/x"},
    {"capitalVIsAnotherName", "<META HTTP-EQUIV=\"Version\" CONTENT=\"1.7\">", "", ""},
    {"keywordInSmallLetters", "<meta http-equiv=\"version\" CONTENT=\"1.7\">", "1.7", ""},
    {"contentMustBeCapitals", "<meta http-equiv=\"version\" content=\"1.7\">", "", ""},
    {"twoBlanksIsNoKeyword", "<META HTTP-EQUIV  =\"version\" CONTENT=\"1.7\">", "", ""},
    {"laterLineWins",
     "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7\">\n"
     "<META HTTP-EQUIV=\"version\" CONTENT=\"1.8\">",
     "1.8", ""},
    {"crAloneEndsALine",
     "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7\">\r"
     "<META HTTP-EQUIV=\"url\" CONTENT=\"u\">",
     "1.7", "u"},
    {"onlyFirstKeywordOfALine",
     "<META HTTP-EQUIV=\"nothing\" CONTENT=\"x\"><META HTTP-EQUIV=\"version\" CONTENT=\"1.7\">", "",
     ""},
    // The character after CONTENT= must be the opening quote, not any character.
    {"contentWithoutQuote", "<META HTTP-EQUIV=\"version\" CONTENT=x1.7\">", "", ""},
    {"contentWithoutQuoteThenQuoted", "<META HTTP-EQUIV=\"version\" CONTENT=x CONTENT=\"1.7\">",
     "1.7", ""},
    {"valueFromFirstContentOfTheLine",
     "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7\" CONTENT=\"1.9\">", "1.7", ""},
    {"unclosedValueIsIgnored", "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7", "", ""},
    {"emptyPage", "", "", ""},
};

class VersionPage : public testing::TestWithParam<PageCase> {};

TEST_P(VersionPage, ReadsTheMetaLines) {
    const VersionInfo info = parseVersionPage(QString::fromUtf8(GetParam().page));
    // With a std::string on one side the characters are compared; two const char pointers would
    // compare as addresses.
    EXPECT_EQ(info.version.toStdString(), GetParam().version);
    EXPECT_EQ(info.downloadUrl.toStdString(), GetParam().url);
}

// Without this name generator the rows would be numbered, and a failure would not say which rule
// broke.
INSTANTIATE_TEST_SUITE_P(Pages, VersionPage, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionPageFields, EveryTagFillsItsField) {
    // Each tag has a line to itself because only the first keyword of a line counts; the html and
    // head lines carry none and must do no harm.
    const VersionInfo info = parseVersionPage(QStringLiteral(
        "<html><head>\n"
        "<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.09\">\n"
        "<META HTTP-EQUIV=\"url\" CONTENT=\"https://h.example/Tarnwk/t.run\">\n"
        "<META HTTP-EQUIV=\"readme\" CONTENT=\"https://h.example/Tarnwk/readme.txt\">\n"
        "<META HTTP-EQUIV=\"runparams\" CONTENT=\"--quiet --target 'my dir'\">\n"
        "<META HTTP-EQUIV=\"date\" CONTENT=\"May 14, 1999\">\n"
        "<META HTTP-EQUIV=\"name\" CONTENT=\"Tarnwick\">\n"
        "<META HTTP-EQUIV=\"author\" CONTENT=\"Pellandor\">\n"
        "<META HTTP-EQUIV=\"email\" CONTENT=\"a@h.example\">\n"
        "<META HTTP-EQUIV=\"redirect\" CONTENT=\"other.htm\">\n"
        "</head></html>\n"));
    VersionInfo expected;
    expected.version = QStringLiteral("1.6.09");
    expected.downloadUrl = QStringLiteral("https://h.example/Tarnwk/t.run");
    expected.readMe = QStringLiteral("https://h.example/Tarnwk/readme.txt");
    expected.runParams = QStringLiteral("--quiet --target 'my dir'");
    expected.dateText = QStringLiteral("May 14, 1999");
    expected.name = QStringLiteral("Tarnwick");
    expected.author = QStringLiteral("Pellandor");
    expected.email = QStringLiteral("a@h.example");
    expected.redirect = QStringLiteral("other.htm");
    // The nine values all differ, so two fields swapped by the parser cannot pass unnoticed.
    EXPECT_EQ(info, expected);
}

struct VersionCase {
    const char* server;
    // False covers both an older or equal version and text that is no version, such as V1.7 or
    // 1.6.x.
    bool newer;
};

// Our version is 1.6.08 throughout.
const VersionCase kVersions[] = {
    {"1.6.09", true},
    {"1.6.08", false},
    {"1.6.8", false},
    {"1.7", true},
    {"1.10", true},
    {"2.0.00", true},
    {"1.5.99", false},
    {"1.6.08.5", false},
    {"1.6", false},
    {"", false},
    {"V1.7", false},
    {"0.9", false},
    {" 1.6.10", true},
    {"1.6.x", false},
    {"+1.6.09", true},
    {"1.06.009", true},
    // Parts beyond any integer type are still numbers; leading zeros do not make them longer.
    {"1.6.99999999999", true},
    {"1.6.000000000000000000008", false},
    {"1.6.000000000000000000009", true},
    {"1.99999999999999999999999.0", true},
    {"0.99999999999999999999999", false},
    {"1.6.-99999999999", false},
    {"1.6.08.99999999999999999999", false},
};

class VersionComparison : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionComparison, AgainstOurs) {
    // Our version goes first and the server's second; swapped, 1.6.09 would come out as not newer.
    // The server text is streamed because these rows are known only by number.
    EXPECT_EQ(isNewerVersion(u"1.6.08", QString::fromUtf8(GetParam().server)), GetParam().newer)
        << GetParam().server;
}

INSTANTIATE_TEST_SUITE_P(Table, VersionComparison, testing::ValuesIn(kVersions));

struct DateCase {
    const char* text;
    // Year 0 can serve as the mark because QDate has no such year; month and day are then not
    // looked at.
    int year, month, day; // 0: no date
};

// Month names pass in full or as three letters, in any case. ANF stands at offset 1 of JANFEB, so
// a bare text search would wrongly accept it.
const DateCase kDates[] = {
    {"April 2, 1999", 1999, 4, 2},
    {"april 02, 1999", 1999, 4, 2},
    {"DECEMBER 31, 2026", 2026, 12, 31},
    {"Sep 9, 2001", 2001, 9, 9},
    {"Feb 29, 2000", 2000, 2, 29},
    {"Feb 29, 1999", 0, 0, 0}, // no such day
    {"Foo 2, 1999", 0, 0, 0},
    {"April 2 1999", 0, 0, 0}, // no comma
    {"ANF 2, 1999", 0, 0, 0},  // letters across two months in the table
    {"April x2, 1999", 0, 0, 0},
    {"April 2, 99", 0, 0, 0},
    {"", 0, 0, 0},
};

class ReleaseDate : public testing::TestWithParam<DateCase> {};

TEST_P(ReleaseDate, Converts) {
    const DateCase& c = GetParam();
    const std::optional<QDate> date = parseReleaseDate(QString::fromUtf8(c.text));
    if (c.year == 0) {
        EXPECT_FALSE(date.has_value()) << c.text;
        // The optional is empty here, so the comparison below must not be reached.
        return;
    }
    // ASSERT rather than EXPECT: it leaves the test on failure, before the empty optional is
    // dereferenced.
    ASSERT_TRUE(date.has_value()) << c.text;
    EXPECT_EQ(*date, QDate(c.year, c.month, c.day));
}

INSTANTIATE_TEST_SUITE_P(Table, ReleaseDate, testing::ValuesIn(kDates));

struct SaveCase {
    const char* chosen;
    SaveFilter filter;
    const char* saved;
};

// An ending is added only if the last path segment has no dot and the filter names one. A path
// ending in a slash takes the suggested name instead.
const SaveCase kSaves[] = {
    {"/tmp/tarnwk", SaveFilter::Application, "/tmp/tarnwk.EXE"},
    {"/tmp/tarnwk", SaveFilter::Zipped, "/tmp/tarnwk.ZIP"},
    {"/tmp/tarnwk", SaveFilter::AllFiles, "/tmp/tarnwk"},
    {"/tmp/tarnwk.run", SaveFilter::Application, "/tmp/tarnwk.run"},
    {"/tmp/v1.6/tarnwk", SaveFilter::Application, "/tmp/v1.6/tarnwk.EXE"}, // dot in the folder
    {"/tmp/", SaveFilter::Application, "/tmp/Tarnwk169.EXE"},
};

class SaveName : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveName, IsCompleted) {
    // The third argument is the suggested name, which shows up only in the row that chooses a bare
    // folder.
    EXPECT_EQ(completeSaveName(QString::fromUtf8(GetParam().chosen), GetParam().filter,
                               QStringLiteral("Tarnwk169.EXE"))
                  .toStdString(),
              GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveName, testing::ValuesIn(kSaves));

TEST(DownloadFileName, IsTheLastSegment) {
    EXPECT_EQ(downloadFileName(QStringLiteral("http://h.example/a/b/Tarnwk.EXE")),
              QStringLiteral("Tarnwk.EXE"));
    EXPECT_EQ(downloadFileName(QStringLiteral("Tarnwk.EXE")), QStringLiteral("Tarnwk.EXE"));
    // Nothing follows the last slash, so the result is empty; the folder name dir must not be
    // taken for a file.
    EXPECT_EQ(downloadFileName(QStringLiteral("http://h.example/dir/")), QString());
}

} // namespace
