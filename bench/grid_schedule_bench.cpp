// From a double-click on a cell of the main window's grid to that cell's schedule window
// exposed and painted: the default payment spread's centre, 360 months with table and chart.
// The first opening in a process pays for Qt Charts' first use and is reported apart. Runs on
// whatever platform Qt is given: offscreen by default, or an X display (QT_QPA_PLATFORM=xcb
// under Xvfb).

#include "app/application.h"
#include "app/mainwindow.h"
#include "platform/spreadgrid.h"
#include "schedule/schedulewindow.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarnwick;

namespace {

ScheduleWindow* openedSchedule() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<ScheduleWindow*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TarnwickApplication app(argc, argv);
    MainWindowOptions options;
    options.appPath = QStringLiteral("/nonexistent/");
    options.settingsPath = QStringLiteral("/nonexistent/Tarnwk.ini"); // defaults, never written
    options.regional = RegionalSettings::UnitedStates();
    MainWindow w(options);
    w.show();
    if (!QTest::qWaitForWindowActive(&w))
        std::fputs("warning: window not active\n", stderr);
    auto* grid = w.findChild<SpreadGrid*>(QStringLiteral("spreadGrid"));
    const QPoint centre = grid->visualRect(grid->model()->index(6, 4)).center();

    std::vector<double> ms;
    double first = 0;
    for (int i = 0; i < 31; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        ScheduleWindow* s = nullptr;
        while (!(s = openedSchedule()) && t.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (!s || !QTest::qWaitForWindowExposed(s)) {
            std::fputs("schedule window not exposed\n", stderr);
            return 1;
        }
        s->repaint(); // everything painted, the chart included
        const double elapsed = t.nsecsElapsed() / 1e6;
        if (i == 0)
            first = elapsed;
        else
            ms.push_back(elapsed);
        s->close(); // deleted on close
        QCoreApplication::processEvents();
        w.activateWindow();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("double-click on a cell -> schedule window exposed and painted: first %.1f ms; "
                "then %zu runs: median %.1f ms, max %.1f ms\n",
                first, ms.size(), ms[ms.size() / 2], ms.back());
    return 0;
}
