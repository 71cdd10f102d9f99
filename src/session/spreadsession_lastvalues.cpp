// SPDX-License-Identifier: GPL-3.0-or-later
// The session's last values in the settings file.

#include "session/spreadsession.h"

#include "calc/compounding.h"
#include "settings/inifile.h"

namespace tarnwick {
namespace {

const QString Section = QStringLiteral("LastValues");

struct Key {
    const char* name;
    Variable variable;
};
const Key Keys[4] = {{"Loan", Variable::Loan},
                     {"Interest", Variable::Rate},
                     {"Term", Variable::Term},
                     {"Payment", Variable::Payment}};

const QString CompoundingKey = QStringLiteral("Compounding");
// What a missing key reads as where that must be told from any value: no line holds a line
// break.
const QString Missing = QStringLiteral("\n");

// The text a missing key reads as: the default value with a point, "100000", "8.75" ...
QString defaultText(Variable v) {
    return QString::fromStdString(
        FormatGeneral(InputValue(DefaultInputs, v), 15, RegionalSettings::UnitedStates()));
}

} // namespace

void SpreadSession::load(const IniFile& file) {
    inputs_ = SpreadInputs{};
    compounding_ = Compounding::Payment;
    for (const Key& key : Keys) {
        const QString text =
            file.readString(Section, QString::fromLatin1(key.name), defaultText(key.variable));
        InputValue(inputs_, key.variable) = ParseStoredFloat(text.toStdString(), regional_);
    }
    // A name that this version does not know (a later one's, or a typing slip) is not worth a
    // report at start: the loan is then compounded at each payment, as before the key was.
    const QString name = file.readString(Section, CompoundingKey, QString());
    compounding_ = ParseCompounding(name.toStdString()).value_or(Compounding::Payment);
}

void SpreadSession::save(IniFile& file) const {
    for (const Key& key : Keys)
        file.writeString(Section, QString::fromLatin1(key.name),
                         QString::fromStdString(
                             FormatGeneral(InputValue(inputs_, key.variable), 15, regional_)));
    // A missing key already reads as Payment.
    if (compounding_ == Compounding::Payment &&
        file.readString(Section, CompoundingKey, Missing) == Missing)
        return;
    file.writeString(Section, CompoundingKey,
                     QString::fromStdString(std::string(CompoundingName(compounding_))));
}

} // namespace tarnwick
