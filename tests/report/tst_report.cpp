// SPDX-License-Identifier: GPL-3.0-or-later
// The report engine: pagination by the printable area, the order of bands and handlers, the
// cancel, resolution-independent pages, and printing into a PDF.

#include "../platform/filesizelimit.h"
#include "report/report.h"
#include "report/reportprinter.h"

#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace tarnwick::report;

namespace {

// Band heights of the payment chart: title 120, header 75, detail 24, footer 109.
struct MarkedReport {
    Report report;
    int records = 12;
    // Number of the row to hand out next, and so also the count of rows taken so far; the cancel
    // test reads it for that.
    int next = 0;
    int headerRuns = 0;
    QList<bool> flagsSeen; // needData's flag as each call found it
    // The one label of the detail band, owned by the report. needData rewrites its text for each
    // record, so a prepared page has to keep its own copy of the text.
    Label* row = nullptr;

    // The handlers capture this, so a MarkedReport must stay where it was built and not be copied
    // or moved. Each band gets one label with a text of its own, which makes the order of the
    // bands on a page readable from the page's texts.
    MarkedReport() {
        report.title = QStringLiteral("of Tests");
        Band& title = report.addBand(BandType::Title, 120);
        title.addLabel(Label::fixed(QRectF(0, 0, 100, 20), Qt::AlignLeft, QFont()))
            ->setText(QStringLiteral("title"));
        Band& header = report.addBand(BandType::PageHeader, 75);
        header.addLabel(Label::fixed(QRectF(0, 0, 100, 20), Qt::AlignLeft, QFont()))
            ->setText(QStringLiteral("header"));
        header.beforePrint = [this](bool&) { ++headerRuns; };
        Band& detail = report.addBand(BandType::Detail, 24);
        // The pointer is used after the footer band has been added and all through prepare(), so
        // labels must keep their address while the report grows.
        row = detail.addLabel(Label::fixed(QRectF(0, 0, 100, 20), Qt::AlignLeft, QFont()));
        Band& footer = report.addBand(BandType::PageFooter, 109);
        footer.addLabel(Label::fixed(QRectF(0, 0, 100, 20), Qt::AlignLeft, QFont()))
            ->setText(QStringLiteral("footer"));
        // Starting again from row 0 lets the same report be prepared more than once, as the cancel
        // test does. The flag is left as it came, so the report goes ahead.
        report.beforePrint = [this](bool&) { next = 0; };
        // The flag works both ways: it is recorded as the engine passed it, then set to say
        // whether there is another record. Twelve records take thirteen calls, the last of which
        // answers false and leaves the label alone.
        report.needData = [this](bool& more) {
            flagsSeen << more;
            more = next < records;
            if (more)
                row->setText(QStringLiteral("row %1").arg(next++));
        };
    }
    // Puts a margin of 20 units around the printable area, which makes the sheet 40 units higher
    // and 776 of 816 units usable across. A prepare() without a result comes back as an empty
    // list.
    std::vector<ReportPage> prepare(qreal printableHeight) {
        auto pages =
            report.prepare(QSizeF(816, printableHeight + 40), QRectF(20, 20, 776, printableHeight));
        return pages ? *pages : std::vector<ReportPage>{};
    }
};

// Cancels at the given record.
struct CancelAt : ProgressMonitor {
    // advance() answers false as soon as the count reaches this number, which asks the engine to
    // stop.
    int at;
    // Counted separately so that a test can see whether a progress display that was started was
    // also finished.
    int started = 0, finished = 0;
    explicit CancelAt(int record) : at(record) {}
    void start(const QString&, const QString&, int) override { ++started; }
    bool advance(int done) override { return done < at; }
    void finish() override { ++finished; }
};

// Height of the dark area, from the first to the last row with a pixel darker than 128, with light
// rows in between counted too. Ink in rows 20 to 53 gives 34; an image without ink gives 0.
int inkRows(const QImage& image) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Gives an empty text if the program cannot be started or does not finish in 20 seconds; the exit
// code is not looked at.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void pagination_data();
    void pagination();
    void footerSitsAtTheBottom();
    void needDataFlagIsTrueOnlyOnTheFirstCall();
    void reportThatSaysNoHasNoPages();
    void bandThatSaysNoIsSkipped();
    void cancelWhilePreparing();
    void previewForcesOrientationAndDiscardsPages();
    void pageDrawsTheSameAtAnyResolution();
    void printsIntoPdf_data();
    void printsIntoPdf();
    void noPrinterIsAnError();
    void unwritablePdfNamesThePath();
    void pdfOnAFullDiskKeepsTheOldFile();
};

// The three fixed bands take 304 units on page 1 and 184 later. At 592 units 288 are left, exactly
// twelve rows; at 591 only eleven fit and one moves on. At 350 there is room for 46 / 24, one row,
// then 166 / 24, six, and the last five follow. At 200 not even a later page has 24 units free, so
// twelve pages take one row each; the round brackets there make a list of twelve ones.
void ReportTest::pagination_data() {
    QTest::addColumn<qreal>("printableHeight");
    QTest::addColumn<QList<int>>("rowsPerPage");
    // Page 1 holds floor((H - 120 - 75 - 109) / 24) rows, later pages floor((H - 75 - 109) / 24).
    QTest::newRow("Letter") << qreal(960) << QList<int>{12};
    QTest::newRow("just fits: 483 + 109") << qreal(592) << QList<int>{12};
    QTest::newRow("one unit short") << qreal(591) << QList<int>{11, 1};
    QTest::newRow("very short paper") << qreal(350) << QList<int>{1, 6, 5};
    // No row fits at all: every page still takes one, so the report ends.
    QTest::newRow("too short for any row") << qreal(200) << QList<int>(12, 1);
}

// The row number runs on across the pages, so a row lost or repeated at a page break shows up as a
// wrong text. The title is expected on the first page alone, and the header's handler must run
// once for each page.
void ReportTest::pagination() {
    QFETCH(qreal, printableHeight);
    QFETCH(QList<int>, rowsPerPage);
    MarkedReport r;
    const std::vector<ReportPage> pages = r.prepare(printableHeight);
    QCOMPARE(int(pages.size()), rowsPerPage.size());
    QCOMPARE(r.headerRuns, rowsPerPage.size());
    int row = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        QStringList expected;
        if (p == 0)
            expected << QStringLiteral("title");
        expected << QStringLiteral("header");
        for (int i = 0; i < rowsPerPage[qsizetype(p)]; ++i)
            expected << QStringLiteral("row %1").arg(row++);
        expected << QStringLiteral("footer");
        QCOMPARE(pages[p].texts(), expected);
    }
}

// Item positions count from the top of the printable area, not of the sheet. On page 1 the eleven
// rows end at 120 + 75 + 264 = 459 and on page 2 the single row ends at 99, yet both footers start
// at 482.
void ReportTest::footerSitsAtTheBottom() {
    MarkedReport r;
    const std::vector<ReportPage> pages = r.prepare(591);
    QCOMPARE(pages.size(), std::size_t(2));
    for (const ReportPage& page : pages) {
        QCOMPARE(page.items.back().text, QStringLiteral("footer"));
        QCOMPARE(page.items.back().rect.top(), 591.0 - 109);
    }
    // On page 2 the header opens the page and the first row follows right under it.
    QCOMPARE(pages[1].items[0].rect.top(), 0.0);
    QCOMPARE(pages[1].items[1].rect.top(), 75.0);
}

// Three records need four calls. The later calls find false although the handler answered true the
// time before, so the engine resets the flag. A handler must set it for each further row.
void ReportTest::needDataFlagIsTrueOnlyOnTheFirstCall() {
    MarkedReport r;
    r.records = 3;
    r.prepare(960);
    QCOMPARE(r.flagsSeen, (QList<bool>{true, false, false, false}));
}

// Refusing in the report's own beforePrint stops everything before the first record is asked for,
// so needData has not been called.
void ReportTest::reportThatSaysNoHasNoPages() {
    MarkedReport r;
    r.report.beforePrint = [](bool& printReport) { printReport = false; };
    QVERIFY(r.prepare(960).empty());
    QVERIFY(r.flagsSeen.isEmpty());
}

void ReportTest::bandThatSaysNoIsSkipped() {
    MarkedReport r;
    r.records = 1;
    r.report.band(BandType::Title)->beforePrint = [](bool& printBand) { printBand = false; };
    const auto pages = r.prepare(960);
    QCOMPARE(pages.at(0).texts(), (QStringList{"header", "row 0", "footer"}));
    // A skipped band takes no room: the header moves up to the top.
    QCOMPARE(pages.at(0).items.at(0).rect.top(), 0.0);
}

// The monitor refuses at the fifth record, so exactly five rows have been taken and prepare()
// returns nothing. The second half runs the same report through the printer: previewReport() must
// return false without calling the hook. Even a cancelled run has to call finish() for its
// start().
void ReportTest::cancelWhilePreparing() {
    MarkedReport r;
    CancelAt monitor(5);
    QVERIFY(!r.report.prepare(QSizeF(816, 1056), QRectF(0, 0, 816, 1056), &monitor));
    QCOMPARE(r.next, 5);

    // Through the printer: no preview, nothing kept.
    ReportPrinter printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.setProgressMonitor(&monitor);
    int previews = 0;
    printer.setPreviewHook([&](const PreparedReport&) { ++previews; });
    QVERIFY(!r.report.previewReport(printer));
    QCOMPARE(previews, 0);
    QCOMPARE(monitor.started, monitor.finished);
}

// The printer is set to landscape, but the prepared page must be portrait. The hook copies the
// page count and paper size out, and does not hold on to the prepared report after it returns.
void ReportTest::previewForcesOrientationAndDiscardsPages() {
    MarkedReport r;
    ReportPrinter printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setPageSize(QPageSize(QPageSize::A4));
    printer.printer().setPageOrientation(QPageLayout::Landscape);
    int pagesInPreview = 0;
    QSizeF paper;
    printer.setPreviewHook([&](const PreparedReport& prepared) {
        pagesInPreview = prepared.pageCount();
        paper = prepared.page(0).paperSize;
    });
    QVERIFY(r.report.previewReport(printer));
    QCOMPARE(pagesInPreview, 1);
    // A4 portrait: 210 x 297 mm in 1/96 inch.
    QVERIFY(qAbs(paper.width() - 210 / 25.4 * 96) < 0.5);
    // The tolerance leaves room for paper sizes kept in whole points: 842 pt is 1122.67 units,
    // while 297 mm is 1122.52.
    QVERIFY(qAbs(paper.height() - 297 / 25.4 * 96) < 0.5);
}

void ReportTest::pageDrawsTheSameAtAnyResolution() {
    Report report;
    Band& title = report.addBand(BandType::Title, 200);
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(36); // 48 units: the capital's ink is about 34 of them
    title.addLabel(Label::fixed(QRectF(10, 10, 300, 100), Qt::AlignLeft | Qt::AlignTop, big))
        ->setText(QStringLiteral("HH"));
    title.addLine(QLineF(0, 150, 300, 150));
    // prepare() returns a temporary, so the page is copied out of it here; a reference to front()
    // would dangle after this line.
    const ReportPage page = report.prepare(QSizeF(320, 200), QRectF(0, 0, 320, 200))->front();

    // Draws the page at the given resolution and cuts out a band of rows, given in page units. At
    // 300 dpi the scale is 3.125 and the image is 1000 x 625 pixels. The dots per metre must
    // match, because Qt turns a font's point size into pixels by them.
    auto render = [&](int dpi, QRect rows) {
        const qreal scale = dpi / 96.0;
        QImage image(QSize(320, 200) * scale, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPage(painter, page, QRectF(QPointF(0, 0), QSizeF(320, 200) * scale));
        painter.end();
        return image.copy(QRect(rows.topLeft() * scale, rows.size() * scale));
    };
    // Rows 0 to 140 hold the letters but not the line at 150, which would otherwise count as ink
    // and stretch the height.
    const int text96 = inkRows(render(96, QRect(0, 0, 320, 140)));
    const int text300 = inkRows(render(300, QRect(0, 0, 320, 140)));
    QVERIFY2(text96 > 25 && text96 < 45, qPrintable(QString::number(text96)));
    // Three and a eighth times the resolution, the same size on paper.
    QVERIFY2(qAbs(text300 / 3.125 - text96) <= 2, qPrintable(QString::number(text300)));
    // The line at 150 units: pixel row 150 at 96 dpi, 468.75 at 300 dpi.
    const QImage line = render(300, QRect(0, 140, 320, 20));
    // The strip starts at unit 140, so the line lies 10 units down, at pixel row 31. The limit of
    // 200 accepts a line that is not fully black there.
    QVERIFY(qGray(line.pixel(100, qRound(10 * 3.125))) < 200);
}

void ReportTest::printsIntoPdf_data() {
    QTest::addColumn<bool>("saved");
    QTest::newRow("printed on a PDF printer") << false;
    QTest::newRow("saved as PDF") << true;
}

// Both ways of writing the PDF run from inside the preview hook, where the prepared pages are at
// hand, and must give the same file: savePdf() is told the path, while printPages() takes it from
// the printer.
void ReportTest::printsIntoPdf() {
    QFETCH(bool, saved);
    QTemporaryDir dir;
    MarkedReport r;
    ReportPrinter printer;
    QPrinter& target = printer.printer();
    target.setOutputFormat(QPrinter::PdfFormat);
    target.setPageSize(QPageSize(QSizeF(612, 300), QPageSize::Point));
    target.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    if (saved) {
        printer.setPreviewHook([&](const PreparedReport& p) { printer.savePdf(p, path); });
    } else {
        target.setOutputFileName(path);
        printer.setPreviewHook([&](const PreparedReport& p) {
            QCOMPARE(printer.printPages(p), PrintOutcome::Printed);
        });
    }
    QVERIFY(r.report.previewReport(printer));
    // 264 pt printable = 352 units: rows 2, 7, 3.
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // The line break in the pattern keeps a count such as 30 from passing as 3.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 300 pts"))),
             qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"), {path, "-"});
    QVERIFY(text.contains(QStringLiteral("row 0")));
    QVERIFY(text.contains(QStringLiteral("row 11")));
    // The text sits inside the margins: pdftotext -bbox gives the words' corners in points.
    const QString boxes = run(QStringLiteral("pdftotext"), {"-bbox", path, "-"});
    const QRegularExpressionMatch first =
        QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""))
            .match(boxes);
    // The first word's left and top corners, in points, must lie at or beyond the 18 pt margins; a
    // page drawn from the corner of the sheet would fail here.
    QVERIFY2(first.hasMatch(), qPrintable(boxes));
    QVERIFY(first.captured(1).toDouble() >= 18);
    QVERIFY(first.captured(2).toDouble() >= 18);
}

// The printer keeps its default output here, without a PDF format or file name. The exception is
// caught within the hook, so previewReport() itself still succeeds.
void ReportTest::noPrinterIsAnError() {
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a printer; the test would print on it.");
    MarkedReport r;
    ReportPrinter printer;
    printer.setPreviewHook([&](const PreparedReport& p) {
        QVERIFY_THROWS_EXCEPTION(PrintError, printer.printPages(p));
    });
    QVERIFY(r.report.previewReport(printer));
}

void ReportTest::unwritablePdfNamesThePath() {
    MarkedReport r;
    ReportPrinter printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    const QString path = QStringLiteral("/nonexistent-folder/chart.pdf");
    QString message;
    // The error is caught inside the hook and only its text is carried out, so a failed save does
    // not end the preview.
    printer.setPreviewHook([&](const PreparedReport& p) {
        try {
            printer.savePdf(p, path);
        } catch (const PrintError& e) {
            message = QString::fromStdString(e.what());
        }
    });
    QVERIFY(r.report.previewReport(printer));
    QVERIFY2(message.contains(path), qPrintable(message));
    // And why, as the file system says it.
    QSaveFile probe(path);
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    QVERIFY2(message.endsWith(QStringLiteral(": ") + probe.errorString()), qPrintable(message));
}

// A disk that fills up while the PDF is written: the save fails, naming the file, and the old
// file comes through whole. Written by QPrinter straight into the file, the save reported
// success and left the first 2000 bytes of the new PDF.
void ReportTest::pdfOnAFullDiskKeepsTheOldFile() {
    // The old file is written before the limit is set, and its 50000 equal bytes make a lost or
    // partly replaced file easy to tell.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    const QByteArray before(50000, 'o');
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(before), before.size());
    }
    MarkedReport r;
    ReportPrinter printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    QString message;
    printer.setPreviewHook([&](const PreparedReport& p) {
        // The limit of 2000 bytes lasts until the hook returns, so it covers the save but not the
        // checks below. The check on active() makes the test fail plainly where the limit could
        // not be set.
        const FileSizeLimit full(2000);
        QVERIFY(full.active());
        try {
            printer.savePdf(p, path);
        } catch (const PrintError& e) {
            message = QString::fromStdString(e.what());
        }
    });
    QVERIFY(r.report.previewReport(printer));
    QVERIFY2(message.contains(path), qPrintable(message));
    // Writing past a file size limit fails with EFBIG, so that is the reason the message must end
    // with, after the path.
    QVERIFY2(message.endsWith(QStringLiteral(": ") + qt_error_string(EFBIG)), qPrintable(message));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), before);
    // A single entry in the folder shows that the failed save left no temporary file beside the
    // old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"chart.pdf"});
}

QTEST_MAIN(ReportTest)
#include "tst_report.moc"
