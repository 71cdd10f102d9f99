#pragma once
// What the payment chart reads at print time: the mode, the values the entry fields hold, the
// table of the last calculation and the regional settings its texts were made with. The main
// window implements it; the chart never touches the window's widgets.

#include "calc/format.h"
#include "calc/modes.h"
#include "calc/spread.h"

namespace tarnwick {

class ChartSource {
public:
    virtual ~ChartSource() = default;
    virtual CalcMode mode() const = 0;
    // Loan, interest, term and payment as the four entry fields hold them now.
    virtual SpreadInputs fieldValues() const = 0;
    // The texts of the grid's twelve rows, exactly as it shows them.
    virtual const SpreadTable& spread() const = 0;
    virtual const RegionalSettings& regional() const = 0;
};

} // namespace tarnwick
