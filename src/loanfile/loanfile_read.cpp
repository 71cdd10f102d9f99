// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a loan file: every fault is refused with where it is and what the value must be.
#include "calc/compounding.h"
#include "calc/schedule.h"
#include "calc/spread.h"
#include "loanfile/loanfile.h"
#include "loanfile/loanfiletexts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace tarnwick {

namespace {

using Reason = LoanFileError::Reason;

// The largest loan and rate a schedule takes (calc/schedule.h).
constexpr double MaxLoan = 1e13;
constexpr double MaxRate = 1e6;
constexpr int MaxTerm = 12000;

[[noreturn]] void fieldFault(const QString& key, const QString& what) {
    //: %1 is a key of the loan file such as "rate", %2 what its value must be.
    throw LoanFileError(Reason::Field, LoanFileTexts::tr("\"%1\" must be %2.").arg(key, what), key);
}

// The line and column (1-based, in characters) of a byte offset.
std::pair<int, int> placeOf(const QByteArray& bytes, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    // A UTF-8 character is its first byte: count the bytes that do not continue one.
    int column = 1;
    for (qsizetype i = lineStart; i < offset; ++i)
        column += (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80;
    return {line, column};
}

QString choices(const QStringList& names) {
    return names.join(QStringLiteral(", "));
}

QString frequencyChoices() {
    QStringList names;
    for (const PaymentFrequency f : AllPaymentFrequencies)
        names << QString::fromLatin1(FrequencyName(f));
    return choices(names);
}

QString compoundingChoices() {
    QStringList names;
    for (const Compounding c : AllCompoundings)
        names << QString::fromLatin1(CompoundingName(c));
    return choices(names);
}

class Reader {
public:
    Reader(const QJsonObject& object, LoanFile& file) : object_(object), file_(file) {}

    void read() {
        static const QStringList known{
            QStringLiteral("format"),        QStringLiteral("version"),
            QStringLiteral("name"),          QStringLiteral("notes"),
            QStringLiteral("loan"),          QStringLiteral("rate"),
            QStringLiteral("term"),          QStringLiteral("payment"),
            QStringLiteral("frequency"),     QStringLiteral("compounding"),
            QStringLiteral("first_payment"), QStringLiteral("extra"),
            QStringLiteral("points"),        QStringLiteral("fees"),
            QStringLiteral("financed_fees"), QStringLiteral("advance_date"),
            QStringLiteral("after_lump"),    QStringLiteral("events")};
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!known.contains(it.key()))
                file_.otherKeys.insert(it.key(), it.value());

        file_.name = text(QStringLiteral("name"));
        file_.notes = text(QStringLiteral("notes"));
        LoanPlan& plan = file_.plan;
        decimal(QStringLiteral("loan"), plan.loan, 0, MaxLoan, false,
                LoanFileTexts::tr("a decimal string above 0 and at most 10000000000000, such "
                                  "as \"100000.00\""));
        decimal(QStringLiteral("rate"), plan.rate, 0, MaxRate, true,
                LoanFileTexts::tr("a decimal string from 0 to 1000000, such as \"8.75\""));
        term(plan.term);
        const QString amount = LoanFileTexts::tr("a decimal string of 0 or more, such as \"0.00\"");
        decimal(QStringLiteral("extra"), plan.extra, 0, MaxLoan, true, amount);
        decimal(QStringLiteral("points"), plan.points, 0, 100, true,
                LoanFileTexts::tr("a decimal string from 0 to 100, such as \"1.5\""));
        decimal(QStringLiteral("fees"), plan.fees, 0, MaxLoan, true, amount);
        decimal(QStringLiteral("financed_fees"), plan.financedFees, 0, MaxLoan, true, amount);
        payment(plan.payment);
        plan.frequency =
            named(QStringLiteral("frequency"), plan.frequency, ParseFrequency, frequencyChoices());
        plan.compounding = named(QStringLiteral("compounding"), plan.compounding, ParseCompounding,
                                 compoundingChoices());
        plan.afterLump = named(QStringLiteral("after_lump"), plan.afterLump, ParseAfterLump,
                               QStringLiteral("shorten, recast"));
        plan.firstPayment = date(QStringLiteral("first_payment"));
        plan.advanceDate = date(QStringLiteral("advance_date"));
        events(plan.events);
    }

private:
    QString text(const QString& key) const {
        const QJsonValue v = object_.value(key);
        if (v.isUndefined() || v.isNull())
            return {};
        if (!v.isString())
            fieldFault(key, LoanFileTexts::tr("a text or null"));
        return v.toString();
    }

    // A decimal string within [low, high]; low itself only where lowAllowed.
    void decimal(const QString& key, double& member, double low, double high, bool lowAllowed,
                 const QString& what) {
        const QJsonValue v = object_.value(key);
        if (v.isUndefined())
            return;
        const std::optional<double> value =
            v.isString() ? ParseLoanDecimal(v.toString()) : std::nullopt;
        if (!value || *value > high || *value < low || (!lowAllowed && *value == low))
            fieldFault(key, what);
        member = *value;
        file_.texts[key] = v.toString();
    }

    void payment(std::optional<double>& member) {
        const QString key = QStringLiteral("payment");
        const QJsonValue v = object_.value(key);
        if (v.isUndefined() || v.isNull())
            return;
        const std::optional<double> value =
            v.isString() ? ParseLoanDecimal(v.toString()) : std::nullopt;
        if (!value || *value <= 0 || *value > MaxLoan)
            fieldFault(key, LoanFileTexts::tr("null or a decimal string above 0, such as "
                                              "\"786.70\""));
        member = *value;
        file_.texts[key] = v.toString();
    }

    void term(double& member) const {
        const QString key = QStringLiteral("term");
        const QJsonValue v = object_.value(key);
        if (v.isUndefined())
            return;
        const double months = v.isDouble() ? v.toDouble() : -1;
        if (months < 1 || months > MaxTerm || months != std::floor(months))
            fieldFault(key,
                       LoanFileTexts::tr("a whole number of months from 1 to 12000, such as 360"));
        member = months;
    }

    template <typename T, typename Parse>
    T named(const QString& key, T fallback, Parse parse, const QString& names) const {
        const QJsonValue v = object_.value(key);
        if (v.isUndefined())
            return fallback;
        if (v.isString()) {
            const QByteArray name = v.toString().toUtf8();
            if (const std::optional<T> found =
                    parse(std::string_view(name.constData(), name.size())))
                return *found;
        }
        //: %1 lists the names a key of the loan file may have.
        fieldFault(key, LoanFileTexts::tr("one of %1").arg(names));
    }

    std::optional<ScheduleDate> date(const QString& key) const {
        const QJsonValue v = object_.value(key);
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        if (v.isString()) {
            const QByteArray text = v.toString().toUtf8();
            if (const std::optional<ScheduleDate> d =
                    ParseIsoDate(std::string_view(text.constData(), text.size())))
                return d;
        }
        fieldFault(key, LoanFileTexts::tr("null or a date YYYY-MM-DD, such as \"2027-02-01\""));
    }

    void events(std::vector<LoanEvent>& member) {
        const QString key = QStringLiteral("events");
        const QJsonValue v = object_.value(key);
        if (v.isUndefined())
            return;
        if (!v.isArray())
            fieldFault(key, LoanFileTexts::tr("a list of event texts, such as "
                                              "[\"12:lump:10000\"]"));
        const QJsonArray list = v.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString at = QStringLiteral("events[%1]").arg(i);
            if (!list[i].isString())
                fieldFault(at, LoanFileTexts::tr("an event text, such as \"12:lump:10000\""));
            const QByteArray eventText = list[i].toString().toUtf8();
            EventTextResult result =
                ParseEventText(std::string_view(eventText.constData(), eventText.size()));
            if (!result.event)
                //: %1 is the place of an event in the loan file ("events[2]"), %2 what is
                //: wrong with it.
                throw LoanFileError(
                    Reason::Field,
                    LoanFileTexts::tr("\"%1\": %2").arg(at, QString::fromStdString(result.error)),
                    at);
            member.push_back(*result.event);
            file_.eventTexts << list[i].toString();
        }
    }

    const QJsonObject& object_;
    LoanFile& file_;
};

LoanFileError tooLarge() {
    return LoanFileError(Reason::TooLarge, LoanFileTexts::tr("The file is larger than 1 MiB, "
                                                             "the most a loan file may be."));
}

} // namespace

LoanFile ParseLoanFile(const QByteArray& bytes) {
    if (bytes.size() > MaxLoanFileSize)
        throw tooLarge();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // Qt's offset is past the character it could not take, except for a number and for
        // what follows the document, where it is that character's own.
        const bool atTheCharacter = error.error == QJsonParseError::GarbageAtEnd ||
                                    error.error == QJsonParseError::IllegalNumber;
        const qsizetype at =
            atTheCharacter ? error.offset : std::max<qsizetype>(error.offset - 1, 0);
        const auto [line, column] = placeOf(bytes, at);
        //: %1 and %2 are a line and column of the file, %3 what is wrong there.
        throw LoanFileError(Reason::Syntax,
                            LoanFileTexts::tr("Line %1, column %2: %3")
                                .arg(line)
                                .arg(column)
                                .arg(error.errorString()),
                            {}, line, column);
    }
    const QJsonObject object = document.object();
    if (!document.isObject() ||
        object.value(QStringLiteral("format")) != QJsonValue(QStringLiteral("tarnwick-loan")))
        throw LoanFileError(Reason::NotALoanFile,
                            LoanFileTexts::tr("This is no Tarnwick loan file: it has no "
                                              "\"format\": \"tarnwick-loan\"."),
                            QStringLiteral("format"));
    const QJsonValue version = object.value(QStringLiteral("version"));
    const double number = version.isDouble() ? version.toDouble() : 0;
    if (number < 1 || number != std::floor(number))
        fieldFault(QStringLiteral("version"),
                   LoanFileTexts::tr("a whole number from 1, such as 1"));
    if (number > LoanFileVersion)
        //: %1 is the file's format version, %2 the one this program reads.
        throw LoanFileError(Reason::Newer,
                            LoanFileTexts::tr("The file was made by a newer version of Tarnwick "
                                              "(loan file version %1; this version reads "
                                              "version %2).")
                                .arg(QString::number(number, 'g', 17))
                                .arg(LoanFileVersion),
                            QStringLiteral("version"));
    LoanFile file;
    file.plan = LoanPlan{
        .loan = DefaultInputs.loan, .rate = DefaultInputs.rate, .term = DefaultInputs.term};
    Reader(object, file).read();
    return file;
}

LoanFile ReadLoanFile(const QString& path) {
    // Looked at before it is opened: a named pipe would block the open, a device never end.
    const QFileInfo info(path);
    if (!info.exists())
        throw LoanFileError(Reason::Unreadable, LoanFileTexts::tr("The file does not exist."));
    if (!info.isFile())
        throw LoanFileError(Reason::Unreadable, LoanFileTexts::tr("This is no file but a "
                                                                  "folder or a device."));
    if (info.size() > MaxLoanFileSize)
        throw tooLarge();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw LoanFileError(Reason::Unreadable, in.errorString());
    // One byte more than the limit tells a file that grew since it was looked at, which
    // ParseLoanFile refuses.
    const QByteArray bytes = in.read(MaxLoanFileSize + 1);
    if (in.error() != QFileDevice::NoError)
        throw LoanFileError(Reason::Unreadable, in.errorString());
    return ParseLoanFile(bytes);
}

} // namespace tarnwick
