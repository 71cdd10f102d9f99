// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/savefile.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace tarnwick {

// Writes a file and tells the user when that fails, and separately prepares the dialog that asks
// for a target; neither function calls the other, so the caller carries the chosen path across.
bool saveUserFile(QWidget* parent, const QString& title, const QString& failureText,
                  const QString& path, const QByteArray& bytes) {
    const QString reason = writeFileAtomically(path, bytes);
    if (reason.isEmpty())
        return true;
    // Passing both values to one arg() call fills them in a single pass, so a "%2" inside the path
    // is not replaced by the reason.
    QMessageBox::warning(parent, title, failureText.arg(QDir::toNativeSeparators(path), reason));
    return false;
}

QFileDialog* newSaveDialog(QWidget* parent, const QString& title, const QString& filter,
                           const QString& suffix, const QString& fileName) {
    auto* dialog = new QFileDialog(
        parent, title, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(fileName);
    return dialog;
}

} // namespace tarnwick
