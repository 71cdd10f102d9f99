// Tarnwick: a loan spread calculator.

#include "app/application.h"
#include "app/lastvalues.h"
#include "app/tfrmmain.h"
#include "windows/splash.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <cstdio>

using namespace tarnwick;

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);

    TSplashScreen splash;
    splash.timer1().start();
    splash.showAndPaint();

    MainWindowOptions options;
    options.appPath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    options.settingsPath = LocateSettingsFile(options.appPath);
    options.regional = RegionalSettingsFromEnvironment();

    TfrmMain frmMain(options);
    if (QScreen* screen = frmMain.screen())
        frmMain.move(screen->availableGeometry().center() - frmMain.rect().center());
    frmMain.show();
    splash.raise();
    return app.exec();
}
