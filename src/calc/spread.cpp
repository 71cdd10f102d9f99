#include "calc/spread.h"

#include "calc/errors.h"
#include "calc/loan.h"
#include "calc/number_text.h"

#include <cmath>
#include <limits>

namespace tarnwick {

std::int32_t TermMonths(double term, const RegionalSettings& rs) {
    return ParseInt32(FormatGeneral(term, 15, rs));
}

namespace {

// centre + k * step, in extended precision, stored as a double. k = 0 is the centre itself.
double axisValue(double centre, int k, double step) {
    if (k == 0)
        return centre;
    return static_cast<double>(static_cast<long double>(centre) +
                               static_cast<long double>(k) * step);
}

struct ModeLayout {
    const char* corner;
    double columnCentre, columnStep;
    double rowCentre, rowStep;
};

} // namespace

void BuildSpreadTable(int calcMode, const SpreadInputs& in, std::int32_t termMonths,
                      double loanIncrement, double rateIncrement, double paymentIncrement,
                      const RegionalSettings& rs, const SpreadSink& sink) {
    ModeLayout layout;
    switch (calcMode) {
    case ModePayment:
        layout = {" Loan / Rate", in.Interest, rateIncrement, in.Loan, loanIncrement};
        break;
    case ModeLoan:
        layout = {" Pmt / Rate", in.Interest, rateIncrement, in.Payment, paymentIncrement};
        break;
    case ModeRate:
    case ModeTerm:
        layout = {" Loan / Pmt", in.Payment, paymentIncrement, in.Loan, loanIncrement};
        break;
    default:
        return;
    }

    double columns[SpreadColumns];
    double rows[SpreadRows];
    for (int c = 1; c < SpreadColumns; ++c)
        columns[c] = axisValue(layout.columnCentre, c - CentreColumn, layout.columnStep);
    for (int r = 1; r < SpreadRows; ++r)
        rows[r] = axisValue(layout.rowCentre, r - CentreRow, layout.rowStep);

    const bool rateColumns = calcMode == ModePayment || calcMode == ModeLoan;
    sink({0, 0, layout.corner, std::numeric_limits<double>::quiet_NaN()});
    for (int c = 1; c < SpreadColumns; ++c) {
        const double v = columns[c];
        sink({c, 0,
              rateColumns ? FormatNumberText("  ", NumberStyle::General, v, 5, 0, rs, "%")
                          : FormatNumberText("  ", NumberStyle::Currency, v, 5, 2, rs, {}),
              v});
    }
    for (int r = 1; r < SpreadRows; ++r) {
        const double v = rows[r];
        sink({0, r,
              FormatNumberText(" ", NumberStyle::Currency, v, 10, calcMode == ModeLoan ? 2 : 0, rs,
                               {}),
              v});
    }

    for (int c = 1; c < SpreadColumns; ++c) {
        // Mode 0 hands the formula the monthly rate, stored as a double.
        const double monthlyRate = static_cast<double>(static_cast<long double>(columns[c]) / 1200);
        for (int r = 1; r < SpreadRows; ++r) {
            double result = 0;
            std::string text;
            try {
                switch (calcMode) {
                case ModePayment:
                    result = CalcPayment(termMonths, rows[r], monthlyRate);
                    text = FormatNumberText(" ", NumberStyle::Currency, result, 10, 2, rs, {});
                    break;
                case ModeLoan:
                    result = CalcPV(termMonths, 0, columns[c], rows[r]);
                    text = FormatNumberText(" ", NumberStyle::Currency, result, 10, 0, rs, {});
                    break;
                case ModeRate:
                    result = CalcIR(termMonths, rows[r], 0, columns[c]);
                    text = FormatNumberText(" ", NumberStyle::Fixed, result, 5, 3, rs, "%");
                    break;
                default:
                    result = CalcNUM(rows[r], columns[c], in.Interest);
                    text = FormatNumberText(" ", NumberStyle::Fixed, result, 5, 2, rs, {});
                    break;
                }
            } catch (const MathError& e) {
                throw MathError(e.what(), c, r);
            }
            sink({c, r, std::move(text), result});
        }
    }
}

SpreadTable BuildSpreadTable(int calcMode, const SpreadInputs& inputs, std::int32_t termMonths,
                             double loanIncrement, double rateIncrement, double paymentIncrement,
                             const RegionalSettings& rs) {
    SpreadTable table;
    for (auto& column : table.value)
        column.fill(std::numeric_limits<double>::quiet_NaN());
    BuildSpreadTable(calcMode, inputs, termMonths, loanIncrement, rateIncrement, paymentIncrement,
                     rs, [&](const SpreadCell& cell) {
                         table.text[cell.column][cell.row] = cell.text;
                         table.value[cell.column][cell.row] = cell.value;
                     });
    return table;
}

} // namespace tarnwick
