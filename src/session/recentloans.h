// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loan files opened or saved last, newest first, as the main window's File > Recent Loans
// lists them. They are kept in the settings file in a section of their own, [RecentLoans],
// keys File1 to File8, beside the last values; nothing else in the file changes.

#include <QString>
#include <QStringList>

namespace tarnwick {

class IniFile;

inline constexpr int MaxRecentLoans = 8;

// The list in the file: its non-empty File1..File8 in order, each once.
QStringList ReadRecentLoans(const IniFile& file);
// Writes the list (at most MaxRecentLoans) to File1..File8, the keys after it emptied. Throws
// FileWriteError.
void WriteRecentLoans(IniFile& file, const QStringList& loans);
// The list with path first, once (as an absolute, clean path), at most MaxRecentLoans long:
//   WithRecentLoan({"/a", "/b"}, "/b") == {"/b", "/a"}
QStringList WithRecentLoan(QStringList loans, const QString& path);
// The list without path.
QStringList WithoutRecentLoan(QStringList loans, const QString& path);

} // namespace tarnwick
