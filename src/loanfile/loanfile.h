// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A loan file (.tarnwick, application/x-tarnwick-loan): one loan's inputs, everything its
// schedule is built from (a LoanPlan), with a name and notes, as a UTF-8 JSON object:
//
//   {"format": "tarnwick-loan", "version": 1, "name": "Our house", "notes": "",
//    "loan": "100000.00", "rate": "8.75", "term": 360, "payment": null,
//    "frequency": "monthly", "compounding": "payment", "first_payment": "2027-02-01",
//    "extra": "0.00", "points": "0", "fees": "0.00", "financed_fees": "0.00",
//    "advance_date": null, "after_lump": "shorten", "events": ["12:lump:10000"]}
//
// Amounts and rates are decimal strings ("100000.00", "8.75": digits with an optional '.',
// whatever the locale), so that a file keeps a value as it was typed; the term is a whole
// number of months; dates are YYYY-MM-DD or null; frequencies, compoundings and the events are
// named and spelled as tarnwick-spread's options take them (calc/schedule.h,
// calc/compounding.h, calc/loan_event.h). "payment" is a given monthly payment, or null for the
// payment worked out from the loan. Only "format" and "version" must be there; a key left out
// takes its default: 100000 at 8.75 % over 360 months, monthly, compounded at each payment,
// nothing else. docs/loan.schema.json is the same format as a JSON Schema.
//
// Reading is strict and says where: a syntax error by line and column, a field by its key and
// what it must be. A key this version does not know is kept and written back as it was. A
// file over MaxLoanFileSize is refused before a byte of it is read.

#include "calc/loan_plan.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>

namespace tarnwick {

inline constexpr int LoanFileVersion = 1;
inline constexpr qint64 MaxLoanFileSize = 1024 * 1024;

struct LoanFile {
    QString name;  // empty: none
    QString notes; // empty: none
    LoanPlan plan{.loan = 100000, .rate = 8.75, .term = 360};
    // The decimal texts a file gave, by key ("loan", "rate", "extra", "payment", "points",
    // "fees", "financed_fees"), and the events' texts in their order. Each is written back as
    // it stands while it still reads as the plan's value; a value changed since is written in
    // its shortest form.
    std::map<QString, QString> texts;
    QStringList eventTexts;
    // The keys of the file that this version does not know, written back unchanged.
    QJsonObject otherKeys;
    bool operator==(const LoanFile&) const = default;
};

// Why a loan file cannot be read. what() is the English sentence; message() the same in the
// user's language, without the file's name.
class LoanFileError : public std::runtime_error {
public:
    enum class Reason {
        Unreadable,   // the file system's reason (no such file, permission, a folder)
        TooLarge,     // over MaxLoanFileSize
        Syntax,       // not JSON: line and column
        NotALoanFile, // no object, or no "format": "tarnwick-loan"
        Newer,        // a version after LoanFileVersion
        Field         // a key's value: field()
    };
    LoanFileError(Reason reason, QString message, QString field = {}, int line = 0, int column = 0);
    Reason reason() const { return reason_; }
    const QString& message() const { return message_; }
    // The key at fault ("rate", "events[2]"), for Reason::Field and Reason::Newer ("version").
    const QString& field() const { return field_; }
    // 1-based, for Reason::Syntax; 0 otherwise.
    int line() const { return line_; }
    int column() const { return column_; }

private:
    Reason reason_;
    QString message_, field_;
    int line_ = 0, column_ = 0;
};

// The loan of a file's bytes; throws LoanFileError.
LoanFile ParseLoanFile(const QByteArray& bytes);
// The loan of the file at path: refused unread when it is no regular file or is over
// MaxLoanFileSize; throws LoanFileError.
LoanFile ReadLoanFile(const QString& path);

// The file's bytes: "format" and "version" first (the MIME magic looks for them near the
// start), the known keys in the order above, then the other keys; UTF-8, indented, a final
// newline.
QByteArray LoanFileBytes(const LoanFile& file);
// Writes the file atomically (settings/atomicsave.h): an empty string when it is written, else
// the file system's reason, and an old file at path stays whole.
QString WriteLoanFile(const QString& path, const LoanFile& file);

// A decimal string of a file: digits with an optional '.' and digits ("100000.00", ".5", "7."),
// no sign, no exponent; nothing for any other text.
std::optional<double> ParseLoanDecimal(const QString& text);
// The shortest plain decimal that reads back as value (100000, 8.75, 0.000000000000000001).
QString LoanDecimalText(double value);

} // namespace tarnwick
