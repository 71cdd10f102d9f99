// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lastvalues.h"

#include "calc/errors.h"
#include "settings/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarnwick {
namespace {

// Reader and writer share this one name, so the values one run saves are found by the next;
// changing it would make every saved value read as its default.
const QString Section = QStringLiteral("LastValues");

struct Key {
    const char* name;
    Variable variable;
};
// ReadLastValues walks this order and stops at the first text that is not a number, so the order
// decides which fields are already set by then. The key Interest holds Variable::Rate.
const Key Keys[4] = {{"Loan", Variable::Loan},
                     {"Interest", Variable::Rate},
                     {"Term", Variable::Term},
                     {"Payment", Variable::Payment}};

// The text a missing key reads as: the default value with a point, "100000", "8.75" ...
QString defaultText(Variable v) {
    // Always formatted with a point, whatever the user's region; ReadLastValues can parse it under
    // a comma region because it passes acceptPoint.
    return QString::fromStdString(
        FormatGeneral(InputValue(DefaultInputs, v), 15, RegionalSettings::UnitedStates()));
}

} // namespace

QString LocateSettingsFile(const QString& appPath) {
    const QDir programDir(appPath);
    // A settings file of any letter case beside the program is the portable one.
    const QStringList existing =
        programDir.entryList({QString::fromLatin1(SettingsFileName)}, QDir::Files);
    // This comes before the writability test, so a file beside the program wins even in a
    // read-only folder. Its spelling on disk is returned, so later writes go to the same file.
    if (!existing.isEmpty())
        return programDir.filePath(existing.first());
    if (QFileInfo(programDir.absolutePath()).isWritable())
        return programDir.filePath(QString::fromLatin1(SettingsFileName));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("tarnwick/") +
                                 QString::fromLatin1(SettingsFileName));
}

void ReadLastValues(const QString& path, const RegionalSettings& rs, SpreadInputs& inputs) {
    const IniFile file(path);
    for (const Key& key : Keys) {
        const QString text =
            file.readString(Section, QString::fromLatin1(key.name), defaultText(key.variable));
        InputValue(inputs, key.variable) = ParseFloat(text.toStdString(), rs, /*acceptPoint=*/true);
    }
}

void WriteLastValues(const QString& path, const RegionalSettings& rs, const SpreadInputs& inputs) {
    // On the first save the user's configuration folder may not exist yet; mkpath creates all
    // missing parents and accepts a folder that is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    IniFile file(path);
    for (const Key& key : Keys)
        file.writeString(
            Section, QString::fromLatin1(key.name),
            QString::fromStdString(FormatGeneral(InputValue(inputs, key.variable), 15, rs)));
}

} // namespace tarnwick
