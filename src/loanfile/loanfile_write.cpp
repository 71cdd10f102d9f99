// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a loan file: the keys in a fixed order, each value as the file gave it while it
// still holds.
#include "calc/compounding.h"
#include "calc/schedule.h"
#include "loanfile/loanfile.h"
#include "settings/atomicsave.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tarnwick {

namespace {

// A JSON value as one line of JSON text (strings quoted and escaped).
QByteArray json(const QJsonValue& value) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray json(const QString& text) {
    return json(QJsonValue(text));
}

QByteArray optionalText(const QString& text) {
    return text.isEmpty() ? QByteArrayLiteral("null") : json(text);
}

QByteArray optionalDate(const std::optional<ScheduleDate>& date) {
    return date ? json(QString::fromStdString(IsoDateText(*date))) : QByteArrayLiteral("null");
}

class Writer {
public:
    explicit Writer(const LoanFile& file) : file_(file) {}

    QByteArray bytes() {
        const LoanPlan& plan = file_.plan;
        out_ = "{\n";
        key("format", json(QStringLiteral("tarnwick-loan")));
        key("version", QByteArray::number(LoanFileVersion));
        key("name", optionalText(file_.name));
        key("notes", optionalText(file_.notes));
        key("loan", decimal(QStringLiteral("loan"), plan.loan));
        key("rate", decimal(QStringLiteral("rate"), plan.rate));
        key("term", plan.term == static_cast<double>(static_cast<qint64>(plan.term))
                        ? QByteArray::number(static_cast<qint64>(plan.term))
                        : json(QJsonValue(plan.term)));
        key("payment", plan.payment ? decimal(QStringLiteral("payment"), *plan.payment)
                                    : QByteArrayLiteral("null"));
        key("frequency", json(QString::fromLatin1(FrequencyName(plan.frequency))));
        key("compounding", json(QString::fromLatin1(CompoundingName(plan.compounding))));
        key("first_payment", optionalDate(plan.firstPayment));
        key("extra", decimal(QStringLiteral("extra"), plan.extra));
        key("points", decimal(QStringLiteral("points"), plan.points));
        key("fees", decimal(QStringLiteral("fees"), plan.fees));
        key("financed_fees", decimal(QStringLiteral("financed_fees"), plan.financedFees));
        key("advance_date", optionalDate(plan.advanceDate));
        key("after_lump", json(QString::fromLatin1(AfterLumpName(plan.afterLump))));
        key("events", events());
        for (auto it = file_.otherKeys.begin(); it != file_.otherKeys.end(); ++it)
            key(json(it.key()), json(it.value()));
        out_ += "\n}\n";
        return out_;
    }

private:
    void key(const char* name, const QByteArray& value) {
        key(QByteArray("\"") + name + '"', value);
    }

    void key(const QByteArray& quotedName, const QByteArray& value) {
        if (out_.size() > 2)
            out_ += ",\n";
        out_ += "    " + quotedName + ": " + value;
    }

    // The file's own text while it reads as the value, else the shortest decimal.
    QByteArray decimal(const QString& name, double value) const {
        const auto kept = file_.texts.find(name);
        if (kept != file_.texts.end() && ParseLoanDecimal(kept->second) == value)
            return json(kept->second);
        return json(LoanDecimalText(value));
    }

    QByteArray events() const {
        const std::vector<LoanEvent>& list = file_.plan.events;
        if (list.empty())
            return "[]";
        QByteArray text = "[";
        for (std::size_t i = 0; i < list.size(); ++i) {
            QString eventText = QString::fromStdString(EventText(list[i]));
            if (i < static_cast<std::size_t>(file_.eventTexts.size())) {
                const QString& kept = file_.eventTexts[static_cast<qsizetype>(i)];
                const QByteArray keptBytes = kept.toUtf8();
                const EventTextResult read =
                    ParseEventText(std::string_view(keptBytes.constData(), keptBytes.size()));
                if (read.event && *read.event == list[i])
                    eventText = kept;
            }
            text += (i ? ",\n        " : "\n        ") + json(eventText);
        }
        return text + "\n    ]";
    }

    const LoanFile& file_;
    QByteArray out_;
};

} // namespace

QByteArray LoanFileBytes(const LoanFile& file) {
    return Writer(file).bytes();
}

QString WriteLoanFile(const QString& path, const LoanFile& file) {
    return writeFileAtomically(path, LoanFileBytes(file));
}

} // namespace tarnwick
