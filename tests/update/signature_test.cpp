// SPDX-License-Identifier: GPL-3.0-or-later
// The signature check against files signed by the real minisign tool with a key made for the
// run: both algorithms, and every way a signature can fail to vouch for a file.

#include "minisignkey.h"
#include "update/signature.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarnwick::update;

namespace {

// Signs temporary files with the real minisign tool, hands each file and signature to
// verifyFileSignature, and compares the SignatureCheck that comes back. Two key pairs are made
// once for the whole suite and shared, while every test gets its own folder. check() trusts only
// the first pair, so whatever the second pair signs must come out as another key's work.
class Signature : public testing::Test {
protected:
    static void SetUpTestSuite() {
        key = new MinisignKey;
        other = new MinisignKey;
        // A fatal assertion in suite setup stops here, before the second pair is made. A machine
        // without minisign thus reports a failure with the tool's reason, not a skip.
        ASSERT_TRUE(key->create()) << key->error().toStdString();
        ASSERT_TRUE(other->create()) << other->error().toStdString();
    }
    static void TearDownTestSuite() {
        delete key;
        delete other;
    }
    QString write(const QString& name, const QByteArray& data) {
        const QString path = dir.filePath(name);
        // The file closes when f leaves scope, so the bytes are flushed before minisign, a
        // separate process, reads them.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    SignatureCheck check(const QString& path, const QByteArray& sig) {
        return verifyFileSignature(path, sig, key->keyId, key->publicKey);
    }

    static inline MinisignKey* key = nullptr;
    static inline MinisignKey* other = nullptr;
    QTemporaryDir dir;
    const QByteArray content = QByteArray("#!/bin/sh\necho update\n").repeated(1000);
};

TEST_F(Signature, BothAlgorithmsVerify) {
    for (bool legacy : {false, true}) {
        const QString path = write(QStringLiteral("u.run"), content);
        const QByteArray sig = key->sign(path, legacy);
        ASSERT_FALSE(sig.isEmpty());
        // The second line of a signature file is base64 whose first two bytes name the algorithm:
        // "Ed" for legacy, "ED" for prehashed. Checking them proves that the two rounds really
        // exercise different forms.
        const QByteArray algorithm = QByteArray::fromBase64(sig.split('\n').value(1)).left(2);
        EXPECT_EQ(algorithm, legacy ? QByteArray("Ed") : QByteArray("ED"));
        EXPECT_EQ(check(path, sig), SignatureCheck::Valid) << "legacy " << legacy;
    }
}

TEST_F(Signature, AnEmptyFileVerifies) {
    const QString path = write(QStringLiteral("empty"), {});
    EXPECT_EQ(check(path, key->sign(path, true)), SignatureCheck::Valid);
    EXPECT_EQ(check(path, key->sign(path, false)), SignatureCheck::Valid);
}

TEST_F(Signature, FailuresAreNamed) {
    const QString path = write(QStringLiteral("u.run"), content);
    const QByteArray good = key->sign(path);
    // Signed from a file of its own, with the same bytes. The signature covers content, not the
    // name, so it can be tried on lt.run, which is one byte longer.
    const QByteArray goodLegacy = key->sign(write(QStringLiteral("l.run"), content), true);
    QByteArray otherComment = good;
    // Only the last letter changes. The file's own signature still matches, so it is the second
    // signature, which covers the trusted comment, that has to fail.
    otherComment.replace("tarnwick test update", "tarnwick test updatf");
    const QString tampered = write(QStringLiteral("t.run"), QByteArray(content).append('x'));
    const QString legacyTampered = write(QStringLiteral("lt.run"), QByteArray(content).append('x'));

    struct Case {
        const char* name;
        QString file;
        QByteArray sig;
        SignatureCheck expected;
    } cases[] = {
        {"tampered file", tampered, good, SignatureCheck::Forged},
        {"tampered file, legacy", legacyTampered, goodLegacy, SignatureCheck::Forged},
        {"swapped trusted comment", path, otherComment, SignatureCheck::Forged},
        {"other key", path, other->sign(path), SignatureCheck::OtherKey},
        {"missing", path, QByteArray(), SignatureCheck::Missing},
        {"blank", path, QByteArray("\n\n"), SignatureCheck::Missing},
        {"comment only", path, QByteArray("untrusted comment: x\n"), SignatureCheck::Malformed},
        {"not base64", path, QByteArray(good).replace(good.indexOf('\n') + 1, 3, "!!!"),
         SignatureCheck::Malformed},
        {"three lines", path, good.left(good.lastIndexOf("trusted comment")),
         SignatureCheck::Malformed},
        {"a web page", path, QByteArray("<html>404</html>"), SignatureCheck::Malformed},
        {"no such file", dir.filePath(QStringLiteral("none")), good, SignatureCheck::Unreadable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(c.file, c.sig), c.expected) << c.name;
    // A genuine signature cannot make up for an empty public key; the result has its own name.
    EXPECT_EQ(verifyFileSignature(path, good, key->keyId, QByteArray()),
              SignatureCheck::NoTrustedKey);
}

} // namespace
