// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the GUI benchmarks drive it: the default values, a settings file that is
// never written, the United States' conventions; shown and active before the first run.

#include "app/mainwindow.h"

#include <QTest>

#include <cstdio>

namespace bench {

inline tarnwick::MainWindowOptions mainWindowOptions() {
    tarnwick::MainWindowOptions options;
    options.appPath = QStringLiteral("/nonexistent/");
    options.settingsPath = QStringLiteral("/nonexistent/Tarnwk.ini"); // defaults, never written
    options.regional = tarnwick::RegionalSettings::UnitedStates();
    return options;
}

inline void showActive(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        std::fputs("warning: window not active\n", stderr);
}

} // namespace bench
