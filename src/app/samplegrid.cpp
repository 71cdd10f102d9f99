#include "app/samplegrid.h"

#include "calc/spread.h"
#include "platform/spreadgrid.h"

#include <QColor>

namespace tarnwick {
namespace {

// Fixed texts, the same in every locale; the leading blanks are part of them.
const char* const LoanTexts[11] = {" $95,000",  " $96,000",  " $97,000",  " $98,000",
                                   " $99,000",  " $100,000", " $101,000", " $102,000",
                                   " $103,000", " $104,000", " $105,000"};
const char* const RateTextsA[7] = {"8.00%", "8.25%", "8.50%", "8.75%", "9.00%", "9.25%", "9.50%"};
const char* const RateTextsB[11] = {" 7.50%", " 7.75%", " 8.00%", " 8.25%", " 8.50%", " 8.75%",
                                    " 9.00%", " 9.25%", " 9.50%", " 9.75%", "10.00%"};
const char* const PaymentTexts[7] = {"$650.00", "$700.00", "$750.00", "$800.00",
                                     "$850.00", "$900.00", "$950.00"};

} // namespace

void MarkCentre(SpreadGrid& grid) {
    grid.selectCell(CentreColumn, CentreRow);
    grid.setColorCol(CentreColumn, Qt::yellow);
    grid.setColorRow(CentreRow, Qt::yellow);
}

void CleanGrid(SpreadGrid& grid, int calcMode) {
    grid.setRowCount(SpreadRows);
    for (int c = 0; c < grid.colCount(); ++c)
        for (int r = 0; r < grid.rowCount(); ++r)
            grid.setCell(c, r, QString());
    MarkCentre(grid);
    if (calcMode < ModePayment || calcMode > ModeTerm)
        return;
    for (int c = 0; c < SpreadColumns; ++c)
        grid.setColWidth(c, 75);

    const char* corner = calcMode == ModePayment ? " Loan / Rate"
                         : calcMode == ModeLoan  ? " Pmt / Rate"
                                                 : " Loan / Pmt";
    const char* const* down = calcMode == ModeLoan ? RateTextsB : LoanTexts;
    const char* const* across = calcMode == ModePayment ? RateTextsA : PaymentTexts;
    grid.setCell(0, 0, QString::fromUtf8(corner));
    for (int r = 1; r < SpreadRows; ++r)
        grid.setCell(0, r, QString::fromUtf8(down[r - 1]));
    for (int c = 1; c < SpreadColumns; ++c)
        grid.setCell(c, 0, QString::fromUtf8(across[c - 1]));
}

} // namespace tarnwick
