// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture is compiled in, uses only what Qt's SVG module draws, parses without a complaint
// from it, and draws something of the right size inside the square or window it is meant for.

#include "resources/resources.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Bounding box of the pixels that are not fully transparent.
QRect paintedArea(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage renderAt(QSvgRenderer& svg, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// What Qt's SVG module draws of SVG Tiny 1.2 and the pictures may use: shapes, paths, linear
// gradients and text. Filters, masks, style sheets and links to other files would be dropped
// without a word at run time, so they are refused here.
QString firstUnsupported(const QString& path) {
    static const QStringList elements{"svg",  "title",  "desc", "defs",           "g",
                                      "rect", "circle", "line", "path",           "polygon",
                                      "text", "tspan",  "stop", "linearGradient", "ellipse"};
    static const QStringList attributes{"style", "class", "filter", "mask", "clip-path"};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open");
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!elements.contains(xml.name()))
            return QStringLiteral("<%1>").arg(xml.name());
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            if (attributes.contains(a.name()) || a.name() == QLatin1String("href"))
                return QStringLiteral("%1=").arg(a.name());
            if (a.value().contains(QLatin1String("url(")) && !a.value().startsWith(u"url(#"))
                return QStringLiteral("%1=%2").arg(a.name(), a.value());
        }
    }
    return xml.hasError() ? xml.errorString() : QString();
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tarnwick::initResources(); }

    void picture_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // Where the drawing must stay and how far across it must reach at least: a toolbar
        // picture is drawn at about 20 x 20 inside its 24 x 24 button, a pixel spare each side.
        QTest::addColumn<QRect>("inside");
        QTest::addColumn<int>("minExtent");

        const QRect toolbar(1, 1, 22, 22);
        QTest::newRow("print") << ":/icons/print.svg" << QSize(24, 24) << toolbar << 18;
        QTest::newRow("printer-setup")
            << ":/icons/printer-setup.svg" << QSize(24, 24) << toolbar << 18;
        QTest::newRow("disclaimer") << ":/icons/disclaimer.svg" << QSize(24, 24) << toolbar << 18;
        QTest::newRow("update") << ":/icons/update.svg" << QSize(24, 24) << toolbar << 18;
        QTest::newRow("help") << ":/icons/help.svg" << QSize(24, 24) << toolbar << 18;
        QTest::newRow("exit") << ":/icons/exit.svg" << QSize(24, 24) << toolbar << 18;
        // The application icon fills its square; the splash picture fits the window's
        // 326 x 194 less the 3-pixel border on each side.
        QTest::newRow("tarnwick") << ":/icons/tarnwick.svg" << QSize(256, 256)
                                  << QRect(0, 0, 256, 256) << 224;
        QTest::newRow("splash") << ":/splash.svg" << QSize(320, 188) << QRect(0, 0, 320, 188)
                                << 188;
    }

    void picture() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QRect, inside);
        QFETCH(int, minExtent);

        QVERIFY2(QFile::exists(path), qPrintable(path + " is not compiled in"));
        const QString unsupported = firstUnsupported(path);
        QVERIFY2(unsupported.isEmpty(), qPrintable(unsupported));
        // A warning from the parser means something it did not understand.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), size);

        const QRect painted = paintedArea(renderAt(svg, size));
        QVERIFY2(inside.contains(painted), qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                                          .arg(painted.x())
                                                          .arg(painted.y())
                                                          .arg(painted.width())
                                                          .arg(painted.height())));
        QVERIFY(qMax(painted.width(), painted.height()) >= minExtent);

        // The windows load the pictures as icons, through Qt's SVG icon engine plug-in.
        const QImage icon = QIcon(path).pixmap(size).toImage();
        QCOMPARE(icon.size(), size);
        QCOMPARE(paintedArea(icon), painted);
    }

    // At the icon sizes a desktop asks for, the application icon is still a picture: the
    // blue tile, the white ledger and the gold coin each have pixels of their own colour.
    void appIconSizes_data() {
        QTest::addColumn<int>("px");
        for (int px : {16, 32, 48, 256})
            QTest::addRow("%d px", px) << px;
    }

    void appIconSizes() {
        QFETCH(int, px);
        QSvgRenderer svg(QStringLiteral(":/icons/tarnwick.svg"));
        const QImage image = renderAt(svg, QSize(px, px));
        bool tile = false, sheet = false, coin = false;
        for (int y = 0; y < px; ++y) {
            for (int x = 0; x < px; ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                if (c.alpha() < 255)
                    continue;
                tile |= c.blue() > 150 && c.red() < 80;
                sheet |= c.red() > 245 && c.green() > 245 && c.blue() > 245;
                coin |= c.red() > 220 && c.green() > 150 && c.blue() < 110;
            }
        }
        QVERIFY(tile);
        QVERIFY(sheet);
        QVERIFY(coin);
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
