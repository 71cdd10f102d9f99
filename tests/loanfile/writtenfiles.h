// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every loan file a test writes is also handed to the schema check (check_schema.py), which
// runs the tests with TARNWICK_WRITTEN_LOAN_FILES naming a folder and validates each file put
// there against docs/loan.schema.json. Without the variable nothing is kept.

#include <QAtomicInt>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

inline void keepWrittenLoanFile(const QByteArray& bytes) {
    static QAtomicInt count;
    const QByteArray folder = qgetenv("TARNWICK_WRITTEN_LOAN_FILES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QFile file(QString::fromLocal8Bit(folder) + QStringLiteral("/%1-%2.tarnwick")
                                                    .arg(QCoreApplication::applicationPid())
                                                    .arg(count.fetchAndAddRelaxed(1)));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline void keepWrittenLoanFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        keepWrittenLoanFile(file.readAll());
}
