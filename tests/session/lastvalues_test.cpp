// SPDX-License-Identifier: GPL-3.0-or-later
// The session's last values in the settings file: what a start reads, under the regional
// settings of this run, from a file that this or another run wrote, and what the end writes.

#include "calc/errors.h"
#include "pipewatchdog.h"
#include "session/spreadsession.h"
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include <sys/stat.h>

namespace tarnwick {
namespace {

const RegionalSettings US = RegionalSettings::UnitedStates();
const RegionalSettings German{"€", 3, 8, ".", ",", "\3", {}, {}};
const RegionalSettings Arabic{"\xd8\xb1.\xd8\xb3", 3, 8, "\xd9\xac", "\xd9\xab", "\3", {}, {}};

// The entry fields as a calculation reads them.
struct Fields : SpreadFeed {
    explicit Fields(const SpreadInputs& values) : values(values) {}
    SpreadInputs values;
    CalcMode pickedMode() const override { return CalcMode::Payment; }
    double fieldValue(Variable v) const override { return InputValue(values, v); }
    void zeroTermReplaced(double) override {}
    double stepValue(Step s) const override { return DefaultStepValue(s); }
    void cellMade(const SpreadCell&) override {}
};

class LastValuesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath("Tarnwk.ini"); }
    void write(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    std::string read() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }

    QTemporaryDir dir;
};

struct LoadCase {
    const char* name;
    const char* file; // nullptr: no file
    const RegionalSettings* settings;
    SpreadInputs read; // what the fields get, or what was read up to a failure
    const char* error; // nullptr: read without one
    const char* saved; // what the next save writes, without a failure
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

const LoadCase kLoadCases[] = {
    {"NoFile",
     nullptr,
     &US,
     {100000, 8.75, 360, 786.7},
     nullptr,
     "[LastValues]\nLoan=100000\nInterest=8.75\nTerm=360\nPayment=786.7\n"},
    {"NoFileInGerman",
     nullptr,
     &German,
     {100000, 8.75, 360, 786.7},
     nullptr,
     "[LastValues]\nLoan=100000\nInterest=8,75\nTerm=360\nPayment=786,7\n"},
    {"OwnForm",
     "[LastValues]\nLoan=250000\nInterest=6.5\nTerm=180\nPayment=1500\n",
     &US,
     {250000, 6.5, 180, 1500},
     nullptr,
     "[LastValues]\nLoan=250000\nInterest=6.5\nTerm=180\nPayment=1500\n"},
    {"GermanFileInEnglish",
     "; mine\r\n[LastValues]\r\nLoan=100000\r\nInterest=8,75\r\nTerm=360\r\nPayment=786,7\r\n",
     &US,
     {100000, 8.75, 360, 786.7},
     nullptr,
     "; mine\r\n[LastValues]\r\nLoan=100000\r\nInterest=8.75\r\nTerm=360\r\nPayment=786.7\r\n"},
    {"GermanRateOfThreeDecimalsInEnglish",
     "[LastValues]\nInterest=8,125\n",
     &US,
     {100000, 8.125, 360, 786.7},
     nullptr,
     "[LastValues]\nInterest=8.125\nLoan=100000\nTerm=360\nPayment=786.7\n"},
    {"GermanGroupedLoanInEnglish",
     "[LastValues]\nLoan=1.234.567,5\n",
     &US,
     {1234567.5, 8.75, 360, 786.7},
     nullptr,
     "[LastValues]\nLoan=1234567.5\nInterest=8.75\nTerm=360\nPayment=786.7\n"},
    {"EnglishFileInGerman",
     "[LastValues]\nLoan=99500.5\nInterest=8.125\nPayment=786.7\n",
     &German,
     {99500.5, 8.125, 360, 786.7},
     nullptr,
     "[LastValues]\nLoan=99500,5\nInterest=8,125\nPayment=786,7\nTerm=360\n"},
    {"NoReadingStopsThere",
     "[LastValues]\nLoan=5\nInterest=abc\nTerm=1\n",
     &US,
     {5, 0, 0, 0},
     "'abc' is not a valid floating point value",
     nullptr},
    {"TwoDecimalCommas",
     "[LastValues]\nTerm=1,2,3\n",
     &US,
     {100000, 8.75, 0, 0},
     "'1,2,3' is not a valid floating point value",
     nullptr},
    {"TwoReadings",
     "[LastValues]\nLoan=1,234\n",
     &Arabic,
     {0, 0, 0, 0},
     "'1,234' is not a valid floating point value",
     nullptr},
};

class LastValuesLoad : public LastValuesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LastValuesLoad, ReadsTheFileAndSavesInTheRegionalForm) {
    const LoadCase& c = GetParam();
    if (c.file)
        write(c.file);
    SpreadSession session(*c.settings);
    try {
        session.load(IniFile(path()));
        EXPECT_EQ(c.error, nullptr) << "read without a failure";
    } catch (const ConversionError& e) {
        ASSERT_NE(c.error, nullptr) << e.what();
        EXPECT_EQ(std::string(e.what()), c.error);
    }
    EXPECT_EQ(session.inputs().loan, c.read.loan);
    EXPECT_EQ(session.inputs().rate, c.read.rate);
    EXPECT_EQ(session.inputs().term, c.read.term);
    EXPECT_EQ(session.inputs().payment, c.read.payment);
    if (!c.saved)
        return;
    // The window shows what was read; the first calculation reads it back from the fields.
    Fields fields(session.inputs());
    session.recalculate(fields);
    IniFile file(path());
    session.save(file);
    EXPECT_EQ(read(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Files, LastValuesLoad, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A German run ends, an English one starts and ends, and the German one starts again.
TEST_F(LastValuesTest, ChangingTheLanguageBetweenRunsKeepsTheValues) {
    const SpreadInputs typed{123456.78, 8.125, 240, 786.7};
    SpreadSession german(German);
    Fields fields(typed);
    german.recalculate(fields);
    IniFile file(path());
    german.save(file);
    EXPECT_EQ(read(), "[LastValues]\nLoan=123456,78\nInterest=8,125\nTerm=240\nPayment=786,7\n");

    SpreadSession english(US);
    english.load(IniFile(path()));
    EXPECT_EQ(english.inputs().loan, 123456.78);
    EXPECT_EQ(english.inputs().rate, 8.125);
    EXPECT_EQ(english.inputs().term, 240);
    english.save(file);
    EXPECT_EQ(read(), "[LastValues]\nLoan=123456.78\nInterest=8.125\nTerm=240\nPayment=786.7\n");

    SpreadSession germanAgain(German);
    germanAgain.load(IniFile(path()));
    EXPECT_EQ(germanAgain.inputs().loan, 123456.78);
    EXPECT_EQ(germanAgain.inputs().rate, 8.125);
}

// The compounding under Compounding: its name read back as the loan's compounding, a missing
// or unknown one as at each payment; the next save writes what was read, and a file that had no
// key gets none while the compounding is at each payment.
struct Compounded : Fields {
    Compounded(const SpreadInputs& values, Compounding picked) : Fields(values), picked(picked) {}
    Compounding picked;
    Compounding compounding() const override { return picked; }
};

struct CompoundingFileCase {
    const char* name;
    const char* file;
    Compounding read;
    const char* saved;
};

void PrintTo(const CompoundingFileCase& c, std::ostream* os) {
    *os << c.name;
}

#define FOUR "Loan=100000\nInterest=8.75\nTerm=360\nPayment=786.7\n"
const CompoundingFileCase kCompoundingFiles[] = {
    {"NoKey", "[LastValues]\n" FOUR, Compounding::Payment, "[LastValues]\n" FOUR},
    {"Payment", "[LastValues]\n" FOUR "Compounding=payment\n", Compounding::Payment,
     "[LastValues]\n" FOUR "Compounding=payment\n"},
    {"Monthly", "[LastValues]\n" FOUR "Compounding=monthly\n", Compounding::Monthly,
     "[LastValues]\n" FOUR "Compounding=monthly\n"},
    {"SemiAnnually", "[LastValues]\nCompounding=semi-annually\n" FOUR, Compounding::SemiAnnually,
     "[LastValues]\nCompounding=semi-annually\n" FOUR},
    {"Quarterly", "[LastValues]\n" FOUR "Compounding=quarterly\n", Compounding::Quarterly,
     "[LastValues]\n" FOUR "Compounding=quarterly\n"},
    {"Annually", "[LastValues]\n" FOUR "Compounding=annually\n", Compounding::Annually,
     "[LastValues]\n" FOUR "Compounding=annually\n"},
    {"Daily", "[LastValues]\n" FOUR "Compounding=daily\n", Compounding::Daily,
     "[LastValues]\n" FOUR "Compounding=daily\n"},
    // Blanks around a value do not count; the key's spelling in the file stays.
    {"ContinuousWithBlanks", "[LastValues]\n" FOUR "compounding = continuous \n",
     Compounding::Continuous, "[LastValues]\n" FOUR "compounding=continuous\n"},
    {"UnknownName", "[LastValues]\n" FOUR "Compounding=fortnightly\n", Compounding::Payment,
     "[LastValues]\n" FOUR "Compounding=payment\n"},
    {"Empty", "[LastValues]\n" FOUR "Compounding=\n", Compounding::Payment,
     "[LastValues]\n" FOUR "Compounding=payment\n"},
    // A caption of the window is no name.
    {"Caption", "[LastValues]\n" FOUR "Compounding=Semi-annually\n", Compounding::Payment,
     "[LastValues]\n" FOUR "Compounding=payment\n"},
    {"InAnotherSection", "[Other]\nCompounding=daily\n[LastValues]\n" FOUR, Compounding::Payment,
     "[Other]\nCompounding=daily\n[LastValues]\n" FOUR},
};
#undef FOUR

class LastValuesCompounding : public LastValuesTest,
                              public ::testing::WithParamInterface<CompoundingFileCase> {};

TEST_P(LastValuesCompounding, ReadsItsNameAndWritesWhatWasRead) {
    const CompoundingFileCase& c = GetParam();
    write(c.file);
    SpreadSession session(US);
    session.load(IniFile(path()));
    EXPECT_EQ(session.compounding(), c.read);
    // The window shows what was read; the first calculation reads it back from the list.
    Compounded fields(session.inputs(), session.compounding());
    session.recalculate(fields);
    IniFile file(path());
    session.save(file);
    EXPECT_EQ(read(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Files, LastValuesCompounding, ::testing::ValuesIn(kCompoundingFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A compounding picked in a run whose file had no key: the key comes after the four.
TEST_F(LastValuesTest, APickedCompoundingAddsItsKey) {
    write("; mine\r\n[LastValues]\r\nLoan=500000\r\nInterest=5\r\nTerm=300\r\n");
    SpreadSession session(US);
    session.load(IniFile(path()));
    Compounded fields(session.inputs(), Compounding::SemiAnnually);
    session.recalculate(fields);
    IniFile file(path());
    session.save(file);
    EXPECT_EQ(read(), "; mine\r\n[LastValues]\r\nLoan=500000\r\nInterest=5\r\nTerm=300\r\n"
                      "Payment=786.7\r\nCompounding=semi-annually\r\n");
    SpreadSession next(US);
    next.load(IniFile(path()));
    EXPECT_EQ(next.compounding(), Compounding::SemiAnnually);
    EXPECT_EQ(next.inputs().loan, 500000);
}

// A number that does not read stops the reading before the compounding, which is then at each
// payment whatever the file says or the session held before.
TEST_F(LastValuesTest, AFailedReadingLeavesTheCompoundingAtEachPayment) {
    write("[LastValues]\nLoan=abc\nCompounding=daily\n");
    SpreadSession session(US);
    Compounded fields(DefaultInputs, Compounding::Quarterly);
    session.recalculate(fields);
    ASSERT_EQ(session.compounding(), Compounding::Quarterly);
    EXPECT_THROW(session.load(IniFile(path())), ConversionError);
    EXPECT_EQ(session.compounding(), Compounding::Payment);
}

// A settings file that is a folder or a named pipe: the start reads the defaults, the end is
// refused as what it is, and neither waits on the pipe.
struct NotAFileCase {
    const char* name;
    bool pipe;
    const char* reason;
};

void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << c.name;
}

class LastValuesNotAFile : public LastValuesTest,
                           public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(LastValuesNotAFile, StartsWithTheDefaultsAndRefusesTheSave) {
    const NotAFileCase& c = GetParam();
    if (c.pipe)
        ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    else
        ASSERT_TRUE(QDir(dir.path()).mkdir("Tarnwk.ini"));
    const test::PipeWatchdog watchdog(path().toStdString());
    SpreadSession session(US);
    IniFile file(path());
    session.load(file);
    EXPECT_EQ(session.inputs().loan, 100000);
    EXPECT_EQ(session.inputs().payment, 786.7);
    try {
        session.save(file);
        ADD_FAILURE() << "no FileWriteError";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.path(), path());
        EXPECT_EQ(e.reason().toStdString(), c.reason);
    }
    EXPECT_FALSE(watchdog.fired()) << "waited on the pipe";
}

INSTANTIATE_TEST_SUITE_P(Things, LastValuesNotAFile,
                         ::testing::Values(NotAFileCase{"Folder", false, "It is a folder."},
                                           NotAFileCase{"NamedPipe", true, "It is a named pipe."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick
