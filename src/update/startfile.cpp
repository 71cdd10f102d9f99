// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a verified update: a program is made executable for its owner and started with its
// arguments, never through a shell; any other file goes to the desktop's default opener.

#include "update/updateservice.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tarnwick::update {

namespace {

// An ELF binary or a script with a "#!" line.
bool isProgram(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("\x7f"
                           "ELF") ||
           head.startsWith("#!");
}

} // namespace

Outcome UpdateService::startFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (isProgram(absolute)) {
        QFile file(absolute);
        if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser))
            return fail(Failure::StartFailed, file.errorString());
        const QStringList arguments = QProcess::splitCommand(info_.runParams);
        if (!QProcess::startDetached(absolute, arguments))
            return fail(Failure::StartFailed,
                        tr("The update could not be started: %1").arg(absolute));
        return {};
    }
    if (!opener_ || !opener_(QUrl::fromLocalFile(absolute)))
        return fail(Failure::StartFailed,
                    tr("No program opens %1.").arg(QFileInfo(absolute).fileName()));
    return {};
}

} // namespace tarnwick::update
