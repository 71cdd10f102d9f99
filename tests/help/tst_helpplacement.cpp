// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help window opens: the first time centred, frame included, over the window that
// asks for help (and on the screen, which is wider than that window may leave room for); after
// that where the user left it. On a 1280 x 800 offscreen screen, frames of 2 pixels a side.

#include "../app/offscreenscreen.h"
#include "help/helpclient.h"
#include "help/helpwindow.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace tarnwick;

namespace {

// A folder holding a copy of the collection the build compiles.
struct HelpCopy {
    HelpCopy() {
        for (const char* name : {"tarnwk.qhc", "tarnwk.qch"})
            QFile::copy(QStringLiteral(TARNWICK_HELP_DIR "/") + QLatin1String(name),
                        dir.filePath(QLatin1String(name)));
    }
    QTemporaryDir dir;
};

} // namespace

class TestHelpPlacement : public QObject {
    Q_OBJECT

private slots:
    void firstShownCentredOverTheMainWindow_data() {
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<bool>("centredAcross");
        QTest::newRow("main window in the middle") << QPoint(334, 198) << true;
        // Centred over a window at the left edge, the wider help would start off the screen.
        QTest::newRow("main window at the left edge") << QPoint(0, 198) << false;
    }

    void firstShownCentredOverTheMainWindow() {
        QFETCH(QPoint, mainAt);
        QFETCH(bool, centredAcross);
        QWidget main;
        main.resize(612, 404);
        main.move(mainAt);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        HelpCopy copy;
        HelpClient help({copy.dir.path()}, &main);
        help.showContents();
        QVERIFY(help.window());
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        QTest::qWait(100); // the contents pane widens the window once it is on screen
        const QRect frame = help.window()->frameGeometry();
        const QRect over = main.frameGeometry();
        const QRect area = main.screen()->availableGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        // As much room above as below, to a pixel; across, the same or against the edge.
        const int above = frame.top() - over.top();
        const int below = over.bottom() - frame.bottom();
        QVERIFY2(std::abs(above - below) <= 1,
                 qPrintable(QStringLiteral("%1 / %2").arg(above).arg(below)));
        const int left = frame.left() - over.left();
        const int right = over.right() - frame.right();
        if (centredAcross)
            QVERIFY2(std::abs(left - right) <= 1,
                     qPrintable(QStringLiteral("%1 / %2").arg(left).arg(right)));
        else
            QCOMPARE(frame.left(), area.left());
        main.close();
    }

    void shownAgainWhereTheUserLeftIt() {
        QWidget main;
        main.resize(612, 404);
        main.move(334, 198);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        HelpCopy copy;
        HelpClient help({copy.dir.path()}, &main);
        help.showContents();
        HelpWindow* window = help.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);
        window->move(40, 30); // the user drags it aside
        const QRect left = window->frameGeometry();
        window->close(); // closing by hand only hides it
        QVERIFY(!window->isVisible());
        help.showIndex();
        QCOMPARE(help.window(), window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        QCOMPARE(window->frameGeometry(), left);
        main.close();
    }
};

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!tarnwick::test::useOffscreenScreen(config))
        return 1;
    QApplication app(argc, argv);
    TestHelpPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpplacement.moc"
