// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/recentloans.h"

#include "settings/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace tarnwick {

namespace {

const QString Section = QStringLiteral("RecentLoans");

QString keyOf(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}

QString cleanPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList ReadRecentLoans(const IniFile& file) {
    QStringList loans;
    for (int i = 0; i < MaxRecentLoans; ++i) {
        const QString path = file.readString(Section, keyOf(i), QString());
        if (!path.isEmpty() && !loans.contains(path))
            loans << path;
    }
    return loans;
}

void WriteRecentLoans(IniFile& file, const QStringList& loans) {
    // Only the keys that change are written, so an unchanged list leaves the file alone.
    for (int i = 0; i < MaxRecentLoans; ++i) {
        const QString value = loans.value(i);
        if (file.readString(Section, keyOf(i), QString()) != value)
            file.writeString(Section, keyOf(i), value);
    }
}

QStringList WithRecentLoan(QStringList loans, const QString& path) {
    const QString clean = cleanPath(path);
    loans.removeAll(clean);
    loans.prepend(clean);
    while (loans.size() > MaxRecentLoans)
        loans.removeLast();
    return loans;
}

QStringList WithoutRecentLoan(QStringList loans, const QString& path) {
    loans.removeAll(path);
    loans.removeAll(cleanPath(path));
    return loans;
}

} // namespace tarnwick
