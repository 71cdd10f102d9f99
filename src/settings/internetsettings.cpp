// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/internetsettings.h"

#include "settings/inifile.h"

#include <cstdio>

namespace tarnwick {

namespace {

// Builds the web addresses, mailboxes and update key in two layers: read() starts from defaults(),
// then looks up single keys through IniFile and replaces a field only when its check accepts the
// text. A rejected value goes to warnIgnored and the default stays. The page methods derive their
// addresses from homePage when called, so an overridden home page moves them too, while
// versionPage is a field of its own and does not follow.
constexpr auto kSection = "Internet";
// The update signing key until the maker publishes one of its own.
constexpr auto kDefaultPublicKey = "RWQ0HQuLnh6CASxrEibEBJmbtK6p8fGwXgNb8e++WAcduZp0RXgZwig1";

void warnIgnored(const QString& key, const QString& value, const char* expected) {
    // Cut to 200 characters, since a value from the file can be as long as
    // IniFile::kMaxValueLength.
    std::fprintf(stderr, "tarnwick: ignoring [Internet] %s=%s: not %s; using the default\n",
                 qUtf8Printable(key), qUtf8Printable(value.left(200)), expected);
}

// path must begin with a slash. One trailing slash of the home path is dropped first, so "/" gives
// "/freeware.htm" and "/sub/" gives "/sub/freeware.htm". A query or fragment in home is carried
// over.
QUrl pageUnder(const QUrl& home, const QString& path) {
    QUrl url = home;
    QString base = url.path();
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

} // namespace

QUrl InternetSettings::applicationPage() const {
    return pageUnder(homePage, QStringLiteral("/Tarnwk/Tarnwk.htm"));
}
QUrl InternetSettings::freewarePage() const {
    return pageUnder(homePage, QStringLiteral("/freeware.htm"));
}
QUrl InternetSettings::suggestionPage() const {
    return pageUnder(homePage, QStringLiteral("/suggest.htm"));
}

InternetSettings InternetSettings::defaults() {
    InternetSettings s;
    s.homePage = QUrl(QStringLiteral("https://www.pellandor.example/"));
    s.versionPage = QUrl(QStringLiteral("https://www.pellandor.example/Tarnwk/Tarnwk.htm"));
    s.supportMail = QStringLiteral("support@pellandor.example");
    s.suggestionMail = QStringLiteral("suggestions@pellandor.example");
    // The id goes before the key, the reverse of their order in the struct. Both are QByteArray,
    // so a swap would still compile.
    parseMinisignPublicKey(kDefaultPublicKey, &s.updateKeyId, &s.updatePublicKey);
    return s;
}

InternetSettings InternetSettings::read(const QString& iniPath) {
    InternetSettings s = defaults();
    const IniFile ini(iniPath);
    // Stands for an absent key. An empty default would not do: "HomePage=" also reads as empty,
    // and that has to reach the check and be reported. trimmed() leaves this character alone, as
    // it is not white space.
    const QString none = QStringLiteral("\x01");
    auto value = [&](const char* key) { return ini.readString(kSection, key, none).trimmed(); };

    auto page = [&](const char* key, QUrl& target) {
        const QString text = value(key);
        if (text == none)
            return;
        // StrictMode makes a malformed address invalid instead of repairing it, so isWebAddress
        // turns it down.
        const QUrl url(text, QUrl::StrictMode);
        if (isWebAddress(url))
            target = url;
        else
            warnIgnored(key, text, "an http or https address");
    };
    auto mailbox = [&](const char* key, QString& target) {
        const QString text = value(key);
        if (text == none)
            return;
        if (isMailbox(text))
            target = text;
        else
            warnIgnored(key, text, "a mailbox such as name@example.org");
    };
    page("HomePage", s.homePage);
    page("VersionPage", s.versionPage);
    mailbox("SupportMail", s.supportMail);
    mailbox("SuggestionMail", s.suggestionMail);
    const QString key = value("UpdatePublicKey");
    // A failed parse writes neither output, so the default id and key stay together as a pair.
    if (key != none && !parseMinisignPublicKey(key.toLatin1(), &s.updateKeyId, &s.updatePublicKey))
        warnIgnored(QStringLiteral("UpdatePublicKey"), key, "a minisign public key");
    return s;
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // The host test turns down text such as "http:page.htm", which has the right scheme but names
    // no server.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool isMailbox(const QString& address) {
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // Exactly one '@' with text on both sides: "a@b" passes, while "@b", "a@" and "a@b@c" fail.
    // The domain needs no dot.
    if (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')) || at == address.size() - 1 ||
        address.size() > 254)
        return false;
    for (qsizetype i = 0; i < address.size(); ++i) {
        char32_t c = address[i].unicode();
        // A surrogate pair is joined and judged as one character, since either half alone has the
        // category Other_Surrogate and would be refused.
        if (address[i].isHighSurrogate() && i + 1 < address.size() &&
            address[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(address[i], address[i + 1]);
            ++i;
        }
        // Every Unicode space (no-break, em, line and paragraph separators), control (C0, DEL,
        // C1 with NEL) and format character (the bidirectional overrides, zero-width joiners),
        // and a lone surrogate half.
        switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
            return false;
        default:
            break;
        }
        // The range test must come before the cast to 16 bits: U+1002C would be cut to 0x2C, a
        // comma, and be refused wrongly.
        if (c < 0x80 && QStringLiteral(",;?&%<>\"'()[]\\:").contains(QChar(char16_t(c))))
            return false;
    }
    return true;
}

// Both outputs are written only after the last check, which read() relies on to keep its defaults.
bool parseMinisignPublicKey(const QByteArray& text, QByteArray* keyId, QByteArray* key) {
    QByteArray line = text.trimmed();
    if (line.startsWith("untrusted comment:")) {
        const qsizetype newline = line.indexOf('\n');
        if (newline < 0)
            return false;
        line = line.mid(newline + 1).trimmed();
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(line, QByteArray::AbortOnBase64DecodingErrors);
    // 2 + 8 + 32 = 42 bytes, which is 56 base64 characters without padding. The exact size also
    // guarantees that the mid() calls below return full-length pieces.
    if (!decoded || decoded.decoded.size() != 42 || !decoded.decoded.startsWith("Ed"))
        return false;
    *keyId = decoded.decoded.mid(2, 8);
    *key = decoded.decoded.mid(10, 32);
    return true;
}

} // namespace tarnwick
