// SPDX-License-Identifier: GPL-3.0-or-later
// Tarnwick: a loan spread calculator.

#include "app/application.h"
#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/settingslocation.h"
#include "app/translations.h"
#include "platform/programfont.h"
#include "windows/splashwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <optional>

using namespace tarnwick;

namespace {

// For the start-up benchmark: with TARNWICK_STARTUP_PROBE set, the program prints "exposed"
// when the main window is first on screen and quits.
class StartupProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            std::puts("exposed");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    // Before the application object, which needs a display.
    if (const std::optional<int> status = AnswerInformationOptions(argc, argv))
        return *status;
    if (NoDisplayToOpen(argc, argv)) {
        std::fputs(NoDisplayMessage, stderr);
        return 1;
    }
    TarnwickApplication app(argc, argv);
    InstallTranslations(app, QLocale::system(),
                        TranslationFolders(QCoreApplication::applicationDirPath()));
    // Every window and message box, unless it names a face of its own as the main window does.
    QApplication::setFont(programFont());

    SplashWindow splash;
    splash.hideTimer().start();
    splash.showAndPaint();

    MainWindowOptions options;
    options.appPath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    options.settingsPath = LocateSettingsFile(options.appPath);
    options.regional = RegionalSettingsFromEnvironment();

    MainWindow window(options);
    StartupProbe probe;
    if (qEnvironmentVariableIsSet("TARNWICK_STARTUP_PROBE")) {
        window.winId(); // the native window, to watch its first exposure
        window.windowHandle()->installEventFilter(&probe);
    }
    window.show();
    splash.raise();
    // Each loan file named gets its schedule window, once the main window is there to own it.
    for (const std::string& file : LoanFileArguments(argc, argv))
        window.openLoanFile(QFileInfo(QFile::decodeName(file.c_str())).absoluteFilePath());
    return app.exec();
}
