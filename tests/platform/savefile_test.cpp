// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic file save: what a written file holds, and that a refused or interrupted write
// says why and leaves the old file whole.

#include "filesizelimit.h"
#include "settings/atomicsave.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using tarnwick::writeFileAtomically;

namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(Before), Before.size());
    }
    QString path() const { return dir.filePath(QStringLiteral("spread.csv")); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }

    // An old file that every failure must leave as it was.
    const QByteArray Before = "\"old\",\"file\"\r\n";
    QTemporaryDir dir;
};

TEST_F(SaveFileTest, ReplacesTheOldFile) {
    const QByteArray bytes = "\" Loan / Rate\",\"  8.00%\"\r\n";
    EXPECT_EQ(writeFileAtomically(path(), bytes), QString());
    EXPECT_EQ(readBytes(path()), bytes);
    EXPECT_EQ(files(), QStringList{"spread.csv"});
}

TEST_F(SaveFileTest, EmptyBytesMakeAnEmptyFile) {
    EXPECT_EQ(writeFileAtomically(path(), QByteArray()), QString());
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(readBytes(path()), QByteArray());
}

// A "folder" that is a file: nobody can create anything in it, root included.
TEST_F(SaveFileTest, UncreatableFileSaysWhy) {
    const QString blocked = path() + QStringLiteral("/chart.csv");
    EXPECT_FALSE(writeFileAtomically(blocked, "x").isEmpty());
    EXPECT_EQ(readBytes(path()), Before);
    EXPECT_EQ(files(), QStringList{"spread.csv"});
}

// A disk that fills up in the middle of the write. A buffered QSaveFile reported this as written
// and put the truncated file in place of the old one.
TEST_F(SaveFileTest, DiskFullMidwayLeavesOldFileWhole) {
    const QByteArray bytes(4096, 'x');
    QString reason;
    {
        const FileSizeLimit full(16);
        ASSERT_TRUE(full.active());
        reason = writeFileAtomically(path(), bytes);
    }

    // The file system's reason, not Qt's "Unknown error" of a short write.
    EXPECT_EQ(reason, qt_error_string(EFBIG));
    EXPECT_EQ(readBytes(path()), Before);
    EXPECT_EQ(files(), QStringList{"spread.csv"});
}

} // namespace
