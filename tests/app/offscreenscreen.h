// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen of a known size for the window tests: the offscreen platform reads it from a
// configuration file, which has to be chosen before the application object is made.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace tarnwick::test {

// Writes one screen of 1280 x 800 at 96 dpi into folder and has the offscreen platform use it;
// false when the file cannot be written.
inline bool useOffscreenScreen(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 800,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return false;
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    return true;
}

} // namespace tarnwick::test
