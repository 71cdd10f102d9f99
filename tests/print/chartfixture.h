// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payment chart's data as the main window takes it at the print command: a mode, the four
// field values and the table of the last calculation, made by the library from those values.

#include "services/paymentchartdata.h"

namespace tarnwick {

class TestChartSource {
public:
    explicit TestChartSource(CalcMode mode = CalcMode::Payment,
                             SpreadInputs fields = {100000, 8.75, 360, 786.7}) {
        set(mode, fields);
    }
    void set(CalcMode mode, SpreadInputs fields) {
        data_.mode = mode;
        data_.fields = fields;
        data_.regional = RegionalSettings::UnitedStates();
        data_.table =
            BuildSpreadTable(SpreadRequest{mode, fields, TermMonths(fields.term, data_.regional),
                                           1000, 0.5, 75, data_.compounding},
                             data_.regional);
    }
    // The table made again, compounded as given.
    void setCompounding(Compounding compounding) {
        data_.compounding = compounding;
        set(data_.mode, data_.fields);
    }
    SpreadTable& table() { return data_.table; }
    const SpreadTable& spread() const { return data_.table; }
    void setWebAddress(const QString& address) { data_.webAddress = address; }

    // What the print command hands over.
    const PaymentChartData& data() const { return data_; }

private:
    PaymentChartData data_;
};

} // namespace tarnwick
