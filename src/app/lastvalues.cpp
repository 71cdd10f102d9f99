#include "app/lastvalues.h"

#include "calc/errors.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarnwick {
namespace {

const QString Section = QStringLiteral("LastValues");

struct Key {
    const char* name;
    const char* defaultText;
    double SpreadInputs::*field;
};
const Key Keys[4] = {{"Loan", "100000", &SpreadInputs::Loan},
                     {"Interest", "8.75", &SpreadInputs::Interest},
                     {"Term", "360", &SpreadInputs::Term},
                     {"Payment", "786.7", &SpreadInputs::Payment}};

} // namespace

QString LocateSettingsFile(const QString& appPath) {
    const QDir programDir(appPath);
    // A settings file of any letter case beside the program is the portable one.
    const QStringList existing =
        programDir.entryList({QString::fromLatin1(SettingsFileName)}, QDir::Files);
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
        const QString text = file.readString(Section, QString::fromLatin1(key.name),
                                             QString::fromLatin1(key.defaultText));
        inputs.*key.field = ParseFloat(text.toStdString(), rs, /*acceptPoint=*/true);
    }
}

void WriteLastValues(const QString& path, const RegionalSettings& rs, const SpreadInputs& inputs) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    IniFile file(path);
    for (const Key& key : Keys)
        file.writeString(Section, QString::fromLatin1(key.name),
                         QString::fromStdString(FormatGeneral(inputs.*key.field, 15, rs)));
}

} // namespace tarnwick
