// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that a downloaded update is the maker's own and unaltered: its detached minisign
// signature (Ed25519) against the maker's public key.
//
// A .minisig file has four lines: an untrusted comment; base64 of the algorithm (2 bytes, "ED"
// for a signature over the file's BLAKE2b-512 hash, "Ed" for one over the file itself), the
// key id (8) and the signature (64); "trusted comment: " and its text; and base64 of the global
// signature over the signature and the trusted comment text together, which keeps the comment
// from being swapped.

#include <QByteArray>
#include <QString>

namespace tarnwick::update {

enum class SignatureCheck {
    Valid,
    Missing,     // no signature text at all
    Malformed,   // not the four lines of a minisign signature
    OtherKey,    // signed with a key other than the trusted one
    Forged,      // the file or the trusted comment does not match its signature
    Unreadable,  // the file cannot be read
    NoTrustedKey // no public key to check against
};

// A short English sentence for a failed check, for the last error.
QString describe(SignatureCheck check);

// Verifies the file at path against the .minisig text. keyId is the trusted key's 8-byte id,
// publicKey its 32-byte Ed25519 key (InternetSettings holds both). The file is read in chunks
// for the prehashed form, and mapped, not copied, for the legacy one.
SignatureCheck verifyFileSignature(const QString& path, const QByteArray& minisig,
                                   const QByteArray& keyId, const QByteArray& publicKey);

} // namespace tarnwick::update
