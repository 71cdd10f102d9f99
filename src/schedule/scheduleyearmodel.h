// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ScheduleYearModel: the payment schedule by calendar year for the table's "By year" view, one
// row a year with the payments, interest and principal paid in it and the balance at its end.

#include "calc/format.h"
#include "calc/schedule.h"

#include <QAbstractTableModel>
#include <QDate>

#include <vector>

namespace tarnwick {

class ScheduleYearModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        YearColumn,
        PaymentColumn,
        InterestColumn,
        PrincipalColumn,
        BalanceColumn,
        ColumnCount
    };
    struct Year {
        int year = 0;
        int payments = 0;
        CentsTotal payment = 0, interest = 0, principal = 0;
        std::int64_t balance = 0;
    };

    explicit ScheduleYearModel(QObject* parent = nullptr);

    // The schedule's years; its rows carry their dates (firstPayment is not used).
    void setSchedule(const Schedule& schedule, QDate firstPayment, const RegionalSettings& rs);
    const std::vector<Year>& years() const { return years_; }
    // The texts of the given rows (all when empty), headed by the column titles.
    QList<QStringList> texts(QList<int> rows = {}) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<Year> years_;
    RegionalSettings rs_;
};

} // namespace tarnwick
