// SPDX-License-Identifier: GPL-3.0-or-later
// The printed comparison of loans: one landscape page on A4 and Letter, every text whole in its
// box, in each language.
#include "report/report.h"
#include "reports/comparisonreport.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QTranslator>

using namespace tarnwick;
using namespace tarnwick::report;

namespace {

// Prepares the printed comparison of four loans on landscape A4 and Letter in English, German and
// French, and checks that it fills one page and that no clipped text outgrows its box. fourLoans
// builds the schedules from plans that dated gives one fixed first payment, and the data slot
// pairs each language with the break-even text expected in it. The test sets the translator and
// the default locale, prepares the pages, puts both back and only then measures the items.
LoanPlan dated(LoanPlan plan) {
    // Payment 1 falls in February 2027, so payment 20 comes 19 months later, in September 2028.
    // The expected texts rely on this date.
    plan.firstPayment = std::chrono::year{2027} / 2 / 1;
    return plan;
}

// Four loans of 100,000 over 360 months: 8.75 %; 7.5 % with 2 points, earned back after
// payment 20 (September 2028); 9 % compounded semi-annually, never; 8.75 % with 10,000 paid
// with payment 12, cheaper from payment 13 on.
LoanComparisonPrintout fourLoans() {
    LoanPlan points = dated({100000, 7.5, 360});
    points.points = 2;
    LoanPlan dear = dated({100000, 9, 360});
    dear.compounding = Compounding::SemiAnnually;
    LoanPlan lump = dated({100000, 8.75, 360});
    lump.events.push_back({.kind = LoanEventKind::Lump, .at = std::int32_t{12}, .amount = 10000});
    // The longest names a window gives its loan: the schedule window's title.
    return {{QStringLiteral("Payment Schedule - $100,000.00 at 8.750%"),
             QStringLiteral("Our bank's offer of this spring, with two points"),
             QStringLiteral("Dear"), QStringLiteral("Lump sum")},
            {BuildSchedule(dated({100000, 8.75, 360})), BuildSchedule(points), BuildSchedule(dear),
             BuildSchedule(lump)},
            RegionalSettings::UnitedStates(),
            QStringLiteral("www.pellandor.example")};
}

} // namespace

// Qt Test pairs the slots by name: onePageEveryTextWhole runs once for each row that its _data
// slot adds.
class ComparisonReportTest : public QObject {
    Q_OBJECT
private slots:
    void onePageEveryTextWhole_data();
    void onePageEveryTextWhole();
};

void ComparisonReportTest::onePageEveryTextWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("breakEven");
    // Three languages by two papers give six rows. The empty language means the source texts, with
    // no translator loaded; its row is labelled "en".
    for (const auto& [language, breakEven] :
         {std::pair{QString(), QStringLiteral("payment 20 (September 2028)")},
          std::pair{QStringLiteral("de"), QStringLiteral("Zahlung 20 (September 2028)")},
          std::pair{QStringLiteral("fr"), QStringLiteral("échéance 20 (septembre 2028)")}})
        for (auto [paper, name] : {std::pair{QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}})
            QTest::newRow(qPrintable((language.isEmpty() ? QStringLiteral("en") : language) +
                                     QStringLiteral(", ") + QLatin1String(name)))
                << language << int(paper) << breakEven;
}

void ComparisonReportTest::onePageEveryTextWhole() {
    QFETCH(QString, language);
    QFETCH(int, paper);
    QFETCH(QString, breakEven);
    QTranslator translator;
    if (!language.isEmpty()) {
        // A missing translation file fails the row here, instead of letting the report print in
        // English.
        QVERIFY(translator.load(QStringLiteral("tarnwick_") + language,
                                QStringLiteral(TARNWICK_QM_DIR)));
        // Installed before the report is constructed, so that a text translated in the constructor
        // is in the language too.
        QCoreApplication::installTranslator(&translator);
    }
    // The months in the language's own names, as the program shows them.
    QLocale::setDefault(language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(language));
    ComparisonReport report;
    report.setData(fourLoans());
    const QPageLayout layout(QPageSize(QPageSize::PageSizeId(paper)), QPageLayout::Landscape,
                             QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // Qt gives the layout in points, the report wants units of 1/96 inch, 4/3 to a point:
    // landscape A4 of 842 x 595 points becomes about 1122.7 x 793.3 units.
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    const auto pages = report.report().prepare(
        layout.fullRect(QPageLayout::Point).size() * UnitsPerPoint,
        QRectF(paint.topLeft() * UnitsPerPoint, paint.size() * UnitsPerPoint));
    // Both settings are process-wide, and a failing check returns from the slot at once, so they
    // are put back before the first check on the pages.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(pages);
    QCOMPARE(pages->size(), std::size_t{1});
    const ReportPage& page = pages->front();
    QVERIFY2(page.texts().contains(breakEven), qPrintable(page.texts().join('|')));
    // Measured at the page's unit, 1/96 inch.
    QImage device(1, 1, QImage::Format_RGB32);
    // 96 dots per inch / 0.0254 m is 3779.5, rounded to 3780. The image is never painted on; it
    // only makes the font metrics come out in the unit of the item rectangles, whatever the
    // screen's resolution.
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    int measured = 0;
    for (const PageItem& item : page.items) {
        // Only a clipped text can lose part of itself at its box, so the others are not measured.
        if (item.kind != PageItem::Kind::Text || !item.clip || item.text.isEmpty())
            continue;
        const QFontMetricsF metrics(item.font, &device);
        // A text that wraps may take lines down its box; any other, one line across it.
        const QSizeF needed =
            item.alignment.testAnyFlags(Qt::Alignment::fromInt(Qt::TextWordWrap))
                ? metrics.boundingRect(item.rect, int(item.alignment), item.text).size()
                : QSizeF(metrics.horizontalAdvance(item.text), metrics.height());
        // The width has no tolerance, the height one unit: a box 15 high accepts a line of up to
        // 16.
        QVERIFY2(needed.width() <= item.rect.width() && needed.height() <= item.rect.height() + 1,
                 qPrintable(QStringLiteral("\"%1\": %2 x %3 in %4 x %5")
                                .arg(item.text)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(item.rect.width())
                                .arg(item.rect.height())));
        // Item rectangles count from the corner of the printable area, so its width is the limit
        // for their right edge.
        QVERIFY2(page.printableArea.contains(item.rect.translated(page.printableArea.topLeft())) ||
                     item.rect.right() <= page.printableArea.width(),
                 qPrintable(item.text));
        ++measured;
    }
    // At least 77 texts must have been measured; without the count, a page whose items were all
    // skipped would pass.
    QVERIFY(measured > 19 * 4);
}

QTEST_MAIN(ComparisonReportTest)
#include "tst_comparisonreport.moc"
