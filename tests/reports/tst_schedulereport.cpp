// SPDX-License-Identifier: GPL-3.0-or-later
// The printed schedule: every page headed by the column captions, the rows in order, a footer
// per calendar year that adds up that year's rows, a summary of the totals, "Page N of M", the
// table centred on A4 and Letter, and the PDF read back with pdftotext.

#include "calc/schedule.h"
#include "calc/schedule_writers.h"
#include "report/reportprinter.h"
#include "reports/schedulereport.h"
#include "services/loanterms.h"
#include "services/scheduleprintout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <map>

using namespace tarnwick;
using namespace tarnwick::report;

namespace {

const RegionalSettings US = RegionalSettings::UnitedStates();
constexpr const char* SavingsNoteOf122Months =
    "The extra payment saves 122 months (10 years 2 months) sooner, $72,330.29 less interest.";

QString money(std::int64_t cents) {
    return QString::fromStdString(ScheduleCurrency(cents, US));
}

struct Sheet {
    QPageLayout layout;
    QSizeF paper() const { return layout.fullRect(QPageLayout::Point).size() * UnitsPerPoint; }
    QRectF printable() const {
        const QRectF r = layout.paintRect(QPageLayout::Point);
        return QRectF(r.topLeft() * UnitsPerPoint, r.size() * UnitsPerPoint);
    }
};

Sheet sheet(QPageSize::PageSizeId id, qreal marginMm) {
    return {QPageLayout(QPageSize(id), QPageLayout::Portrait,
                        QMarginsF(marginMm, marginMm, marginMm, marginMm),
                        QPageLayout::Millimeter)};
}

// The monthly payments of request from January 2027.
LoanPlan fromJanuary2027(LoanPlan request) {
    request.firstPayment = std::chrono::year(2027) / std::chrono::January / 1;
    return request;
}

struct Printed {
    Schedule schedule;
    SchedulePrintout data;
    ScheduleReport report;
    std::vector<ReportPage> pages;

    Printed(const LoanPlan& request, const Sheet& on)
        : schedule(BuildSchedule(fromJanuary2027(request))) {
        data.schedule = schedule;
        // A note under the totals, as an extra payment of 100 a month would have it.
        data.extraSavings = ScheduleSavings{122, 7233029};
        data.regional = US;
        report.setData(data);
        auto prepared = report.report().prepare(on.paper(), on.printable());
        if (prepared)
            pages = std::move(*prepared);
    }
};

// What one page shows, read back from its texts.
struct PageReading {
    bool captionsFirst = false; // the column captions head the body
    QList<int> rows;            // the payment numbers in order
    QList<QStringList> rowTexts;
    QList<QStringList> years; // "2027: 12 payments", payments, interest, principal, balance
    QStringList summary;      // "Total (360)", payments, interest, principal, note
    QString pageNumber;
};

PageReading read(const ReportPage& page) {
    PageReading out;
    const QStringList t = page.texts();
    const QStringList captions = ScheduleReport::columnCaptions();
    const qsizetype at = t.indexOf(captions[0]);
    out.captionsFirst = at >= 0 && t.mid(at, captions.size()) == captions;
    const QRegularExpression number(QStringLiteral("^\\d+$"));
    const QRegularExpression year(QStringLiteral("^\\d{4}: \\d+ payments?$"));
    for (qsizetype i = at + captions.size(); i < t.size();) {
        if (number.match(t[i]).hasMatch()) {
            out.rows << t[i].toInt();
            out.rowTexts << t.mid(i, 6);
            i += 6;
        } else if (year.match(t[i]).hasMatch()) {
            out.years << t.mid(i, 5);
            i += 5;
        } else if (t[i].startsWith(QStringLiteral("Total ("))) {
            out.summary = t.mid(i, 5);
            i += 5;
        } else {
            if (t[i].startsWith(QStringLiteral("Page ")))
                out.pageNumber = t[i];
            ++i;
        }
    }
    return out;
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class ScheduleReportTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAddUp_data();
    void pagesAddUp();
    void tableIsCentred_data();
    void tableIsCentred();
    void pdfReadsBack();
    void termsOfTheLoanAndItsSchedule_data();
    void termsOfTheLoanAndItsSchedule();
    void compoundedLoanPrintsItsRates_data();
    void compoundedLoanPrintsItsRates();
    void costsPrintWhereTheAprDiffers_data();
    void costsPrintWhereTheAprDiffers();
    void yearFootersSayWhatTheyCount_data();
    void yearFootersSayWhatTheyCount();
    void crowdedTitleBandKeepsItsTextsApart_data();
    void crowdedTitleBandKeepsItsTextsApart();
};

void ScheduleReportTest::pagesAddUp_data() {
    QTest::addColumn<double>("term");
    QTest::addColumn<int>("paper");
    QTest::newRow("360 months, A4") << 360.0 << int(QPageSize::A4);
    QTest::newRow("360 months, Letter") << 360.0 << int(QPageSize::Letter);
    QTest::newRow("12000 months, A4") << 12000.0 << int(QPageSize::A4);
}

void ScheduleReportTest::pagesAddUp() {
    QFETCH(double, term);
    QFETCH(int, paper);
    const Sheet on = sheet(QPageSize::PageSizeId(paper), 12.7);
    Printed p({100000, 8.75, term}, on);
    const std::size_t n = p.schedule.rows.size();
    QCOMPARE(n, std::size_t(term));
    QVERIFY(!p.pages.empty());

    // Rows of 16 units under a 32-unit header, above a 64-unit footer: a full page holds at
    // most (height - 96) / 16 rows, the first page fewer for the 168-unit title.
    const qreal height = on.printable().height();
    const std::size_t perPage = std::size_t((height - 96) / 16);
    QVERIFY(p.pages.size() * perPage >= n);
    // ...and at least (height - 96) / (16 + 26 / 12) rows (a year's footer per 12 rows).
    QVERIFY(p.pages.size() <= n / std::size_t((height - 96) / (16 + 26.0 / 12)) + 2);

    QList<int> rows;
    QList<QStringList> years;
    QStringList summary;
    const QString count = QString::number(p.pages.size());
    for (std::size_t i = 0; i < p.pages.size(); ++i) {
        const PageReading page = read(p.pages[i]);
        QVERIFY2(page.captionsFirst, qPrintable(QStringLiteral("page %1").arg(i + 1)));
        QCOMPARE(page.pageNumber, QStringLiteral("Page %1 of %2").arg(i + 1).arg(count));
        QVERIFY2(!page.rows.isEmpty() || !page.summary.isEmpty(), "an empty page");
        rows << page.rows;
        years << page.years;
        if (!page.summary.isEmpty()) {
            QCOMPARE(i + 1, p.pages.size()); // the summary closes the last page
            summary = page.summary;
        }
        for (const QStringList& r : page.rowTexts) {
            const ScheduleRow& row = p.schedule.rows[std::size_t(r[0].toInt() - 1)];
            QCOMPARE(r[2], money(row.payment));
            QCOMPARE(r[5], money(row.balance));
        }
    }
    // Every payment once, in order.
    QCOMPARE(rows.size(), qsizetype(n));
    for (qsizetype i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i], int(i + 1));

    // Each calendar year's footer adds up that year's rows (summed here from the schedule).
    struct Sum {
        std::int64_t payment = 0, interest = 0, principal = 0, balance = 0;
        int count = 0;
    };
    std::map<int, Sum> byYear;
    std::int64_t paid = 0, interest = 0, principal = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ScheduleRow& r = p.schedule.rows[i];
        Sum& s = byYear[2027 + int(i / 12)];
        s.payment += r.payment;
        s.interest += r.interest;
        s.principal += r.principal;
        s.balance = r.balance;
        ++s.count;
        paid += r.payment;
        interest += r.interest;
        principal += r.principal;
    }
    QCOMPARE(years.size(), qsizetype(byYear.size()));
    auto y = byYear.begin();
    for (const QStringList& footer : years) {
        const Sum& s = (y++)->second;
        QCOMPARE(footer[0],
                 QStringLiteral("%1: %2 payments").arg(std::prev(y)->first).arg(s.count));
        QCOMPARE(footer[1], money(s.payment));
        QCOMPARE(footer[2], money(s.interest));
        QCOMPARE(footer[3], money(s.principal));
        QCOMPARE(footer[4], money(s.balance));
    }
    QCOMPARE(summary,
             QStringList({QStringLiteral("Total (%1)").arg(n), money(paid), money(interest),
                          money(principal), QString::fromLatin1(SavingsNoteOf122Months)}));
    if (term == 360) // worked by hand in exact decimal arithmetic
        QCOMPARE(summary[1], QStringLiteral("$283,212.97"));
}

void ScheduleReportTest::tableIsCentred_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<double>("margin");
    QTest::newRow("A4, 10 mm") << int(QPageSize::A4) << 10.0;
    QTest::newRow("Letter, 0.5 inch") << int(QPageSize::Letter) << 12.7;
    QTest::newRow("A4, 20 mm") << int(QPageSize::A4) << 20.0;
    QTest::newRow("Letter, 20 mm") << int(QPageSize::Letter) << 20.0;
}

void ScheduleReportTest::tableIsCentred() {
    QFETCH(int, paper);
    QFETCH(double, margin);
    const Sheet on = sheet(QPageSize::PageSizeId(paper), margin);
    Printed p({100000, 8.75, 24}, on);
    QVERIFY(!p.pages.empty());
    qreal left = 1e9, right = -1e9;
    for (const PageItem& item : p.pages[0].items)
        if (item.kind == PageItem::Kind::Line) {
            left = std::min(left, item.rect.left());
            right = std::max(right, item.rect.right());
        }
    const qreal width = on.printable().width();
    QCOMPARE(right - left, ScheduleReport::TableWidth);
    QVERIFY2(qAbs(left - (width - right)) < 0.01,
             qPrintable(QStringLiteral("%1 left, %2 right").arg(left).arg(width - right)));
}

void ScheduleReportTest::pdfReadsBack() {
    QTemporaryDir dir;
    const Sheet on = sheet(QPageSize::A4, 12.7);
    Printed p({100000, 8.75, 360}, on);
    const int count = int(p.pages.size());
    ReportPrinter printer;
    const PreparedReport prepared{
        std::move(p.pages), QStringLiteral("Payment Schedule"), on.layout, {}};
    const QString path = dir.filePath(QStringLiteral("schedule.pdf"));
    printer.savePdf(prepared, path);
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(count))),
             qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    for (const char* expected : {"Payment Schedule", "Loan amount:", "No.", "Balance",
                                 // month 1 of the default loan, worked by hand
                                 "$786.70", "$729.17", "$57.53", "$99,942.47",
                                 // the totals: 283,212.97 paid, 183,212.97 of it interest
                                 "$283,212.97", "$183,212.97", "NO WARRANTY", "Tarnwick, "})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    QVERIFY(text.contains(QStringLiteral("Page 1 of %1").arg(count)));
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(count)));
    // The captions head every page: one "Principal" per page, besides none elsewhere.
    QCOMPARE(text.count(QStringLiteral("Principal")), count);
}

using Terms = std::vector<std::pair<QString, QString>>;

void ScheduleReportTest::termsOfTheLoanAndItsSchedule_data() {
    QTest::addColumn<int>("frequency");
    QTest::addColumn<double>("extra");
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<QString>("note");
    const QString first = QLocale().toString(QDate(2027, 1, 1), QLocale::LongFormat);
    // The default loan from 1 January 2027: 360 payments of 786.70, the last in December 2056.
    QTest::newRow("monthly") << int(PaymentFrequency::Monthly) << 0.0
                             << Terms{{"Loan amount:", "$100,000.00"},
                                      {"Annual rate:", "8.750%"},
                                      {"Term:", "360 months (30 years)"},
                                      {"Payment frequency:", "Monthly"},
                                      {"Monthly payment:", "$786.70"},
                                      {"Extra payment:", "$0.00"},
                                      {"First payment:", first},
                                      {"Paid off:", "December 2056"},
                                      {"Payments:", "360 months (30 years)"},
                                      {"Total interest:", "$183,212.97"}}
                             << QString();
    // 100 more a month: 238 months, the last in October 2046, 110,882.68 of interest.
    QTest::newRow("extra payment")
        << int(PaymentFrequency::Monthly) << 100.0
        << Terms{{"Loan amount:", "$100,000.00"},
                 {"Annual rate:", "8.750%"},
                 {"Term:", "360 months (30 years)"},
                 {"Payment frequency:", "Monthly"},
                 {"Monthly payment:", "$786.70"},
                 {"Extra payment:", "$100.00"},
                 {"First payment:", first},
                 {"Paid off:", "October 2046"},
                 {"Payments:", "238 months (19 years 10 months)"},
                 {"Total interest:", "$110,882.68"}}
        << "The extra payment saves 122 months (10 years 2 months) sooner, $72,330.29 less "
           "interest.";
    // 120 quarters of 2,363.64, the last 357 months after the first.
    QTest::newRow("quarterly")
        << int(PaymentFrequency::Quarterly) << 0.0
        << Terms{{"Loan amount:", "$100,000.00"},    {"Annual rate:", "8.750%"},
                 {"Term:", "360 months (30 years)"}, {"Payment frequency:", "Quarterly"},
                 {"Regular payment:", "$2,363.64"},  {"Extra payment:", "$0.00"},
                 {"First payment:", first},          {"Paid off:", "October 2056"},
                 {"Payments:", "120 payments"},      {"Total interest:", "$183,634.30"}}
        << QString();
}

// The title band's terms and the note under the totals come from the printout's loan and
// schedules, not from any window.
void ScheduleReportTest::termsOfTheLoanAndItsSchedule() {
    QFETCH(int, frequency);
    QFETCH(double, extra);
    QFETCH(Terms, terms);
    QFETCH(QString, note);
    LoanPlan plan{100000, 8.75, 360, extra, {}, PaymentFrequency(frequency), {}};
    plan.firstPayment = std::chrono::year(2027) / 1 / 1;
    SchedulePrintout printout;
    printout.schedule = BuildSchedule(plan);
    if (extra > 0) {
        LoanPlan plain = plan;
        plain.extra = 0;
        printout.extraSavings = SavingsOfExtraPayment(BuildSchedule(plain), printout.schedule);
    }
    printout.regional = US;
    ScheduleReport report;
    report.setData(printout);
    const Sheet a4 = sheet(QPageSize::A4, 12.7);
    const auto pages = report.report().prepare(a4.paper(), a4.printable());
    QVERIFY(pages && !pages->empty());
    // The title band: each caption with its value after it.
    const QStringList first = pages->front().texts();
    for (const auto& [caption, value] : terms) {
        const qsizetype at = first.indexOf(caption);
        QVERIFY2(at >= 0, qPrintable(caption));
        QCOMPARE(first.value(at + 1), value);
    }
    // The note ends the summary, on the last page.
    const QStringList last = pages->back().texts();
    if (note.isEmpty())
        QVERIFY(!last.join('|').contains(QStringLiteral("saves")));
    else
        QVERIFY2(last.contains(note), qPrintable(last.join('|')));
}

void ScheduleReportTest::compoundedLoanPrintsItsRates_data() {
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
}

// A mortgage guide's worked example, 500,000 at 5 % compounded semi-annually over 300 months:
// 2,908.02 a month, an effective rate of 1.025^2 - 1 = 5.0625 %. All twelve terms are printed
// in the title band, above the column captions, on either paper.
void ScheduleReportTest::compoundedLoanPrintsItsRates() {
    QFETCH(int, paper);
    LoanPlan plan{500000, 5, 300};
    plan.compounding = Compounding::SemiAnnually;
    plan.firstPayment = std::chrono::year(2027) / 1 / 1;
    SchedulePrintout printout;
    printout.schedule = BuildSchedule(plan);
    printout.regional = US;
    ScheduleReport report;
    report.setData(printout);
    const Sheet s = sheet(QPageSize::PageSizeId(paper), 20);
    const auto pages = report.report().prepare(s.paper(), s.printable());
    QVERIFY(pages && !pages->empty());
    const QStringList first = pages->front().texts();
    const Terms terms{{"Loan amount:", "$500,000.00"},       {"Annual rate:", "5.000%"},
                      {"Payment frequency:", "Monthly"},     {"Compounding:", "Semi-annually"},
                      {"Effective rate:", "5.063%"},         {"Monthly payment:", "$2,908.02"},
                      {"Payments:", "300 months (25 years)"}};
    for (const auto& [caption, value] : terms) {
        const qsizetype at = first.indexOf(caption);
        QVERIFY2(at >= 0, qPrintable(caption));
        QCOMPARE(first.value(at + 1), value);
    }
    const auto& items = pages->front().items;
    const auto top = [&](const QString& text) {
        for (const report::PageItem& item : items)
            if (item.text == text)
                return item.rect.top();
        return qreal(-1);
    };
    const qreal columns = top(ScheduleReport::columnCaptions().front());
    QVERIFY(columns > 0);
    for (const char* caption : {"Effective rate:", "Total interest:"}) {
        const qreal at = top(caption);
        QVERIFY2(at > 0 && at + 17 <= columns, caption);
    }
}

void ScheduleReportTest::yearFootersSayWhatTheyCount_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("footers");
    // 13 months from January 2027: twelve payments in 2027, the last one in 2028.
    QTest::newRow("English") << "en" << QStringList{"2027: 12 payments", "2028: 1 payment"};
    QTest::newRow("German") << "de" << QStringList{"2027: 12 Zahlungen", "2028: 1 Zahlung"};
    QTest::newRow("French") << "fr" << QStringList{"2027 : 12 échéances", "2028 : 1 échéance"};
}

void ScheduleReportTest::yearFootersSayWhatTheyCount() {
    QFETCH(QString, language);
    QFETCH(QStringList, footers);
    QTranslator translator;
    if (language != QLatin1String("en")) {
        QVERIFY(translator.load(QStringLiteral("tarnwick_") + language,
                                QStringLiteral(TARNWICK_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    Printed p({100000, 8.75, 13}, sheet(QPageSize::A4, 12.7));
    QCoreApplication::removeTranslator(&translator);
    QStringList shown;
    for (const ReportPage& page : p.pages)
        for (const QString& text : page.texts())
            if (text.startsWith(QLatin1String("202")))
                shown << text;
    QCOMPARE(shown, footers);
}

void ScheduleReportTest::costsPrintWhereTheAprDiffers_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("fees");
    QTest::addColumn<Terms>("terms"); // empty: no APR, amount financed or finance charge
    // 100,000 at 8 % over 360 months pays 733.76 a month, the last 740.63 (by hand from the
    // balance): with 2 points and 5,000 of fees, 93,000 is financed at 8.78 % (the calculator
    // maker's worked example), for 359 x 733.76 + 740.63 - 93,000 = 171,160.47.
    const Terms costs{
        {"APR:", "8.78 %"}, {"Amount financed:", "$93,000.00"}, {"Finance charge:", "$171,160.47"}};
    QTest::newRow("A4 with costs") << int(QPageSize::A4) << 2.0 << 5000.0 << costs;
    QTest::newRow("Letter with costs") << int(QPageSize::Letter) << 2.0 << 5000.0 << costs;
    QTest::newRow("A4 without") << int(QPageSize::A4) << 0.0 << 0.0 << Terms{};
}

// The APR and what it is worked out from are printed where points, fees or odd days part it
// from the rate, with every other term, all of them in the title band above the column
// captions; a plain loan's title band is as it was.
void ScheduleReportTest::costsPrintWhereTheAprDiffers() {
    QFETCH(int, paper);
    QFETCH(double, points);
    QFETCH(double, fees);
    QFETCH(Terms, terms);
    LoanPlan plan = fromJanuary2027({100000, 8, 360});
    plan.points = points;
    plan.fees = fees;
    SchedulePrintout printout;
    printout.schedule = BuildSchedule(plan);
    printout.regional = US;
    ScheduleReport report;
    report.setData(printout);
    const Sheet s = sheet(QPageSize::PageSizeId(paper), 20);
    const auto pages = report.report().prepare(s.paper(), s.printable());
    QVERIFY(pages && !pages->empty());
    const QStringList first = pages->front().texts();
    for (const auto& [caption, value] : terms) {
        const qsizetype at = first.indexOf(caption);
        QVERIFY2(at >= 0, qPrintable(caption));
        QCOMPARE(first.value(at + 1), value);
    }
    if (terms.empty())
        for (const char* caption : {"APR:", "Amount financed:", "Finance charge:"})
            QVERIFY2(!first.contains(caption), caption);
    const auto& items = pages->front().items;
    const auto top = [&](const QString& text) {
        for (const report::PageItem& item : items)
            if (item.text == text)
                return item.rect.top();
        return qreal(-1);
    };
    const qreal columns = top(ScheduleReport::columnCaptions().front());
    QVERIFY(columns > 0);
    qreal lowest = 0;
    for (const char* caption : {"Loan amount:", "Compounding:", "Effective rate:",
                                "Monthly payment:", "Payments:", "Total interest:"}) {
        const qreal at = top(caption);
        QVERIFY2(at > 0, caption);
        lowest = std::max(lowest, at);
    }
    for (const auto& [caption, value] : terms)
        lowest = std::max(lowest, top(caption));
    QVERIFY(lowest + 15 <= columns);
}

void ScheduleReportTest::crowdedTitleBandKeepsItsTextsApart_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("notReached"); // the mark of an event no payment reaches
    QTest::addColumn<QString>("lump");       // the line of the first lump sum
    struct Language {
        QString name, notReached, lump;
    };
    for (const Language& l :
         {Language{QString(), QStringLiteral("not reached"),
                   QStringLiteral("[2] Lump sum of $1,500.00 at payment 12")},
          Language{QStringLiteral("de"), QStringLiteral("nicht erreicht"),
                   QStringLiteral("[2] Sondertilgung von $1,500.00 bei Zahlung 12")},
          Language{QStringLiteral("fr"), QStringLiteral("non atteint"),
                   QStringLiteral("[2] Remboursement anticipé de $1,500.00 à l’échéance 12")}})
        for (auto [paper, name] : {std::pair{QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}})
            QTest::newRow(qPrintable((l.name.isEmpty() ? QStringLiteral("en") : l.name) +
                                     QStringLiteral(", ") + QLatin1String(name)))
                << l.name << int(paper) << l.notReached << l.lump;
}

// A loan with points, fees, odd days, semi-annual compounding and 34 events: the title band
// with the APR and its terms, the events listed under it and the column captions each keep
// their room on the first page, every text whole and none over another, in each language.
void ScheduleReportTest::crowdedTitleBandKeepsItsTextsApart() {
    QFETCH(QString, language);
    QFETCH(int, paper);
    QFETCH(QString, notReached);
    QFETCH(QString, lump);
    // From a Wednesday in September, the longest date in each of the three languages.
    LoanPlan plan{250000, 6.25, 360};
    plan.firstPayment = std::chrono::year(2027) / 9 / 29;
    plan.compounding = Compounding::SemiAnnually;
    plan.points = 1.25;
    plan.fees = 2400;
    plan.financedFees = 750;
    plan.advanceDate = std::chrono::year(2027) / 7 / 17;
    plan.events.push_back({.kind = LoanEventKind::InterestOnly, .at = std::int32_t{1}, .count = 6});
    for (std::int32_t at = 12; at <= 12 * 30; at += 12)
        plan.events.push_back({.kind = LoanEventKind::Lump, .at = at, .amount = 1500});
    plan.events.push_back(
        {.kind = LoanEventKind::Extra, .at = std::int32_t{25}, .amount = 75, .until = 120});
    plan.events.push_back({.kind = LoanEventKind::Rate, .at = std::int32_t{61}, .rate = 5.875});
    plan.events.push_back({.kind = LoanEventKind::Balloon, .at = std::int32_t{400}});
    QCOMPARE(plan.events.size(), std::size_t(34));
    LoanPlan plain = plan;
    plain.events.clear();
    SchedulePrintout printout;
    printout.schedule = BuildSchedule(plan);
    printout.regional = US;
    printout.eventsChange = CompareWithPlain(BuildSchedule(plain), printout.schedule);
    printout.webAddress = QStringLiteral("www.pellandor.example");

    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("tarnwick_") + language,
                                QStringLiteral(TARNWICK_QM_DIR)));
        QCoreApplication::installTranslator(&translator);
    }
    QLocale::setDefault(language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(language));
    ScheduleReport report;
    report.setData(printout);
    const Sheet s = sheet(QPageSize::PageSizeId(paper), 20);
    const auto pages = report.report().prepare(s.paper(), s.printable());
    const QStringList captions = ScheduleReport::columnCaptions();
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(pages && !pages->empty());
    const ReportPage& page = pages->front();
    const QStringList texts = page.texts();
    // The events are there, the one beyond the loan's end marked, and the rows of the table.
    QVERIFY2(std::any_of(texts.begin(), texts.end(),
                         [&](const QString& t) { return t.contains(notReached); }),
             qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(lump), qPrintable(texts.join('|')));
    // The first page still carries payments under the captions.
    const qsizetype captionsAt = texts.indexOf(captions.front());
    QVERIFY(captionsAt >= 0);
    QCOMPARE(texts.mid(captionsAt, captions.size()), captions);
    QCOMPARE(texts.value(captionsAt + captions.size()), QStringLiteral("1"));

    // Where each text is inked, measured at the page's unit (1/96 inch): its box as aligned,
    // grown to the text where it is not cut at the box's edges.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    struct Inked {
        QString text;
        QRectF rect;
    };
    std::vector<Inked> inked;
    qreal captionsTop = -1;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Kind::Text && item.text == captions.front()) {
            captionsTop = item.rect.top();
            break;
        }
    QVERIFY(captionsTop > 0);
    // Down to the column captions and their row: the title band and the events; and the page
    // footer's notice, which must stay on the page too.
    const qreal footerTop = page.printableArea.height() - 64;
    for (const PageItem& item : page.items) {
        const bool footer = item.rect.top() >= footerTop;
        if (item.kind != PageItem::Kind::Text || item.text.isEmpty() || item.pageNumber ||
            (item.rect.top() > captionsTop + 1 && !footer))
            continue;
        const QFontMetricsF metrics(item.font, &device);
        const QRectF needed = metrics.boundingRect(item.rect, int(item.alignment), item.text);
        if (item.clip && item.rect.width() > 0 && item.rect.height() > 0)
            QVERIFY2(needed.width() <= item.rect.width() + 0.5 &&
                         needed.height() <= item.rect.height() + 1,
                     qPrintable(QStringLiteral("\"%1\" cut: %2 x %3 in %4 x %5")
                                    .arg(item.text)
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(item.rect.width())
                                    .arg(item.rect.height())));
        const QRectF ink = item.clip ? needed.intersected(item.rect) : needed;
        QVERIFY2(
            QRectF(QPointF(0, 0), page.printableArea.size()).contains(ink.adjusted(1, 1, -1, -1)),
            qPrintable(QStringLiteral("\"%1\" off the page: %2 to %3 of %4")
                           .arg(item.text)
                           .arg(ink.left())
                           .arg(ink.right())
                           .arg(page.printableArea.width())));
        inked.push_back({item.text, ink});
    }
    // Down to the column captions and their row: the title band and the events.
    for (std::size_t a = 0; a < inked.size(); ++a) {
        for (std::size_t b = a + 1; b < inked.size(); ++b) {
            // A hair of a line's leading may touch the next line; a glyph may not.
            const QRectF both = inked[a].rect.intersected(inked[b].rect);
            QVERIFY2(
                both.isEmpty() || both.height() < 1.5 || both.width() < 1.5,
                qPrintable(QStringLiteral("\"%1\" over \"%2\"").arg(inked[a].text, inked[b].text)));
        }
    }
    QVERIFY(qsizetype(inked.size()) > 30 + 12 + captions.size());
}

QTEST_MAIN(ScheduleReportTest)
#include "tst_schedulereport.moc"
