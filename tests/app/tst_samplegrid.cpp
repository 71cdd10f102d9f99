// SPDX-License-Identifier: GPL-3.0-or-later
// The sample grid of each mode: its corner and axis texts, fixed whatever the inputs and the
// locale, with empty inner cells and the yellow centre cross.

#include "app/samplegrid.h"
#include "platform/spreadgrid.h"

#include <QTest>

using namespace tarnwick;

Q_DECLARE_METATYPE(tarnwick::CalcMode)

class TestSampleGrid : public QObject {
    Q_OBJECT

private slots:
    void axisTexts_data() {
        QTest::addColumn<CalcMode>("mode");
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QStringList>("down");   // column 0, rows 1, 6 and 11
        QTest::addColumn<QStringList>("across"); // row 0, columns 1, 4 and 7
        const QStringList loans{" $95,000", " $100,000", " $105,000"};
        const QStringList payments{"$650.00", "$800.00", "$950.00"};
        QTest::newRow("payment") << CalcMode::Payment << " Loan / Rate" << loans
                                 << QStringList{"8.00%", "8.75%", "9.50%"};
        // The loan mode's sample has rates down and payments across.
        QTest::newRow("loan") << CalcMode::Loan << " Pmt / Rate"
                              << QStringList{" 7.50%", " 8.75%", "10.00%"} << payments;
        QTest::newRow("rate") << CalcMode::Rate << " Loan / Pmt" << loans << payments;
        QTest::newRow("term") << CalcMode::Term << " Loan / Pmt" << loans << payments;
    }

    void axisTexts() {
        QFETCH(CalcMode, mode);
        QFETCH(QString, corner);
        QFETCH(QStringList, down);
        QFETCH(QStringList, across);
        SpreadGrid grid;
        grid.setCell(3, 5, QStringLiteral("left over"));
        ShowSampleGrid(grid, mode);
        QCOMPARE(grid.cell(0, 0), corner);
        QCOMPARE((QStringList{grid.cell(0, 1), grid.cell(0, 6), grid.cell(0, 11)}), down);
        QCOMPARE((QStringList{grid.cell(1, 0), grid.cell(4, 0), grid.cell(7, 0)}), across);
        for (int c = 1; c < 8; ++c)
            for (int r = 1; r < 12; ++r)
                QCOMPARE(grid.cell(c, r), QString());
        QCOMPARE(grid.colorCol(4), QColor(Qt::yellow));
        QCOMPARE(grid.colorRow(6), QColor(Qt::yellow));
    }
};

QTEST_MAIN(TestSampleGrid)
#include "tst_samplegrid.moc"
