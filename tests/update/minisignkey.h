// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A minisign key pair made for one test run in a temporary folder, and signatures made with
// the real minisign tool, so that the check is tested against the format as the maker writes it.

#include "settings/internetsettings.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class MinisignKey {
public:
    // Makes the key pair; false (with a reason in error()) when minisign is missing or fails.
    bool create() {
        tool_ = QStandardPaths::findExecutable(QStringLiteral("minisign"));
        if (tool_.isEmpty()) {
            error_ = QStringLiteral("minisign is not installed");
            return false;
        }
        if (!run({QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), pub(),
                  QStringLiteral("-s"), sec()}))
            return false;
        QFile file(pub());
        if (!file.open(QIODevice::ReadOnly) ||
            !tarnwick::parseMinisignPublicKey(file.readAll(), &keyId, &publicKey)) {
            error_ = QStringLiteral("cannot read the public key");
            return false;
        }
        return true;
    }
    // Signs file into file.minisig (prehashed, or the legacy form); returns the signature.
    QByteArray sign(const QString& file, bool legacy = false,
                    const QString& trusted = QStringLiteral("tarnwick test update")) {
        QStringList args{QStringLiteral("-S"),
                         QStringLiteral("-s"),
                         sec(),
                         QStringLiteral("-m"),
                         file,
                         QStringLiteral("-t"),
                         trusted};
        if (legacy)
            args << QStringLiteral("-l");
        if (!run(args))
            return {};
        QFile sig(file + QStringLiteral(".minisig"));
        return sig.open(QIODevice::ReadOnly) ? sig.readAll() : QByteArray();
    }
    QString error() const { return error_; }
    // The public key's base64 line, as the settings file's UpdatePublicKey holds it.
    QByteArray publicKeyLine() const {
        QFile file(pub());
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n').value(1).trimmed()
                                              : QByteArray();
    }

    QByteArray keyId;
    QByteArray publicKey;

private:
    QString pub() const { return dir_.filePath(QStringLiteral("test.pub")); }
    QString sec() const { return dir_.filePath(QStringLiteral("test.key")); }
    bool run(const QStringList& args) {
        QProcess p;
        p.start(tool_, args);
        p.closeWriteChannel();
        if (!p.waitForFinished(20000) || p.exitCode() != 0) {
            error_ = QString::fromLocal8Bit(p.readAllStandardError());
            return false;
        }
        return true;
    }
    QTemporaryDir dir_;
    QString tool_;
    QString error_;
};
