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
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tarnwick
