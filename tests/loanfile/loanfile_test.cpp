// SPDX-License-Identifier: GPL-3.0-or-later
// Loan files: what a file means, every fault refused with its place, what is kept as it was
// written, random loans written and read back, the size limit and failed writes.

#include "../platform/filesizelimit.h"
#include "loanfile/loanfile.h"
#include "readonlyfolder.h"
#include "writtenfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <random>
#include <sys/stat.h>

using namespace tarnwick;
using namespace std::chrono;
using Reason = LoanFileError::Reason;

namespace {

// A file that cannot be opened gives a marker text, so a comparison with the expected bytes fails
// visibly instead of passing for an empty file.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A short write counts as a failure too, so no test goes on with half a file.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file of the format's description, every key given.
const QByteArray Example = R"({"format": "tarnwick-loan", "version": 1, "name": "Our house",
"notes": "Offer of the savings bank", "loan": "100000.00", "rate": "8.75", "term": 360,
"frequency": "monthly", "compounding": "payment", "first_payment": "2027-02-01",
"extra": "0.00", "points": "0", "fees": "0.00", "financed_fees": "0.00",
"advance_date": null, "after_lump": "shorten", "events": ["12:lump:10000"]})";

TEST(LoanFileRead, EveryKeyOfTheExample) {
    const LoanFile file = ParseLoanFile(Example);
    EXPECT_EQ(file.name, QStringLiteral("Our house"));
    EXPECT_EQ(file.notes, QStringLiteral("Offer of the savings bank"));
    // Members not named here keep LoanPlan's defaults, so the comparison also shows that keys such
    // as "points": "0" and a null "advance_date" read as those defaults.
    const LoanPlan expected{
        .loan = 100000,
        .rate = 8.75,
        .term = 360,
        .firstPayment = year{2027} / 2 / 1,
        .events = {LoanEvent{.kind = LoanEventKind::Lump, .at = 12, .amount = 10000}}};
    EXPECT_EQ(file.plan, expected);
    // The example itself goes to the schema check as well, so reader and schema are held to the
    // same text.
    keepWrittenLoanFile(Example);
}

// Only "format" and "version" must be there; the rest is the program's default loan.
TEST(LoanFileRead, LeftOutKeysTakeTheirDefaults) {
    const QByteArray bytes = R"({"format": "tarnwick-loan", "version": 1})";
    const LoanFile file = ParseLoanFile(bytes);
    EXPECT_EQ(file.plan, (LoanPlan{100000, 8.75, 360}));
    EXPECT_TRUE(file.name.isEmpty());
    EXPECT_TRUE(file.otherKeys.isEmpty());
    keepWrittenLoanFile(bytes);
}

// Gives the members that the example leaves at their defaults a value of their own, and uses the
// event kinds it lacks. A key read into the wrong member would show here.
TEST(LoanFileRead, EveryOtherMember) {
    const LoanFile file = ParseLoanFile(R"({"format": "tarnwick-loan", "version": 1,
        "payment": "900", "frequency": "accelerated-biweekly", "compounding": "semi-annually",
        "extra": "25.5", "points": "1.25", "fees": "1500", "financed_fees": "800.10",
        "advance_date": "2026-12-15", "after_lump": "recast",
        "events": ["2027-03-15:extra:200:24", "61:rate:6.5:keep", "1:interest-only:12",
                   "120:balloon", "61:payment:900"]})");
    const LoanPlan& p = file.plan;
    EXPECT_EQ(p.payment, 900.0);
    EXPECT_EQ(p.frequency, PaymentFrequency::AcceleratedBiweekly);
    EXPECT_EQ(p.compounding, Compounding::SemiAnnually);
    EXPECT_EQ(p.extra, 25.5);
    EXPECT_EQ(p.points, 1.25);
    EXPECT_EQ(p.fees, 1500.0);
    EXPECT_EQ(p.financedFees, 800.10);
    EXPECT_EQ(p.advanceDate, year{2026} / 12 / 15);
    EXPECT_EQ(p.afterLump, AfterLump::Recast);
    // The events are expected in the order of the file, not sorted by place: payment 61 comes
    // before payment 1. The first one starts on a date and ends at payment number 24, so the two
    // places of an event may be of different kinds.
    const std::vector<LoanEvent> events{
        {.kind = LoanEventKind::Extra,
         .at = year{2027} / 3 / 15,
         .amount = 200,
         .until = PaymentPlace{std::int32_t{24}}},
        {.kind = LoanEventKind::Rate, .at = 61, .rate = 6.5, .keepPayment = true},
        {.kind = LoanEventKind::InterestOnly, .at = 1, .count = 12},
        {.kind = LoanEventKind::Balloon, .at = 120},
        {.kind = LoanEventKind::Payment, .at = 61, .amount = 900}};
    EXPECT_EQ(p.events, events);
}

// One refused input and the error it must give. Line and column stay 0 unless the row sets them,
// which only the syntax errors do; the test compares them for every row, so other faults must
// report no place in the text.
struct Fault {
    const char* name;
    QByteArray bytes;
    Reason reason;
    QString field;
    int line = 0, column = 0;
};

// A file that is complete but for the one key given after it.
QByteArray with(const char* keyAndValue) {
    return QByteArray(R"({"format": "tarnwick-loan", "version": 1, )") + keyAndValue + "}";
}

const Fault Faults[] = {
    // The place of a syntax error, counted by hand: the first character that cannot be there.
    {"MissingComma",
     "{\n    \"format\": \"tarnwick-loan\",\n    \"version\": 1\n    \"rate\": 1\n}",
     Reason::Syntax,
     {},
     4,
     5},
    {"EmptyFile", "", Reason::Syntax, {}, 1, 1},
    {"StrayCharacter", "{\"format\": @}", Reason::Syntax, {}, 1, 12},
    {"NumberCutShort", "{\n\"term\": -}", Reason::Syntax, {}, 2, 10},
    {"NoColon", "{\"term\" 360}", Reason::Syntax, {}, 1, 9},
    {"TrailingComma", "{\"version\": 1,\n}", Reason::Syntax, {}, 2, 1},
    {"AfterTheObject", "{\"version\": 1}\n\n  x", Reason::Syntax, {}, 3, 3},
    // Columns count characters, not bytes: "Zürich" has one character of two bytes.
    {"ColumnInCharacters", "{\"name\": \"Zürich\" x}", Reason::Syntax, {}, 1, 19},
    {"NotAnObject", "[1, 2]", Reason::NotALoanFile, "format"},
    {"OtherFormat", R"({"format": "tarnwick-spread", "version": 1})", Reason::NotALoanFile,
     "format"},
    {"NoVersion", R"({"format": "tarnwick-loan"})", Reason::Field, "version"},
    {"VersionAsText", R"({"format": "tarnwick-loan", "version": "1"})", Reason::Field, "version"},
    {"FractionalVersion", R"({"format": "tarnwick-loan", "version": 1.5})", Reason::Field,
     "version"},
    {"NewerVersion", R"({"format": "tarnwick-loan", "version": 2, "loan": 5})", Reason::Newer,
     "version"},
    {"LoanAsNumber", with(R"("loan": 100000)"), Reason::Field, "loan"},
    {"LoanZero", with(R"("loan": "0.00")"), Reason::Field, "loan"},
    {"LoanNegative", with(R"("loan": "-5")"), Reason::Field, "loan"},
    {"LoanGrouped", with(R"("loan": "100,000")"), Reason::Field, "loan"},
    {"LoanExponent", with(R"("loan": "1e5")"), Reason::Field, "loan"},
    {"LoanTooLarge", with(R"("loan": "10000000000000.01")"), Reason::Field, "loan"},
    {"RateTooHigh", with(R"("rate": "1000000.5")"), Reason::Field, "rate"},
    {"RateBlank", with(R"("rate": "")"), Reason::Field, "rate"},
    {"RateDotOnly", with(R"("rate": ".")"), Reason::Field, "rate"},
    {"TermFractional", with(R"("term": 360.5)"), Reason::Field, "term"},
    {"TermAsText", with(R"("term": "360")"), Reason::Field, "term"},
    {"TermZero", with(R"("term": 0)"), Reason::Field, "term"},
    {"TermTooLong", with(R"("term": 12001)"), Reason::Field, "term"},
    {"PaymentZero", with(R"("payment": "0")"), Reason::Field, "payment"},
    {"ExtraNull", with(R"("extra": null)"), Reason::Field, "extra"},
    {"PointsOver100", with(R"("points": "100.5")"), Reason::Field, "points"},
    {"FeesSpaced", with(R"("fees": " 5")"), Reason::Field, "fees"},
    {"FinancedFeesTwoDots", with(R"("financed_fees": "1.2.3")"), Reason::Field, "financed_fees"},
    {"UnknownFrequency", with(R"("frequency": "fortnightly")"), Reason::Field, "frequency"},
    {"FrequencyCapitalised", with(R"("frequency": "Monthly")"), Reason::Field, "frequency"},
    {"UnknownCompounding", with(R"("compounding": "yearly")"), Reason::Field, "compounding"},
    {"NoSuchDay", with(R"("first_payment": "2027-02-30")"), Reason::Field, "first_payment"},
    {"DateAsNumber", with(R"("advance_date": 20270201)"), Reason::Field, "advance_date"},
    {"AfterLumpKeep", with(R"("after_lump": "keep")"), Reason::Field, "after_lump"},
    {"NameAsNumber", with(R"("name": 5)"), Reason::Field, "name"},
    {"NotesAsList", with(R"("notes": ["a"])"), Reason::Field, "notes"},
    {"EventsAsText", with(R"("events": "12:lump:10000")"), Reason::Field, "events"},
    {"EventAsNumber", with(R"("events": [12])"), Reason::Field, "events[0]"},
    {"SecondEventBad", with(R"("events": ["12:lump:10000", "12:lump:-1"])"), Reason::Field,
     "events[1]"},
    {"EventUnknownKind", with(R"("events": ["12:refinance:5"])"), Reason::Field, "events[0]"},
};

class LoanFileFaults : public testing::TestWithParam<Fault> {};

// Runs once for each row of Faults and compares all parts of the error, so a fault found for the
// wrong reason or at the wrong place fails too.
TEST_P(LoanFileFaults, AreRefusedWithTheirPlace) {
    const Fault& f = GetParam();
    try {
        ParseLoanFile(f.bytes);
        // FAIL records the failure and returns, so an input that is wrongly accepted cannot pass
        // unnoticed.
        FAIL() << "read without a fault";
    } catch (const LoanFileError& e) {
        EXPECT_EQ(e.reason(), f.reason) << e.what();
        EXPECT_EQ(e.field(), f.field) << e.what();
        EXPECT_EQ(e.line(), f.line) << e.what();
        EXPECT_EQ(e.column(), f.column) << e.what();
        EXPECT_FALSE(e.message().isEmpty());
        // The message names the key at fault.
        if (!f.field.isEmpty()) {
            // The index is cut off before the search: for "events[1]" the message needs to contain
            // only "events". A field without a bracket is searched for whole.
            EXPECT_TRUE(e.message().contains(f.field.section('[', 0, 0))) << e.what();
        }
    }
}

// The row's name becomes the end of the test's name, so names in Faults must be unique and free of
// spaces and punctuation, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Every, LoanFileFaults, testing::ValuesIn(Faults),
                         [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

// The table checks only the reason for a newer version; this checks the words that the message
// uses for it.
TEST(LoanFileRead, NewerVersionSaysSo) {
    try {
        ParseLoanFile(R"({"format": "tarnwick-loan", "version": 3})");
        FAIL();
    } catch (const LoanFileError& e) {
        EXPECT_TRUE(e.message().contains("made by a newer version of Tarnwick")) << e.what();
    }
}

// A field's message says what the value must be.
TEST(LoanFileRead, FieldMessageSaysWhatItMustBe) {
    try {
        ParseLoanFile(with(R"("frequency": "fortnightly")"));
        FAIL();
    } catch (const LoanFileError& e) {
        // The whole sentence is compared, so a change to the listed names or to their order must
        // be made here as well.
        EXPECT_EQ(e.message(), QStringLiteral("\"frequency\" must be one of monthly, "
                                              "semi-monthly, biweekly, weekly, quarterly, "
                                              "annually, accelerated-biweekly, "
                                              "accelerated-weekly."));
    }
}

// Reads with Qt's own parser, so the written bytes are judged independently of ParseLoanFile.
// Bytes that are not valid JSON give an empty object, in which every key is undefined.
QJsonObject objectOf(const QByteArray& bytes) {
    return QJsonDocument::fromJson(bytes).object();
}

// Texts as typed, events as written and keys of other programs come back as they were.
TEST(LoanFileWrite, KeepsWhatTheFileSaid) {
    // The texts are chosen to differ from the shortest form: a writer that formatted the numbers
    // afresh would turn "08.750" into "8.75" and drop the spaces around the first event.
    const QByteArray bytes = R"({"format": "tarnwick-loan", "version": 1, "loan": "100000.00",
        "rate": "08.750", "extra": "0.50", "payment": "786.70", "fees": ".5",
        "events": [" 12:lump:10000.00 ", "13:extra:200"],
        "x-bank": {"branch": "Ost", "offers": [1, 2.5, null]}, "zz": "\u00e9\"\n"})";
    const LoanFile file = ParseLoanFile(bytes);
    const QByteArray written = LoanFileBytes(file);
    keepWrittenLoanFile(written);
    QJsonObject expected = objectOf(bytes);
    const QJsonObject got = objectOf(written);
    // Compared key by key, not as whole objects, because the writer may add keys that the source
    // left out, such as a null "payment".
    for (const char* key : {"loan", "rate", "extra", "payment", "fees", "events", "x-bank", "zz",
                            "format", "version"})
        EXPECT_EQ(got.value(QLatin1String(key)), expected.value(QLatin1String(key))) << key;
    // A second read shows that the kept texts and foreign keys survive in the LoanFile too, not
    // just in the JSON. The loop asks only that the texts of the first read are still there.
    const LoanFile again = ParseLoanFile(written);
    EXPECT_EQ(again.plan, file.plan);
    for (const auto& [key, text] : file.texts)
        EXPECT_EQ(again.texts.at(key), text) << key.toStdString();
    EXPECT_EQ(again.eventTexts, file.eventTexts);
    EXPECT_EQ(again.otherKeys, file.otherKeys);
}

TEST(LoanFileWrite, ChangedValuesInTheirShortestForm) {
    LoanFile file = ParseLoanFile(with(R"("loan": "100000.00", "rate": "8.750",
        "events": ["12:lump:10000.00", "24:lump:500.00"])"));
    // Only the plan is changed and the texts kept from reading are left alone, so the writer must
    // notice by itself which of them no longer match their values.
    file.plan.loan = 95000.5;
    file.plan.events[1].amount = 750;
    const QJsonObject got = objectOf(LoanFileBytes(file));
    EXPECT_EQ(got.value("loan"), QJsonValue("95000.5"));
    EXPECT_EQ(got.value("rate"), QJsonValue("8.750"));
    // Each event is judged on its own: the first keeps "10000.00" as typed, while the second,
    // changed from 500 to 750, is written anew.
    EXPECT_EQ(got.value("events"),
              QJsonValue(QJsonArray{QJsonValue("12:lump:10000.00"), QJsonValue("24:lump:750")}));
    // The source had no payment, and the writer says so with null instead of leaving the key out.
    EXPECT_EQ(got.value("payment"), QJsonValue(QJsonValue::Null));
}

// "format" and "version" open the file, where the MIME magic looks for them.
TEST(LoanFileWrite, StartsWithFormatAndVersion) {
    LoanFile file;
    // "aaa" sorts before "format", and QJsonObject keeps its keys sorted, so writing one out as it
    // stands would put this key first.
    file.otherKeys.insert("aaa", 1);
    // In sorted order "events" would also come before "format", and a hundred of them would push
    // it far down the file.
    file.plan.events.assign(100, LoanEvent{.kind = LoanEventKind::Lump, .at = 5, .amount = 1});
    const QByteArray bytes = LoanFileBytes(file);
    EXPECT_TRUE(bytes.startsWith("{\n    \"format\": \"tarnwick-loan\",\n    \"version\": 1,\n"))
        << bytes.left(80).constData();
    EXPECT_TRUE(bytes.endsWith("}\n"));
    keepWrittenLoanFile(bytes);
}

TEST(LoanDecimal, ShortestPlainForm) {
    // Each case is checked both ways and for exact equality. The smallest and largest values must
    // come out without an exponent, because the reader refuses one, as the LoanExponent row shows;
    // 0.1 must come out as the shortest text that reads back as the same double.
    const std::pair<double, const char*> cases[] = {{100000, "100000"},
                                                    {8.75, "8.75"},
                                                    {0.1, "0.1"},
                                                    {0, "0"},
                                                    {1e-18, "0.000000000000000001"},
                                                    {1e13, "10000000000000"},
                                                    {1234.56, "1234.56"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(LoanDecimalText(value), QString::fromLatin1(text));
        EXPECT_EQ(ParseLoanDecimal(QString::fromLatin1(text)), value);
    }
}

// Random loans with random events, written and read: the same loan, and the same bytes again.
class RandomLoans {
public:
    // The same seed gives the same loans on every run with the same standard library; the
    // distributions may differ between libraries.
    explicit RandomLoans(unsigned seed) : engine_(seed) {}

    // Every value drawn must be one that the reader accepts, or the round trip fails on a good
    // writer. Members drawn with chance are often left at their defaults, so unset values are
    // tried as well.
    LoanFile next() {
        LoanFile file;
        LoanPlan& p = file.plan;
        // From 0.01 to 1000000000.00. It starts at one cent because a loan of zero is refused; the
        // payment below does so for the same reason.
        p.loan = cents(1, 100'000'000'000);
        p.rate = static_cast<double>(whole(0, 30'000'000)) / 1000; // to 30000 %, 3 places
        p.term = static_cast<double>(whole(1, 12000));
        p.extra = chance(3) ? cents(0, 1'000'000) : 0;
        if (chance(4))
            p.payment = cents(1, 10'000'000);
        // The bounds 7 and 6 are written out, so they take in eight frequencies and seven
        // compoundings. An entry added to either array is not drawn until its bound is raised, and
        // one removed would make the index run past the end.
        p.frequency = AllPaymentFrequencies[static_cast<std::size_t>(whole(0, 7))];
        p.compounding = AllCompoundings[static_cast<std::size_t>(whole(0, 6))];
        if (chance(2))
            p.firstPayment = date();
        p.points = chance(3) ? static_cast<double>(whole(0, 100'000)) / 1000 : 0;
        p.fees = chance(3) ? cents(0, 1'000'000) : 0;
        p.financedFees = chance(3) ? cents(0, 1'000'000) : 0;
        if (chance(3))
            p.advanceDate = date();
        p.afterLump = chance(2) ? AfterLump::Recast : AfterLump::Shorten;
        // Up to eight events, each drawn without regard to the others, so they can come in any
        // order and share a place.
        for (std::int64_t n = whole(0, 8); n > 0; --n)
            p.events.push_back(event());
        if (chance(2))
            file.name = text();
        if (chance(2))
            file.notes = text();
        return file;
    }

private:
    // Both ends are included, so an index into an array needs its size less one as the upper
    // bound.
    std::int64_t whole(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
    }
    bool chance(int oneIn) { return whole(1, oneIn) == 1; }
    // Dividing a whole number of cents gives the double nearest to the two-place decimal, for
    // example 123456 gives 1234.56. Reading that text gives the same double, so the plans can be
    // compared exactly.
    double cents(std::int64_t low, std::int64_t high) {
        return static_cast<double>(whole(low, high)) / 100;
    }
    // Days stop at 28 so that every month has them; a date such as 30 February would be refused on
    // reading.
    ScheduleDate date() {
        return year{static_cast<int>(whole(1900, 2200))} /
               month{static_cast<unsigned>(whole(1, 12))} /
               day{static_cast<unsigned>(whole(1, 28))};
    }
    // One place in three is a date, the others are payment numbers.
    PaymentPlace place() {
        if (chance(3))
            return date();
        return static_cast<std::int32_t>(whole(1, 624000));
    }
    LoanEvent event() {
        LoanEvent e;
        // The cast relies on the six kinds having the values 0 to 5. A new kind needs a higher
        // bound here and a case in the switch below.
        e.kind = static_cast<LoanEventKind>(whole(0, 5));
        e.at = place();
        // Only the members that the kind writes to its text are set. A rate on a lump sum, say,
        // would be lost in writing, and the plan read back would differ.
        switch (e.kind) {
        case LoanEventKind::Lump:
        case LoanEventKind::Payment:
            e.amount = cents(1, 100'000'000);
            break;
        case LoanEventKind::Extra:
            e.amount = cents(0, 1'000'000);
            // A numbered event ends at its own number or later, a dated one on its own day. An end
            // of the other kind is not drawn here; EveryOtherMember has one.
            if (chance(2)) {
                // An "until" no earlier than the event's own place.
                if (const auto* n = std::get_if<std::int32_t>(&e.at))
                    e.until = static_cast<std::int32_t>(whole(*n, 624000));
                else
                    e.until = std::get<ScheduleDate>(e.at);
            }
            break;
        case LoanEventKind::Rate:
            e.rate = static_cast<double>(whole(0, 100'000)) / 1000;
            e.keepPayment = chance(2);
            break;
        case LoanEventKind::InterestOnly:
            e.count = static_cast<std::int32_t>(whole(1, 600));
            break;
        case LoanEventKind::Balloon:
            break;
        }
        return e;
    }
    QString text() {
        // Quotes, backslashes and control characters need escaping in JSON. The accented, Japanese
        // and emoji pieces take several bytes in UTF-8, and the emoji is a pair of UTF-16 units in
        // a QString.
        static const QString pieces[] = {"Haus", " ",  "\"", "\\", "\n",   "Zürich", "€",
                                         "😀",    "\t", "/",  "{}", "日本", "\u0001"};
        QString t;
        for (std::int64_t n = whole(1, 6); n > 0; --n)
            t += pieces[whole(0, std::size(pieces) - 1)];
        return t;
    }

    // All draws come from this one engine, so adding or removing a draw anywhere shifts the values
    // that follow.
    std::mt19937_64 engine_;
};

TEST(LoanFileRoundTrip, RandomLoansAndEvents) {
    RandomLoans random(27);
    for (int i = 0; i < 2000; ++i) {
        const LoanFile file = random.next();
        const QByteArray bytes = LoanFileBytes(file);
        // Every twentieth loan, 100 of the 2000, goes to the schema check.
        if (i % 20 == 0)
            keepWrittenLoanFile(bytes);
        const LoanFile read = ParseLoanFile(bytes);
        // The assertions stop at the first loan that fails and print its bytes, which is enough to
        // reproduce it.
        ASSERT_EQ(read.plan, file.plan) << bytes.constData();
        ASSERT_EQ(read.name, file.name) << bytes.constData();
        ASSERT_EQ(read.notes, file.notes) << bytes.constData();
        // The random loan carries no texts from a file, so the first write forms every number
        // itself, while the second starts from a LoanFile that was read. Both ways must give the
        // same bytes.
        ASSERT_EQ(LoanFileBytes(read), bytes);
    }
}

class LoanFileOnDisk : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each has its own folder. If the folder
    // could not be made, the fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// A valid file padded with spaces to the size given.
QByteArray padded(qsizetype size) {
    // Whitespace after the closing brace is valid JSON, so only the size can be a reason to refuse
    // the result. The size asked for must not be below the example's own length.
    QByteArray bytes = Example;
    bytes.append(size - bytes.size(), ' ');
    return bytes;
}

// The limit itself is allowed: 1048576 bytes are read and 1048577 are refused.
TEST_F(LoanFileOnDisk, OneMebibyteIsReadOneByteMoreIsNot) {
    ASSERT_TRUE(writeBytes(path("full.tarnwick"), padded(1024 * 1024)));
    EXPECT_EQ(ReadLoanFile(path("full.tarnwick")).plan.loan, 100000);
    ASSERT_TRUE(writeBytes(path("over.tarnwick"), padded(1024 * 1024 + 1)));
    try {
        ReadLoanFile(path("over.tarnwick"));
        FAIL();
    } catch (const LoanFileError& e) {
        EXPECT_EQ(e.reason(), Reason::TooLarge);
    }
    try {
        // The parser must keep the limit too, for bytes that do not come through ReadLoanFile.
        ParseLoanFile(padded(1024 * 1024 + 1));
        FAIL();
    } catch (const LoanFileError& e) {
        EXPECT_EQ(e.reason(), Reason::TooLarge);
    }
}

// A named pipe would block a read that opened it; a folder and a missing file have no loan.
TEST_F(LoanFileOnDisk, NoRegularFileIsRefusedUnread) {
    // Mode 0600 lets the test's user read the pipe, so missing permissions cannot be what gets it
    // refused.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.tarnwick"));
    for (const char* name : {"pipe", "folder.tarnwick", "missing.tarnwick"}) {
        try {
            ReadLoanFile(path(name));
            // ADD_FAILURE does not return, unlike FAIL, so the remaining names are still tried.
            ADD_FAILURE() << name;
        } catch (const LoanFileError& e) {
            EXPECT_EQ(e.reason(), Reason::Unreadable) << name;
        }
    }
}

TEST_F(LoanFileOnDisk, WrittenAndReadBack) {
    LoanFile file = ParseLoanFile(Example);
    file.notes = QStringLiteral("Zweites Angebot");
    // An empty string means that the file was written; otherwise the string says why not.
    ASSERT_EQ(WriteLoanFile(path("house.tarnwick"), file), QString());
    keepWrittenLoanFile(path("house.tarnwick"));
    // Compares the whole LoanFile, so the changed notes must arrive and the rest of the example
    // must be as it was first read.
    EXPECT_EQ(ReadLoanFile(path("house.tarnwick")), file);
}

TEST_F(LoanFileOnDisk, ReadOnlyFolderSaysWhyAndKeepsTheOldFile) {
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/house.tarnwick");
    ASSERT_TRUE(writeBytes(target, Example));
    // Made after the old file is in place, since nothing can be written once it holds. It is
    // destroyed before the fixture's folder, so the permissions are back when QTemporaryDir clears
    // up.
    ReadOnlyFolder locked(folder);
    ASSERT_TRUE(locked.holds());
    EXPECT_FALSE(WriteLoanFile(target, LoanFile{}).isEmpty());
    EXPECT_EQ(readBytes(target), Example);
    // The old file must be the only one listed, so a failed write may not leave a partial file
    // beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"house.tarnwick"});
}

TEST_F(LoanFileOnDisk, FullDiskSaysWhyAndKeepsTheOldFile) {
    const QString target = path("house.tarnwick");
    ASSERT_TRUE(writeBytes(target, Example));
    LoanFile file;
    // The notes alone take 4000 bytes, well over the 1000 given to FileSizeLimit, so the write
    // cannot fit.
    file.notes = QString(4000, 'x');
    {
        // The inner block ends the limit before the old file is read and compared.
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(WriteLoanFile(target, file).isEmpty());
    }
    // The same bytes as before show that the target was not truncated or partly overwritten before
    // the write failed.
    EXPECT_EQ(readBytes(target), Example);
}

} // namespace
