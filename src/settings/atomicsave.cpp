// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/atomicsave.h"

#include <QSaveFile>

namespace tarnwick {

QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
    // QSaveFile (Qt 6.4) lets commit() succeed after the flush failed, which would put a
    // truncated file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A short write sets no error; the write of the rest then fails with the reason (a full
    // disk, a file too large).
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        done += n;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tarnwick
