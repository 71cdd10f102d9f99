// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four values that the schedule window shows for a cell of the default spread (100000,
// 8.75 %, 360 months, 786.70; steps 1000, 0.5 and 75), one row a case: the columns mode,
// column, row, loan, rate, term and payment. Shared by the schedule window's test and the
// main window's, which opens the same cells from the grid.

#include "calc/modes.h"

#include <QString>
#include <QTest>

namespace tarnwick::test {

inline void addCellValueRows() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("loan");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("payment");
    const QString months360 = "360 months (30 years)";
    // Payments worked out in exact decimal arithmetic: 95000 at 7.25 % -> 648.07,
    // 105000 at 10.25 % -> 940.91.
    QTest::newRow("payment spread centre") << int(CalcMode::Payment) << 4 << 6 << "$100,000.00"
                                           << "8.750%" << months360 << "$786.70";
    QTest::newRow("payment spread top left") << int(CalcMode::Payment) << 1 << 1 << "$95,000.00"
                                             << "7.250%" << months360 << "$648.07";
    QTest::newRow("payment spread bottom right")
        << int(CalcMode::Payment) << 7 << 11 << "$105,000.00"
        << "10.250%" << months360 << "$940.91";
    // CalcPV(360, 0, 8.75, 786.70) = 99999.948 -> 99999.95
    QTest::newRow("loan spread centre") << int(CalcMode::Loan) << 4 << 6 << "$99,999.95"
                                        << "8.750%" << months360 << "$786.70";
    // 411.70 a month at 7.25 % over 360 months repays 60350.9697
    QTest::newRow("loan spread top left") << int(CalcMode::Loan) << 1 << 1 << "$60,350.97"
                                          << "7.250%" << months360 << "$411.70";
    // CalcIR(360, 100000, 0, 786.70) = 8.749994 -> shown to three decimals
    QTest::newRow("rate spread centre") << int(CalcMode::Rate) << 4 << 6 << "$100,000.00"
                                        << "8.750%" << months360 << "$786.70";
    // 561.70 a month repays 95000 over 360 months at 5.8710 %.
    QTest::newRow("rate spread top left") << int(CalcMode::Rate) << 1 << 1 << "$95,000.00"
                                          << "5.871%" << months360 << "$561.70";
    // 786.70 a month repays 100000 at 8.75 % in 360.0009 months: 361 whole months.
    QTest::newRow("term spread centre") << int(CalcMode::Term) << 4 << 6 << "$100,000.00"
                                        << "8.750%"
                                        << "361 months (30 years 1 month)"
                                        << "$786.70";
}

} // namespace tarnwick::test
