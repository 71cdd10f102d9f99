// Text tables on the clipboard: tab-separated text and HTML, from the spread grid too.

#include "calc/spread.h"
#include "platform/spreadgrid.h"
#include "platform/tableclipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include <memory>

using namespace tarnwick;

class TestTableClipboard : public QObject {
    Q_OBJECT
private slots:
    void bothFormats_data();
    void bothFormats();
    void spreadGridAsShown();
};

void TestTableClipboard::bothFormats_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("htmlTable");
    QTest::newRow("plain") << QList<QStringList>{{"a", "b"}, {"1", "2"}} << "a\tb\n1\t2\n"
                           << "<table><tr><td>a</td><td>b</td></tr><tr><td>1</td><td>2</td></tr>"
                              "</table>";
    QTest::newRow("markup is escaped")
        << QList<QStringList>{{"<b>", "R&D \"x\""}} << "<b>\tR&D \"x\"\n"
        << "<table><tr><td>&lt;b&gt;</td><td>R&amp;D "
           "&quot;x&quot;</td></tr></table>";
    QTest::newRow("tab and line break in a cell")
        << QList<QStringList>{{"a\tb", "c\r\nd"}} << "a b\tc  d\n"
        << "<table><tr><td>a\tb</td><td>c\r\nd</td></tr></table>";
    QTest::newRow("leading blanks kept")
        << QList<QStringList>{{" $95,000", "  7.25%"}} << " $95,000\t  7.25%\n"
        << "<table><tr><td> $95,000</td><td>  7.25%</td></tr>"
           "</table>";
}

void TestTableClipboard::bothFormats() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, text);
    QFETCH(QString, htmlTable);
    std::unique_ptr<QMimeData> data(TextTableMimeData(rows));
    QCOMPARE(data->text(), text);
    QVERIFY2(data->html().contains(htmlTable), qPrintable(data->html()));

    CopyTextTable(rows);
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    QVERIFY(clip);
    QCOMPARE(clip->text(), text);
    QVERIFY(clip->html().contains(htmlTable));
}

void TestTableClipboard::spreadGridAsShown() {
    SpreadGrid grid;
    const SpreadTable t = BuildSpreadTable(
        SpreadRequest{CalcMode::Rate, {100000, 8.75, 360, 786.7}, 360, 1000, 0.5, 75},
        RegionalSettings::UnitedStates());
    for (int c = 0; c < SpreadColumns; ++c)
        for (int r = 0; r < SpreadRows; ++r)
            grid.setCell(c, r, QString::fromStdString(t.text[c][r]));

    CopySpreadToClipboard(grid);
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    QVERIFY(clip);
    const QStringList lines = clip->text().split('\n');
    QCOMPARE(lines.size(), 13); // 12 rows and the empty text after the last line break
    // The rate spread's first two rows as tarnwick-spread prints them.
    QCOMPARE(lines[0],
             QString(" Loan / Pmt\t  $561.70\t  $636.70\t  $711.70\t  $786.70\t  $861.70\t"
                     "  $936.70\t  $1,011.70"));
    QCOMPARE(lines[1], QString(" $95,000\t 5.871%\t 7.073%\t 8.220%\t 9.325%\t 10.397%\t 11.444%\t"
                               " 12.470%"));
    QVERIFY(clip->html().contains("<td> Loan / Pmt</td>"));
    QCOMPARE(clip->html().count("<tr>"), 12);
    QCOMPARE(clip->html().count("<td>"), 96);
}

QTEST_MAIN(TestTableClipboard)
#include "tst_tableclipboard.moc"
