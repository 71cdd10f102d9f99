// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file whole so that a failure never leaves half of it. The bytes go into a
// temporary file beside the target, which is renamed over the target only when every byte is on
// the disk; an old file at the path comes through whole when anything fails.

#include <QByteArray>
#include <QString>

namespace tarnwick {

// Writes bytes to path in one piece (QSaveFile). Returns an empty string when the file is
// written, else the reason the file system gave ("Permission denied", "File too large").
QString writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace tarnwick
