// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/versionpage.h"

#include <array>

namespace tarnwick::update {

namespace {

// Ties a name on the page to the VersionInfo field that receives its value, so readLine needs no
// branch for each item.
struct Tag {
    QLatin1StringView name;
    QString VersionInfo::*field;
};

// The size must equal the number of rows. A spare entry would have an empty name and a null member
// pointer, and a line with an empty HTTP-EQUIV name would match it.
const std::array<Tag, 9> kTags{{
    {QLatin1StringView("version"), &VersionInfo::version},
    {QLatin1StringView("url"), &VersionInfo::downloadUrl},
    {QLatin1StringView("readme"), &VersionInfo::readMe},
    {QLatin1StringView("runparams"), &VersionInfo::runParams},
    {QLatin1StringView("date"), &VersionInfo::dateText},
    {QLatin1StringView("name"), &VersionInfo::name},
    {QLatin1StringView("author"), &VersionInfo::author},
    {QLatin1StringView("email"), &VersionInfo::email},
    {QLatin1StringView("redirect"), &VersionInfo::redirect},
}};

// Takes at most one item from a line and writes to info only once the whole value is found, so a
// broken line leaves an earlier value in place.
void readLine(QStringView line, VersionInfo& info) {
    static const QLatin1StringView keyword("META HTTP-EQUIV");
    // The value starts after the opening quote; a line whose CONTENT= is not followed by one
    // has no value.
    static const QLatin1StringView content("CONTENT=\"");
    const qsizetype at = line.indexOf(keyword, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    // Two characters after the keyword, the `="` before the name, are skipped unseen.
    const qsizetype nameStart = at + keyword.size() + 2;
    // In `<META HTTP-EQUIV="version" CONTENT="1.6.09">` the keyword is at 1 and 15 characters
    // long, so the name starts at 18 and its closing quote is at 25.
    const qsizetype nameEnd = line.indexOf(QLatin1Char('"'), nameStart);
    if (nameStart > line.size() || nameEnd < 0)
        return;
    const QStringView name = line.mid(nameStart, nameEnd - nameStart);
    for (const Tag& tag : kTags) {
        if (name != tag.name)
            continue;
        // Searched from the start of the line, not from the end of the name. In the example above
        // it is at 27, and the value runs from 36 up to the quote at 42.
        const qsizetype contentAt = line.indexOf(content);
        if (contentAt < 0)
            return;
        const qsizetype valueStart = contentAt + content.size();
        const qsizetype valueEnd = line.indexOf(QLatin1Char('"'), valueStart);
        if (valueStart > line.size() || valueEnd < 0)
            return;
        // An empty CONTENT="" also overwrites, which makes the field look as if the page had no
        // such line. The text is copied because the line is only a view into the page.
        info.*tag.field = line.mid(valueStart, valueEnd - valueStart).toString();
        return;
    }
}

// A version part as a whole number of any length: its sign and its digits without leading
// zeros. A part that is not a whole number (surrounding blanks and a sign allowed) is 0.
struct PartValue {
    bool negative = false;
    // A view into the version text passed in, so it must not outlive that text.
    QStringView digits; // no leading zeros; empty for 0
};

// " -007" gives negative with "7", while "6b" and "V1" give 0.
PartValue partValue(QStringView part) {
    part = part.trimmed();
    bool negative = false;
    if (!part.isEmpty() && (part.front() == u'+' || part.front() == u'-')) {
        negative = part.front() == u'-';
        part = part.mid(1);
    }
    if (part.isEmpty())
        return {};
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return {};
    }
    while (!part.isEmpty() && part.front() == u'0')
        part = part.mid(1);
    // A zero is never negative, so "-0" and "0" compare as equal.
    return {negative && !part.isEmpty(), part};
}

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const PartValue& a, const PartValue& b) {
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    // Without leading zeros the longer number is the larger, and at equal length the order of the
    // characters is the order of the numbers. "10" is above "9" by length alone, and no conversion
    // can overflow.
    int magnitude = 0;
    if (a.digits.size() != b.digits.size())
        magnitude = a.digits.size() < b.digits.size() ? -1 : 1;
    else
        magnitude = a.digits.compare(b.digits) < 0 ? -1 : a.digits == b.digits ? 0 : 1;
    // Between two negative numbers the larger magnitude is the lower value: -3 is below -2.
    return a.negative ? -magnitude : magnitude;
}

} // namespace

VersionInfo parseVersionPage(QStringView page) {
    VersionInfo info;
    qsizetype start = 0;
    // A page that ends in a line break, or is empty, gives one last empty line, which readLine
    // ignores. Since start moves past end each time, the loop ends.
    while (start <= page.size()) {
        qsizetype end = start;
        while (end < page.size() && page[end] != QLatin1Char('\r') &&
               page[end] != QLatin1Char('\n'))
            ++end;
        readLine(page.mid(start, end - start), info);
        if (end < page.size() && page[end] == QLatin1Char('\r') && end + 1 < page.size() &&
            page[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return info;
}

// The first part that differs decides. For "1.6.08" against "1.7" the 1s are equal, then 6 is
// below 7 and the answer is true. Each round removes one part of ours, so the loop ends.
bool isNewerVersion(QStringView ours, QStringView server) {
    for (;;) {
        const qsizetype dotOurs = ours.indexOf(QLatin1Char('.'));
        const qsizetype dotServer = server.indexOf(QLatin1Char('.'));
        const int order = compare(partValue(dotOurs < 0 ? ours : ours.left(dotOurs)),
                                  partValue(dotServer < 0 ? server : server.left(dotServer)));
        if (order != 0)
            return order < 0;
        // Our version decides how many parts are compared; a server version that has run out
        // of dots keeps offering its last part.
        if (dotOurs < 0)
            return false;
        ours = ours.mid(dotOurs + 1);
        if (dotServer >= 0)
            server = server.mid(dotServer + 1);
    }
}

std::optional<QDate> parseReleaseDate(QStringView text) {
    static const QLatin1StringView months("JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC");
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // The day needs two characters before the comma, and the year needs four in the text.
    if (text.size() < 4 || comma < 2)
        return std::nullopt;
    // "May 14, 1999" finds MAY at 12, and 12 / 3 + 1 makes month 5. A match across two names, such
    // as "ANF" at 1, is refused by the remainder. Letters after the third are not checked, so
    // "Apr" and "April" are the same.
    const qsizetype month = months.indexOf(text.left(3).toString().toUpper());
    if (month < 0 || month % 3 != 0)
        return std::nullopt;
    QStringView dayText = text.mid(comma - 2, 2);
    if (dayText.front() == QLatin1Char(' '))
        dayText = dayText.mid(1);
    const QStringView yearText = text.right(4);
    for (QStringView digits : {dayText, yearText}) {
        for (QChar c : digits) {
            // isDigit also accepts digits of other scripts; the second test leaves only 0 to 9.
            if (!c.isDigit() || c.unicode() > '9')
                return std::nullopt;
        }
    }
    const QDate date(yearText.toInt(), int(month / 3) + 1, dayText.toInt());
    // Catches well-formed dates that do not exist, such as February 30.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString downloadFileName(const QString& downloadUrl) {
    // Without a slash lastIndexOf gives -1, so the copy starts at 0 and the whole text is the
    // name. An address ending in a slash gives an empty name.
    return downloadUrl.mid(downloadUrl.lastIndexOf(QLatin1Char('/')) + 1);
}

QString completeSaveName(const QString& chosen, SaveFilter filter, const QString& downloadName) {
    if (chosen.endsWith(QLatin1Char('/')))
        return chosen + downloadName;
    // Only the last path component is searched for a dot, so a folder such as "my.files/" does not
    // pass for an extension.
    const QString fileName = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
    if (fileName.contains(QLatin1Char('.')))
        return chosen;
    switch (filter) {
    case SaveFilter::Application:
        return chosen + QStringLiteral(".EXE");
    case SaveFilter::Zipped:
        return chosen + QStringLiteral(".ZIP");
    case SaveFilter::AllFiles:
        break;
    }
    return chosen;
}

} // namespace tarnwick::update
