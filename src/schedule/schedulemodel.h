// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ScheduleModel: the payments of a schedule for a QTableView, one row a payment. The schedule
// itself is computed by the library; the model only turns its cents and dates into texts (a
// schedule without dates leaves the date column empty). A plan with events has one column
// more, which names the events that acted at each payment: "1 Lump sum; 2 Extra from here".

#include "platform/tableclipboard.h"
#include "schedule/scheduletablemodel.h"

namespace tarnwick {

class ScheduleModel : public ScheduleTableModel {
    Q_OBJECT
public:
    enum Column {
        MonthColumn,
        DateColumn,
        PaymentColumn,
        InterestColumn,
        PrincipalColumn,
        BalanceColumn,
        EventColumn, // only where the plan has events
        ColumnCount
    };

    using ScheduleTableModel::ScheduleTableModel;

    // The same as texts() with the number behind each amount, month and date, for a spreadsheet.
    CellTable cells(QList<int> rows = {}) const;

protected:
    QStringList titles() const override;
    int columns() const override {
        return schedule_.plan.events.empty() ? EventColumn : ColumnCount;
    }
    int rows() const override { return static_cast<int>(schedule_.rows.size()); }
    QStringList rowTexts(int row) const override;
    Qt::Alignment alignment(int column) const override;

private:
    QString eventText(const ScheduleRow& row) const;
};

} // namespace tarnwick
