// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's addresses and the update signing key: built-in defaults, each overridable by the
// optional [Internet] section of the settings file, which the program reads and never writes.
//
//     [Internet]
//     HomePage=https://www.pellandor.example/
//     VersionPage=https://www.pellandor.example/Tarnwk/Tarnwk.htm
//     SupportMail=support@pellandor.example
//     SuggestionMail=suggestions@pellandor.example
//     UpdatePublicKey=RWQ...   (a minisign public key, base64)
//
// The defaults name hosts under the reserved .example domain, so that no stranger's server is
// ever asked until the maker's real one is configured. A value that is not acceptable (a page
// that is not an http or https address with a host, a mailbox that is not a plain address, a
// key that is not a minisign Ed25519 public key) is ignored with its default kept, and said once
// on standard error.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace tarnwick {

struct InternetSettings {
    QUrl homePage;              // the maker's web site, its root
    QUrl versionPage;           // the version page the update center reads
    QString supportMail;        // mailbox, without "mailto:"
    QString suggestionMail;     // mailbox, without "mailto:"
    QByteArray updatePublicKey; // the 32-byte Ed25519 key that signs updates
    QByteArray updateKeyId;     // its 8-byte minisign key id

    // The product, freeware and suggestion pages, on the maker's site.
    QUrl applicationPage() const;
    QUrl freewarePage() const;
    QUrl suggestionPage() const;

    static InternetSettings defaults();
    // The defaults with the acceptable values of iniPath's [Internet] section applied. A missing
    // or unreadable file gives the defaults.
    static InternetSettings read(const QString& iniPath);
};

// "http://" and "https://" addresses with a host; nothing else (no file:, no relative path).
bool isWebAddress(const QUrl& url);
// A plain mailbox local@domain: no spaces, controls or format characters of any kind (no-break
// and em spaces, NEL, the right-to-left override), and no commas, '?' or '&' that could add
// recipients or headers to a mailto: address.
bool isMailbox(const QString& address);
// Decodes a minisign public key (base64 of "Ed", an 8-byte key id and a 32-byte key), with or
// without its "untrusted comment:" line. False for anything else.
bool parseMinisignPublicKey(const QByteArray& text, QByteArray* keyId, QByteArray* key);

} // namespace tarnwick
