// SPDX-License-Identifier: GPL-3.0-or-later
// From a double-click on a cell of the main window's grid to that cell's schedule window
// exposed and painted: the default payment spread's centre, 360 months with table and chart.
// The first opening in a process pays for loading the schedule module and Qt Charts' first use
// and is reported apart. Runs on whatever platform Qt is given: offscreen by default, or an X
// display (QT_QPA_PLATFORM=xcb under Xvfb).

#include "app/application.h"
#include "app/mainwindow.h"
#include "guibench.h"
#include "mainwindowbench.h"
#include "platform/spreadgrid.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

using namespace tarnwick;

namespace {

// The window comes from the schedule module, whose classes are not this program's: found by name.
QWidget* openedSchedule() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "tarnwick::ScheduleWindow") == 0 &&
            w->isVisible())
            return w;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessGiven();
    if (qEnvironmentVariableIsEmpty("TARNWICK_PLUGIN_PATH"))
        qputenv("TARNWICK_PLUGIN_PATH", TARNWICK_PLUGIN_DIR);
    TarnwickApplication app(argc, argv);
    MainWindow w(bench::mainWindowOptions());
    bench::showActive(w);
    auto* grid = w.findChild<SpreadGrid*>(QStringLiteral("spreadGrid"));
    const QPoint centre = grid->visualRect(grid->model()->index(6, 4)).center();

    bench::RunTimes runs;
    double first = 0;
    for (int i = 0; i < 31; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QWidget* s = nullptr;
        while (!(s = openedSchedule()) && t.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (!s || !QTest::qWaitForWindowExposed(s)) {
            std::fputs("schedule window not exposed\n", stderr);
            return 1;
        }
        s->repaint(); // everything painted, the chart included
        const double elapsed = bench::msSince(t);
        if (i == 0)
            first = elapsed;
        else
            runs.add(elapsed);
        s->close(); // deleted on close
        QCoreApplication::processEvents();
        w.activateWindow();
    }
    std::printf("double-click on a cell -> schedule window exposed and painted: first %.1f ms; "
                "then %zu runs: median %.1f ms, max %.1f ms\n",
                first, runs.count(), runs.median(), runs.max());
    return 0;
}
