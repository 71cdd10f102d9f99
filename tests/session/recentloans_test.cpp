// SPDX-License-Identifier: GPL-3.0-or-later
// The recent loans: newest first, each once, eight at most, in a section of their own that
// leaves the rest of the settings file as it was.

#include "session/recentloans.h"
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tarnwick;

namespace {

// Tests the list rules and the file round trip separately. A table of additions runs
// WithRecentLoan on plain lists and compares the whole result, so order, length and path form all
// count. A further test writes lists through an IniFile onto a temporary file, reads them back and
// then checks the raw bytes on disk.
struct Addition {
    const char* name;
    QStringList before;
    QString path;
    QStringList after;
};

// "/x/./y/../a.tarnwick" cleans to "/x/a.tarnwick", which the list already holds, so one entry
// remains. With eight held, adding /9 pushes out /8, the last one.
const Addition Additions[] = {
    {"First", {}, "/a.tarnwick", {"/a.tarnwick"}},
    {"NewestFirst", {"/a.tarnwick"}, "/b.tarnwick", {"/b.tarnwick", "/a.tarnwick"}},
    {"AgainMovesToTheFront",
     {"/a.tarnwick", "/b.tarnwick", "/c.tarnwick"},
     "/c.tarnwick",
     {"/c.tarnwick", "/a.tarnwick", "/b.tarnwick"}},
    {"CleanedPathIsTheSame", {"/x/a.tarnwick"}, "/x/./y/../a.tarnwick", {"/x/a.tarnwick"}},
    {"NinthDropsTheOldest",
     {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
     "/9",
     {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
};

class RecentLoanAdditions : public testing::TestWithParam<Addition> {};

TEST_P(RecentLoanAdditions, KeepTheNewestFirst) {
    const Addition& a = GetParam();
    EXPECT_EQ(WithRecentLoan(a.before, a.path), a.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecentLoanAdditions, testing::ValuesIn(Additions),
                         [](const testing::TestParamInfo<Addition>& info) {
                             return std::string(info.param.name);
                         });

TEST(RecentLoans, WrittenInTheirOwnSectionAndReadBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Tarnwk.ini");
    const QByteArray before = "; mine\r\n[LastValues]\r\nLoan=95000\r\n\r\n[Other]\r\nKey=1\r\n";
    {
        // The end of this block destroys f, which flushes and closes it before IniFile works on
        // the same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    IniFile file(path);
    WriteRecentLoans(file, {"/b.tarnwick", "/a.tarnwick"});
    EXPECT_EQ(ReadRecentLoans(file), (QStringList{"/b.tarnwick", "/a.tarnwick"}));
    // A shorter list over a longer one: an entry left from the first write would show in the next
    // read.
    WriteRecentLoans(file, {"/a.tarnwick"});
    EXPECT_EQ(ReadRecentLoans(file), QStringList{"/a.tarnwick"});
    EXPECT_EQ(WithoutRecentLoan({"/a.tarnwick", "/b.tarnwick"}, "/a.tarnwick"),
              QStringList{"/b.tarnwick"});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    // The old text must match byte for byte, CRLF and comment line included, so the new section
    // can only follow it.
    EXPECT_TRUE(after.startsWith(before)) << after.constData();
    EXPECT_TRUE(after.contains("[RecentLoans]")) << after.constData();
    EXPECT_EQ(file.readString("LastValues", "Loan", "?"), "95000");
}

} // namespace
