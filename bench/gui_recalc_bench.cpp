// SPDX-License-Identifier: GPL-3.0-or-later
// From leaving an entry field to the grid repainted, in the rate spread (the heaviest mode).
// Runs on whatever platform Qt is given: offscreen by default, or an X display
// (QT_QPA_PLATFORM=xcb under Xvfb).

#include "app/application.h"
#include "app/mainwindow.h"
#include "guibench.h"
#include "mainwindowbench.h"
#include "platform/radiogroup.h"
#include "platform/spreadgrid.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>

using namespace tarnwick;

int main(int argc, char** argv) {
    bench::offscreenUnlessGiven();
    TarnwickApplication app(argc, argv);
    MainWindow w(bench::mainWindowOptions());
    bench::showActive(w);
    // The widgets by object name, as a test or an assistive tool finds them.
    auto* loan = w.findChild<QLineEdit*>(QStringLiteral("loanField"));
    auto* term = w.findChild<QLineEdit*>(QStringLiteral("termField"));
    auto* grid = w.findChild<SpreadGrid*>(QStringLiteral("spreadGrid"));
    w.findChild<RadioGroup*>(QStringLiteral("modeGroup"))
        ->button(static_cast<int>(CalcMode::Rate))
        ->click();

    bench::RunTimes runs;
    for (int i = 0; i < 300; ++i) {
        QLineEdit* from = i % 2 ? term : loan;
        QLineEdit* to = i % 2 ? loan : term;
        from->setFocus(Qt::TabFocusReason);
        QElapsedTimer t;
        t.start();
        to->setFocus(Qt::TabFocusReason); // `from` is left: one whole calculation
        grid->viewport()->repaint();      // and the grid painted with the new texts
        runs.add(bench::msSince(t));
    }
    if (grid->cell(4, 6) != QStringLiteral(" 8.750%"))
        std::fputs("warning: unexpected centre cell\n", stderr);
    std::printf("leave field -> grid repainted (rate spread), %zu runs: median %.3f ms, "
                "p95 %.3f ms, max %.3f ms\n",
                runs.count(), runs.median(), runs.p95(), runs.max());
    return 0;
}
