// SPDX-License-Identifier: GPL-3.0-or-later
// The payment chart: title and header per mode, the twelve rows copied from the table, a
// second run starting again at row 0, pages per paper size and the clipping of long cells.

#include "chartfixture.h"
#include "report/reportprinter.h"
#include "reports/paymentchartreport.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace tarnwick;
using report::ReportPage;

Q_DECLARE_METATYPE(tarnwick::CalcMode)
Q_DECLARE_METATYPE(tarnwick::Compounding)

namespace {

// Prepares the chart on a PDF printer with the given paper and returns its pages.
std::vector<ReportPage> prepare(PaymentChartReport& chart, const QPageSize& paper,
                                const QMarginsF& margins = QMarginsF(18, 18, 18, 18)) {
    report::ReportPrinter printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setPageSize(paper);
    printer.printer().setPageMargins(margins, QPageLayout::Point);
    std::vector<ReportPage> pages;
    printer.setPreviewHook([&](const report::PreparedReport& prepared) { pages = prepared.pages; });
    chart.report().previewReport(printer);
    return pages;
}

// The texts of the detail rows: 8 labels a row after the page's title and header labels.
QList<QStringList> detailRows(const std::vector<ReportPage>& pages) {
    QList<QStringList> rows;
    for (const ReportPage& page : pages)
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            const auto& item = page.items[i];
            // Detail labels are the 82 x 15 boxes.
            if (item.kind == report::PageItem::Kind::Text && item.rect.width() == 82) {
                if (rows.isEmpty() || rows.last().size() == 8)
                    rows.append(QStringList());
                rows.last() << item.text;
            }
        }
    return rows;
}

QStringList expectedRow(const SpreadTable& table, int row) {
    QStringList texts;
    for (int c = 0; c < SpreadColumns; ++c)
        texts << QString::fromStdString(table.text[std::size_t(c)][std::size_t(row)]);
    return texts;
}

} // namespace

class PaymentChartReportTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndHeaderByMode_data();
    void titleAndHeaderByMode();
    void headerKeepsTheDollarAndUsesTheRegionalSeparator();
    void termUnitAgreesWithTheNumber_data();
    void termUnitAgreesWithTheNumber();
    void pagesByPaper_data();
    void pagesByPaper();
    void twelveRowsCopiedFromTheTable();
    void secondRunStartsAgainAtRowZero();
    void footerAndDateLine();
    void longCellIsCutAtTheLabelEdges();
    void compoundingUnderTheHeader_data();
    void compoundingUnderTheHeader();
};

void PaymentChartReportTest::titleAndHeaderByMode_data() {
    QTest::addColumn<CalcMode>("mode");
    QTest::addColumn<SpreadInputs>("fields");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("header");
    const SpreadInputs usual{100000, 8.75, 360, 786.7};
    QTest::newRow("payment") << CalcMode::Payment << usual << "Chart of Monthly Payments"
                             << QStringList{"Loan Amount:", "$100000", "Interest Rate:",
                                            "8.75%",        "Term:",   "360 months"};
    // 786.70 prints as $786.7: no trailing zeros.
    QTest::newRow("loan: term first")
        << CalcMode::Loan << usual << "Chart of Loan Amounts"
        << QStringList{"Term:", "360 months", "Interest Rate:", "8.75%", "Payment:", "$786.7"};
    QTest::newRow("rate: payment second")
        << CalcMode::Rate << usual << "Chart of Interest Rates"
        << QStringList{"Loan Amount:", "$100000", "Payment:", "$786.7", "Term:", "360 months"};
    QTest::newRow("term: no term")
        << CalcMode::Term << usual << "Chart of Terms in Months"
        << QStringList{"Loan Amount:", "$100000", "Interest Rate:", "8.75%", "Payment:", "$786.7"};
    QTest::newRow("rate of 8.125")
        << CalcMode::Payment << SpreadInputs{250000, 8.125, 180, 0} << "Chart of Monthly Payments"
        << QStringList{
               "Loan Amount:", "$250000", "Interest Rate:", "8.125%", "Term:", "180 months"};
}

void PaymentChartReportTest::titleAndHeaderByMode() {
    QFETCH(CalcMode, mode);
    QFETCH(SpreadInputs, fields);
    QFETCH(QString, title);
    QFETCH(QStringList, header);
    TestChartSource source(mode, fields);
    PaymentChartReport chart;
    chart.setData(source.data());
    const auto pages = prepare(chart, QPageSize(QPageSize::Letter));
    QCOMPARE(pages.size(), std::size_t(1));
    const QStringList texts = pages[0].texts();
    QCOMPARE(texts.at(0), title);
    QVERIFY(texts.at(1).startsWith(QStringLiteral("Printed at ")));
    QCOMPARE(texts.mid(2, 6), header);
}

void PaymentChartReportTest::headerKeepsTheDollarAndUsesTheRegionalSeparator() {
    RegionalSettings euro;
    euro.currencySymbol = "\u20ac";
    euro.thousandSeparator = ".";
    euro.decimalSeparator = ",";
    const auto header =
        PaymentChartReport::headerFor(CalcMode::Loan, {123456.5, 8.75, 360, 786.7}, euro);
    QCOMPARE(header[1].value, QStringLiteral("8,75%"));
    QCOMPARE(header[2].value, QStringLiteral("$786,7")); // a fixed "$", no grouping
    const auto loan =
        PaymentChartReport::headerFor(CalcMode::Rate, {123456.5, 8.75, 360, 786.7}, euro);
    QCOMPARE(loan[0].value, QStringLiteral("$123456,5"));
}

void PaymentChartReportTest::termUnitAgreesWithTheNumber_data() {
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("text");
    QTest::newRow("360") << 360.0 << "360 months";
    QTest::newRow("1") << 1.0 << "1 month";
    QTest::newRow("12") << 12.0 << "12 months";
    QTest::newRow("fraction") << 0.5 << "0.5 months";
}

void PaymentChartReportTest::termUnitAgreesWithTheNumber() {
    QFETCH(double, term);
    QFETCH(QString, text);
    QCOMPARE(PaymentChartReport::termText(term, RegionalSettings::UnitedStates()), text);
}

void PaymentChartReportTest::pagesByPaper_data() {
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << 1 << QList<int>{12};
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << 1 << QList<int>{12};
    // 300 pt less 36 pt of margins: 352 units. Page 1 has room for (352-304)/24 = 2 rows,
    // later pages for (352-184)/24 = 7.
    QTest::newRow("very short") << QPageSize(QSizeF(612, 300), QPageSize::Point) << 3
                                << QList<int>{2, 7, 3};
}

void PaymentChartReportTest::pagesByPaper() {
    QFETCH(QPageSize, paper);
    QFETCH(int, pages);
    QFETCH(QList<int>, rowsPerPage);
    TestChartSource source;
    PaymentChartReport chart;
    chart.setData(source.data());
    const auto prepared = prepare(chart, paper);
    QCOMPARE(int(prepared.size()), pages);
    for (std::size_t p = 0; p < prepared.size(); ++p) {
        const QStringList texts = prepared[p].texts();
        // Every page opens with the header and ends with the footer.
        QVERIFY(texts.contains(QStringLiteral("Loan Amount:")));
        QVERIFY(texts.contains(QStringLiteral("Tarnwick, 1.6.08")));
        QCOMPARE(texts.contains(QStringLiteral("Chart of Monthly Payments")), p == 0);
        QCOMPARE(int(detailRows({prepared[p]}).size()), rowsPerPage[qsizetype(p)]);
    }
}

void PaymentChartReportTest::twelveRowsCopiedFromTheTable() {
    TestChartSource source(CalcMode::Rate);
    PaymentChartReport chart;
    chart.setData(source.data());
    const QList<QStringList> rows = detailRows(prepare(chart, QPageSize(QPageSize::Letter)));
    QCOMPARE(rows.size(), 12);
    for (int r = 0; r < 12; ++r)
        QCOMPARE(rows[r], expectedRow(source.spread(), r));
    // Leading blanks stay, as the grid has them.
    QCOMPARE(rows[0][0], QStringLiteral(" Loan / Pmt"));
    QCOMPARE(rows[6][4], QStringLiteral(" 8.750%"));
}

void PaymentChartReportTest::secondRunStartsAgainAtRowZero() {
    TestChartSource source;
    PaymentChartReport chart;
    chart.setData(source.data());
    const QList<QStringList> first = detailRows(prepare(chart, QPageSize(QPageSize::Letter)));
    source.set(CalcMode::Loan, {100000, 8.75, 360, 786.7});
    chart.setData(source.data());
    const QList<QStringList> second = detailRows(prepare(chart, QPageSize(QPageSize::Letter)));
    QCOMPARE(first.size(), 12);
    QCOMPARE(second.size(), 12);
    QCOMPARE(second.first(), expectedRow(source.spread(), 0));
    QCOMPARE(second.last(), expectedRow(source.spread(), 11));
}

void PaymentChartReportTest::footerAndDateLine() {
    TestChartSource source;
    PaymentChartReport chart;
    source.setWebAddress(QStringLiteral("loans.example.org"));
    chart.setData(source.data());
    const QStringList texts = prepare(chart, QPageSize(QPageSize::Letter))[0].texts();
    const QStringList footer = texts.mid(texts.size() - 4);
    QCOMPARE(footer.at(0), QStringLiteral("Tarnwick, 1.6.08"));
    QCOMPARE(footer.at(1), QStringLiteral("loans.example.org"));
    QVERIFY(footer.at(2).startsWith(QStringLiteral("NOTE:  While effort")));
    QVERIFY(footer.at(3).endsWith(QStringLiteral("any financial decisions.")));
    // The date line carries today's date in the locale's short form.
    QVERIFY(texts.at(1).contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
}

void PaymentChartReportTest::longCellIsCutAtTheLabelEdges() {
    TestChartSource source;
    source.table().text[0][5] = std::string(40, 'W');
    PaymentChartReport chart;
    chart.setData(source.data());
    const auto pages = prepare(chart, QPageSize(QPageSize::Letter), QMarginsF(0, 0, 0, 0));
    QCOMPARE(pages.size(), std::size_t(1));
    QImage image(pages[0].paperSize.toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    report::paintSheet(painter, pages[0], QRectF(QPointF(0, 0), pages[0].paperSize));
    painter.end();
    // Row 5 is the sixth detail band: its top is 120 + 75 + 5 * 24 = 315. Its first rectangle
    // spans 50..140, the label inside it 54..136 at top 3, 15 high.
    const int top = 315 + 3;
    auto inked = [&](int x0, int x1) {
        for (int y = top + 1; y < top + 14; ++y)
            for (int x = x0; x < x1; ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    return true;
        return false;
    };
    QVERIFY(inked(56, 134));   // the text is there
    QVERIFY(!inked(137, 139)); // and cut at the label's right edge, before the box line
    QVERIFY(!inked(51, 53));   // and at its left edge
    QVERIFY(inked(139, 141));  // the box line itself
}

// A spread compounded otherwise than at each payment says so under the header, in the first
// pair's places, in every mode (a rate spread's cells are rates of that compounding); the
// plain loan's chart has nothing there.
void PaymentChartReportTest::compoundingUnderTheHeader_data() {
    QTest::addColumn<CalcMode>("mode");
    QTest::addColumn<Compounding>("compounding");
    QTest::addColumn<QStringList>("line");
    QTest::newRow("at each payment")
        << CalcMode::Payment << Compounding::Payment << QStringList{QString(), QString()};
    QTest::newRow("monthly") << CalcMode::Payment << Compounding::Monthly
                             << QStringList{"Compounding:", "Monthly"};
    QTest::newRow("semi-annually, rates") << CalcMode::Rate << Compounding::SemiAnnually
                                          << QStringList{"Compounding:", "Semi-annually"};
    QTest::newRow("continuous, terms")
        << CalcMode::Term << Compounding::Continuous << QStringList{"Compounding:", "Continuous"};
}

void PaymentChartReportTest::compoundingUnderTheHeader() {
    QFETCH(CalcMode, mode);
    QFETCH(Compounding, compounding);
    QFETCH(QStringList, line);
    TestChartSource source(mode);
    source.setCompounding(compounding);
    PaymentChartReport chart;
    chart.setData(source.data());
    const auto pages = prepare(chart, QPageSize(QPageSize::Letter));
    QCOMPARE(pages.size(), std::size_t(1));
    const QStringList texts = pages[0].texts();
    QCOMPARE(texts.mid(8, 2), line);
    QCOMPARE(detailRows(pages).size(), SpreadRows); // the rows stay where they were
    if (line[0].isEmpty())
        return;
    int found = 0;
    for (const report::PageItem& item : pages[0].items)
        if (item.kind == report::PageItem::Kind::Text && item.text == line[0]) {
            ++found;
            QCOMPARE(item.rect.right(), 177.0);      // the captions' right edge
            QVERIFY(item.rect.top() > 120 + 46);     // below the header's lower line
            QVERIFY(item.rect.bottom() <= 120 + 75); // and above the first row
        }
    QCOMPARE(found, 1);
}

QTEST_MAIN(PaymentChartReportTest)
#include "tst_paymentchartreport.moc"
