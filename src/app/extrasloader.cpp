// SPDX-License-Identifier: GPL-3.0-or-later
// Loading of the tarnwick-extras module: the first folder whose module loads and provides the
// Extras interface wins.

#include "app/extrasloader.h"

#include "services/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace tarnwick {

QString ExtrasFileName() {
    return QStringLiteral("libtarnwick-extras.so");
}

QStringList ExtrasSearchFolders(const QString& programFolder) {
    const QDir program(programFolder);
    QStringList folders{program.absolutePath(), QDir::cleanPath(program.absoluteFilePath(
                                                    QString::fromUtf8(TARNWICK_BIN_TO_PLUGINS)))};
    const QString extra = qEnvironmentVariable("TARNWICK_PLUGIN_PATH");
    if (!extra.isEmpty())
        folders << QDir(extra).absolutePath();
    folders.removeDuplicates();
    return folders;
}

Extras& LoadExtras() {
    // Never unloaded: the windows it made live as long as the program.
    static QPluginLoader* loaded = nullptr;
    if (loaded)
        return *qobject_cast<Extras*>(loaded->instance());

    const QStringList folders = ExtrasSearchFolders(QCoreApplication::applicationDirPath());
    QStringList reasons;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(ExtrasFileName());
        if (!QFileInfo::exists(path))
            continue;
        auto loader = std::make_unique<QPluginLoader>(path);
        QObject* instance = loader->instance();
        if (Extras* extras = qobject_cast<Extras*>(instance)) {
            loaded = loader.release();
            return *extras;
        }
        // Another Qt plugin loads well and has no Extras interface; the loader's own error
        // string then reads only "Unknown error".
        if (instance)
            reasons << QCoreApplication::translate("tarnwick::Extras",
                                                   "%1 is not Tarnwick's module.")
                           .arg(path);
        else
            reasons << loader->errorString();
    }
    QString message =
        QCoreApplication::translate("tarnwick::Extras",
                                    "A part of Tarnwick, %1, could not be loaded. It was looked "
                                    "for in:\n%2")
            .arg(ExtrasFileName(), folders.join(QLatin1Char('\n')));
    if (!reasons.isEmpty())
        message += QStringLiteral("\n\n") + reasons.join(QLatin1Char('\n'));
    throw ExtrasUnavailable(message.toStdString());
}

} // namespace tarnwick
