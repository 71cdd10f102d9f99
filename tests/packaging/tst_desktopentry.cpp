// SPDX-License-Identifier: GPL-3.0-or-later
// The application names the desktop entry that the package installs: on Wayland the
// compositor finds the window's name and icon through it.

#include "app/application.h"

#include <QFile>
#include <QSettings>
#include <QTest>

using namespace tarnwick;

class DesktopEntryTest : public QObject {
    Q_OBJECT

private slots:
    void applicationNamesTheInstalledEntry() {
        QVERIFY2(QFile::exists(QStringLiteral(TARNWICK_DESKTOP_FILE)), TARNWICK_DESKTOP_FILE);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TARNWICK_APP_ID));
    }

    // X11 desktops match a window to its entry by the window's class, which Qt's xcb
    // platform makes of the application's name with its first letter in capitals.
    void windowClassMatchesTheEntry() {
        QSettings entry(QStringLiteral(TARNWICK_DESKTOP_FILE), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QString windowClass = QCoreApplication::applicationName();
        windowClass[0] = windowClass[0].toUpper();
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(), windowClass);
    }
};

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);
    DesktopEntryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopentry.moc"
