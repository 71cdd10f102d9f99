// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window first stands: centred, frame included, on a 1280 x 800 screen of the
// offscreen platform (whose windows have a frame of 2 pixels a side).

#include "app/application.h"
#include "app/mainwindow.h"
#include "mainwindowfixture.h"
#include "offscreenscreen.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarnwick;

class TestPlacement : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void centredTopLeft_data() {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        // (1280 - 616) / 2 = 332, (800 - 450) / 2 = 175.
        QTest::newRow("whole screen")
            << QSize(616, 450) << QRect(0, 0, 1280, 800) << QPoint(332, 175);
        // A panel of 27 pixels at the top: (773 - 450) / 2 = 161.5, down to 161, below it.
        QTest::newRow("below a top panel")
            << QSize(616, 450) << QRect(0, 27, 1280, 773) << QPoint(332, 188);
        // The second of two screens side by side, with a panel on its left.
        QTest::newRow("second screen")
            << QSize(617, 451) << QRect(1328, 0, 1872, 1200) << QPoint(1328 + 627, 374);
        // Larger than the area: the title bar stays on the screen.
        QTest::newRow("too large") << QSize(900, 700) << QRect(0, 24, 800, 576) << QPoint(0, 24);
    }

    void centredTopLeft() {
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CentredTopLeft(frame, available), topLeft);
    }

    // The window as it is when shown, not the 640 x 480 of a window not yet laid out.
    void mainWindowStandsCentredWithItsFrame() {
        QVERIFY(dir_.isValid());
        std::unique_ptr<MainWindow> window;
        MainWindow& w =
            test::openMainWindow(window, test::mainWindowOptions(dir_), test::WaitFor::Exposed);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = w.screen()->availableGeometry();
        QCOMPARE(area, QRect(0, 0, 1280, 800));
        const QRect frame = w.frameGeometry();
        QVERIFY2(frame.size() == w.size() + QSize(4, 4), "the offscreen frame is missing");
        QCOMPARE(frame.width(), 616); // the client area is 612 wide
        QCOMPARE(frame.left(), 332);
        // As much room above the frame as below it, to a pixel.
        const int above = frame.top() - area.top();
        const int below = area.bottom() - frame.bottom();
        QVERIFY2(above == below || above + 1 == below,
                 qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
        QCOMPARE(w.geometry().topLeft(), frame.topLeft() + QPoint(2, 2));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!tarnwick::test::useOffscreenScreen(config))
        return 1;
    TarnwickApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
