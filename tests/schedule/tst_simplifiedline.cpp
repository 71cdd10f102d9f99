// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn line against every point it stands for: each dropped point lies within the
// tolerance of the drawn segments around it, measured here by brute force.

#include "schedule/simplifiedline.h"

#include <QtTest>

#include <cmath>

using namespace tarnwick;

namespace {

qreal segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const qreal len2 = QPointF::dotProduct(d, d);
    const qreal t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// The largest distance, in units of the spans, from a point of line to the drawn polyline;
// fails when drawn is not line's first and last point with a subsequence of line between.
qreal worstDeviation(const QList<QPointF>& line, const QList<QPointF>& drawn, qreal xSpan,
                     qreal ySpan) {
    if (drawn.isEmpty() || drawn.first() != line.first() || drawn.last() != line.last())
        return INFINITY;
    const auto scaled = [&](QPointF p) { return QPointF(p.x() / xSpan, p.y() / ySpan); };
    qsizetype next = 0; // the index in line of drawn[k]
    qreal worst = 0;
    for (qsizetype k = 0; k + 1 < drawn.size(); ++k) {
        while (next < line.size() && line[next] != drawn[k])
            ++next;
        qsizetype end = next + 1;
        while (end < line.size() && line[end] != drawn[k + 1])
            ++end;
        if (end >= line.size())
            return INFINITY;
        for (qsizetype i = next; i <= end; ++i)
            worst = std::max(
                worst, segmentDistance(scaled(line[i]), scaled(drawn[k]), scaled(drawn[k + 1])));
        next = end;
    }
    return worst;
}

// An amortised balance: the loan falls slowly, then steeply at the end.
QList<QPointF> balanceLine(int months, double annualRate) {
    const double r = annualRate / 1200;
    const double payment = 100000 * r / (1 - std::pow(1 + r, -months));
    QList<QPointF> line{{0, 100000}};
    double balance = 100000;
    for (int m = 1; m <= months; ++m) {
        balance = std::max(0.0, balance * (1 + r) - payment);
        line << QPointF(m, balance);
    }
    return line;
}

} // namespace

class TestSimplifiedLine : public QObject {
    Q_OBJECT
private slots:
    void keepsEveryPointWithinTolerance_data() {
        QTest::addColumn<QList<QPointF>>("line");
        QTest::addColumn<qreal>("xSpan");
        QTest::addColumn<qreal>("ySpan");
        QTest::addColumn<int>("atMost");
        QTest::newRow("360 months") << balanceLine(360, 8.75) << 360.0 << 100000.0 << 120;
        QTest::newRow("12000 months") << balanceLine(12000, 8.75) << 12000.0 << 100000.0 << 120;
        QTest::newRow("12000 months at 0.01 %")
            << balanceLine(12000, 0.01) << 12000.0 << 100000.0 << 120;
        QList<QPointF> wave;
        for (int i = 0; i <= 5000; ++i)
            wave << QPointF(i, std::sin(i / 100.0));
        QTest::newRow("a sine wave, spans of 0") << wave << 0.0 << -1.0 << 5001;
    }
    void keepsEveryPointWithinTolerance() {
        QFETCH(QList<QPointF>, line);
        QFETCH(qreal, xSpan);
        QFETCH(qreal, ySpan);
        QFETCH(int, atMost);
        const qreal tolerance = 1.0 / 8000;
        const QList<QPointF> drawn = SimplifiedLine(line, xSpan, ySpan, tolerance);
        const qreal worst =
            worstDeviation(line, drawn, xSpan > 0 ? xSpan : 1, ySpan > 0 ? ySpan : 1);
        QVERIFY2(worst <= tolerance, qPrintable(QString::number(worst)));
        QVERIFY2(drawn.size() <= atMost, qPrintable(QString::number(drawn.size())));
    }

    void straightLineIsItsEnds() {
        QList<QPointF> line;
        for (int i = 0; i <= 1000; ++i)
            line << QPointF(i, 3.0 * i);
        QCOMPARE(SimplifiedLine(line, 1000, 3000, 1e-9), QList<QPointF>({{0, 0}, {1000, 3000}}));
    }

    // Every corner of a zigzag taller than the tolerance is kept; one lower is dropped.
    void zigzagKeepsItsCorners() {
        QList<QPointF> line;
        for (int i = 0; i <= 20; ++i)
            line << QPointF(i, i % 2 ? 1.0 : 0.0);
        QCOMPARE(SimplifiedLine(line, 20, 1, 0.01), line);
        QCOMPARE(SimplifiedLine(line, 20, 1000, 0.01).size(), 2);
    }

    void shortLinesStayWhole() {
        for (const QList<QPointF>& line :
             {QList<QPointF>{}, QList<QPointF>{{1, 1}}, QList<QPointF>{{1, 1}, {2, 5}}})
            QCOMPARE(SimplifiedLine(line, 1, 1, 0.5), line);
    }
};

QTEST_APPLESS_MAIN(TestSimplifiedLine)
#include "tst_simplifiedline.moc"
