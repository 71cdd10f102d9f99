// SPDX-License-Identifier: GPL-3.0-or-later
// Paper has its own colours: every report that a print job makes draws each text, line and box
// dark on a white sheet, whatever the screen's palette (a dark desktop theme gives near-white
// window text, which would vanish on paper).

#include "platform/contrast.h"
#include "reports/printjobreport.h"

#include "../print/chartfixture.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::report;

// Prepares the payment chart, a schedule and a loan comparison under a light and a dark
// application palette, and requires each item's colour to stand out against white. A row carries a
// PrintJob, which needs this declaration to be test data, and the palette to set before the report
// is made. The items are judged from the prepared pages without drawing; the first page is then
// painted to see the sheet's own background.
Q_DECLARE_METATYPE(PrintJob)

namespace {

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), text(0xf0, 0xf0, 0xf0);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, window);
    // Without a colour group, setColor covers active, inactive and disabled alike, so a report
    // reading any of them would get the near-white text.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    return p;
}

PrintJob scheduleJob() {
    LoanPlan plan{100000, 8.75, 24};
    plan.firstPayment = std::chrono::year(2027) / std::chrono::January / 1;
    SchedulePrintout printout;
    printout.schedule = BuildSchedule(plan);
    // A note under the totals too, as an extra payment would have it.
    printout.extraSavings = ScheduleSavings{3, 12345};
    printout.regional = RegionalSettings::UnitedStates();
    printout.webAddress = QStringLiteral("www.pellandor.example");
    return printout;
}

PrintJob comparisonJob() {
    LoanPlan plan{100000, 8.75, 360};
    LoanPlan other{100000, 7.5, 360};
    // The points give this loan an up-front cost to earn back, so the sheet has a break-even to
    // print as well.
    other.points = 2;
    LoanComparisonPrintout printout{{QStringLiteral("A"), QStringLiteral("B")},
                                    {BuildSchedule(plan), BuildSchedule(other)},
                                    RegionalSettings::UnitedStates(),
                                    QStringLiteral("www.pellandor.example")};
    return printout;
}

const QColor Paper = Qt::white;

} // namespace

class PaperColoursTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each row, failed ones too, so a dark palette does not stay set for
    // the next.
    void cleanup() { QGuiApplication::setPalette(QPalette()); }
    void inkOnWhite_data();
    void inkOnWhite();
};

void PaperColoursTest::inkOnWhite_data() {
    QTest::addColumn<PrintJob>("job");
    QTest::addColumn<QPalette>("palette");
    const QPalette light(Qt::black, Qt::white);
    QTest::newRow("chart, light theme") << PrintJob(TestChartSource().data()) << light;
    QTest::newRow("chart, dark theme") << PrintJob(TestChartSource().data()) << darkPalette();
    QTest::newRow("schedule, light theme") << scheduleJob() << light;
    QTest::newRow("schedule, dark theme") << scheduleJob() << darkPalette();
    QTest::newRow("comparison, light theme") << comparisonJob() << light;
    QTest::newRow("comparison, dark theme") << comparisonJob() << darkPalette();
}

void PaperColoursTest::inkOnWhite() {
    QFETCH(PrintJob, job);
    QFETCH(QPalette, palette);
    // Set before the reports exist, so a colour taken from the palette at construction is caught
    // as well as one taken in prepare.
    QGuiApplication::setPalette(palette);
    PrintJobReports reports;
    PrintableReport* printable = &reports.reportFor(job);
    // The comparison gets this portrait page too, since only colours are checked here, not the
    // fit. The margin of 12.7 mm is half an inch, 48 page units.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                         QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    const QRectF paint = a4.paintRect(QPageLayout::Point);
    const auto pages = printable->report().prepare(
        a4.fullRect(QPageLayout::Point).size() * UnitsPerPoint,
        QRectF(paint.topLeft() * UnitsPerPoint, paint.size() * UnitsPerPoint));
    QVERIFY(pages && !pages->empty());
    int texts = 0;
    for (const ReportPage& page : *pages)
        for (const PageItem& item : page.items) {
            // WCAG AA for text, 4.5 : 1 against the paper; #f0f0f0 on white is 1.14 : 1.
            const double ratio = ContrastRatio(item.color, Paper);
            // Lines and boxes must meet the text limit as well. On white, #767676 just passes with
            // 4.54 : 1 and #777777 fails with 4.48 : 1.
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("\"%1\" in %2: %3 : 1")
                                                  .arg(item.text, item.color.name())
                                                  .arg(ratio, 0, 'f', 2)));
            texts += item.kind == PageItem::Kind::Text;
        }
    // Counted over all pages, so that a report with hardly any text cannot pass unseen.
    QVERIFY(texts > 20);
    // The sheet itself is white under its items.
    const ReportPage& first = pages->front();
    // One pixel to a page unit: A4 becomes 793 x 1123 pixels.
    QImage sheet(first.paperSize.toSize(), QImage::Format_RGB32);
    // Red, so that a white pixel can only come from paintSheet.
    sheet.fill(Qt::red);
    QPainter painter(&sheet);
    paintSheet(painter, first, QRectF(QPointF(0, 0), first.paperSize));
    painter.end();
    // This pixel lies in the margin, clear of the items, so it shows the sheet's background.
    QCOMPARE(sheet.pixelColor(2, 2), Paper);
}

QTEST_MAIN(PaperColoursTest)
#include "tst_papercolours.moc"
