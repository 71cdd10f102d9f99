// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version page and the comparisons made on what it says. Pure functions: the same text
// gives the same answer, and nothing is kept between calls.
//
// A version page is an ordinary HTML page whose head carries one META line per item:
//
//     <META HTTP-EQUIV="version" CONTENT="1.6.09">
//     <META HTTP-EQUIV="url" CONTENT="https://www.pellandor.example/Tarnwk/tarnwk-1.6.09.run">
//     <META HTTP-EQUIV="date" CONTENT="May 14, 1999">

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace tarnwick::update {

// What a version page says. Every field is empty when the page has no line for it.
struct VersionInfo {
    QString version;     // "version": the newest version, "1.6.09"
    QString downloadUrl; // "url": the update file
    QString readMe;      // "readme": a plain-text ReadMe, shown on request before the download
    QString runParams;   // "runparams": the arguments the update file is started with
    QString dateText;    // "date": the release date as written, "April 2, 1999"
    QString name;        // "name", "author", "email": kept, not used by the update center
    QString author;
    QString email;
    QString redirect; // "redirect": another version page to read in place of this one

    bool operator==(const VersionInfo&) const = default;
};

// Reads the page line by line (a line ends at CR, LF or CR LF). A line counts when it holds
// "META HTTP-EQUIV" in any letter case; the name follows after `="` up to the next quote and
// must match a tag exactly ("version", not "Version"); the value follows the first `CONTENT="`
// (capitals only) up to the next quote. A later line of the same name wins.
VersionInfo parseVersionPage(QStringView page);

// True when the server's version is newer than ours. Both are compared one dotted part at a
// time as whole numbers of any length (leading zeros do not count, so "1.6.99999999999" is
// newer), as far as our own version has parts; a part that is not a number counts as 0. With ours
// "1.6.08": "1.6.09", "1.7", "1.10" and "2.0.00" are newer; "1.6.8", "1.6.08.5", "1.6" (its 6 meets
// our 08) and "V1.7" are not.
bool isNewerVersion(QStringView ours, QStringView server);

// "April 2, 1999" -> 1999-04-02. The first three letters name the month in any case, the two
// characters before the first comma are the day (" 2" or "02" or "12"), the last four the
// year. Anything else gives no date.
std::optional<QDate> parseReleaseDate(QStringView text);

// The part of a download address after its last "/": the proposed file name.
QString downloadFileName(const QString& downloadUrl);

// The save dialog's filters, in order: 1 program, 2 zipped file, 3 all files.
enum class SaveFilter { Application = 1, Zipped = 2, AllFiles = 3 };

// The chosen name completed: a folder (ending in "/") gets the download file name; a name
// without an extension gets ".EXE" with the program filter and ".ZIP" with the zipped one.
QString completeSaveName(const QString& chosen, SaveFilter filter, const QString& downloadName);

} // namespace tarnwick::update
