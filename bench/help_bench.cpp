// SPDX-License-Identifier: GPL-3.0-or-later
// F1 to the help window painted with the contents topic: a main window whose F1 asks a fresh
// HelpClient for the contents, timed from the key press to the first paint of the topic view
// showing the contents topic. The first round opens the help engine cold within this process;
// each later round opens a new client and engine again. Target: at most 300 ms.
//
//     build/bench/bench_help [rounds]        (QT_QPA_PLATFORM=offscreen, or under xvfb-run)

#include "help/helpbrowser.h"
#include "help/helpclient.h"
#include "help/helptopics.h"
#include "help/helpwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTargetMs = 300.0;

// Notes the first paint of the topic view once it shows the contents topic.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* view = qobject_cast<tarnwick::HelpBrowser*>(object->parent());
            if (view && view->source() == tarnwick::help::contentsTopic())
                painted = true;
        }
        return false;
    }
};

double oneRound(QMainWindow& main) {
    tarnwick::HelpClient help({QStringLiteral(TARNWICK_HELP_DIR)});
    auto* f1 = new QAction(&main);
    f1->setShortcut(Qt::Key_F1);
    main.addAction(f1);
    PaintWatch watch;
    QObject::connect(f1, &QAction::triggered, &help, [&] {
        help.showContents();
        if (help.window())
            help.window()
                ->findChild<tarnwick::HelpBrowser*>("topicView")
                ->viewport()
                ->installEventFilter(&watch);
    });

    // F1 is a window shortcut: it goes to the active window.
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main))
        std::fprintf(stderr, "the main window did not become active\n");

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&main, Qt::Key_F1);
    while (!watch.painted && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    delete f1;
    // Let the words index finish so that it does not run into the next round.
    QTest::qWait(300);
    help.quit();
    return watch.painted ? ms : -1.0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QMainWindow main;
    main.resize(612, 404);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 2;
    main.activateWindow();

    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const double ms = oneRound(main);
        if (ms < 0) {
            std::fprintf(stderr, "round %d: the contents topic was never painted\n", i + 1);
            return 2;
        }
        times.push_back(ms);
    }
    const double first = times.front();
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("F1 -> help window painted with the contents topic, %d rounds\n", rounds);
    std::printf("  first (cold engine): %7.1f ms\n", first);
    std::printf("  median:              %7.1f ms\n", median);
    std::printf("  worst:               %7.1f ms\n", times.back());
    std::printf("  target:              %7.1f ms  %s\n", kTargetMs,
                times.back() <= kTargetMs ? "met" : "MISSED");
    return times.back() <= kTargetMs ? 0 : 1;
}
