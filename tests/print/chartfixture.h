#pragma once
// A ChartSource as the main window will be one: a mode, the four field values and the table
// of the last calculation, made by the library from those values.

#include "print/chartsource.h"

namespace tarnwick {

class TestChartSource : public ChartSource {
public:
    explicit TestChartSource(CalcMode mode = CalcMode::Payment,
                             SpreadInputs fields = {100000, 8.75, 360, 786.7}) {
        set(mode, fields);
    }
    void set(CalcMode mode, SpreadInputs fields) {
        mode_ = mode;
        fields_ = fields;
        table_ = BuildSpreadTable(
            SpreadRequest{mode, fields, TermMonths(fields.Term, regional_), 1000, 0.5, 75},
            regional_);
    }
    SpreadTable& table() { return table_; }

    CalcMode mode() const override { return mode_; }
    SpreadInputs fieldValues() const override { return fields_; }
    const SpreadTable& spread() const override { return table_; }
    const RegionalSettings& regional() const override { return regional_; }

private:
    CalcMode mode_ = CalcMode::Payment;
    SpreadInputs fields_;
    SpreadTable table_;
    RegionalSettings regional_ = RegionalSettings::UnitedStates();
};

} // namespace tarnwick
