// SPDX-License-Identifier: GPL-3.0-or-later
// The floor's schedule window: a QTableView over a plain model of the rows and a Qt Charts
// line chart of the balance and the interest, in one window, built in a plugin as Tarnwick's
// window is built in its schedule module.

#include "floor_rows.h"
#include "floorwindow.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QObject>
#include <QTableView>
#include <QValueAxis>
#include <QWidget>

namespace {

class RowModel : public QAbstractTableModel {
public:
    RowModel(std::vector<floors::Row> rows, QObject* parent)
        : QAbstractTableModel(parent), rows_(std::move(rows)) {}
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        const floors::Row& r = rows_[index.row()];
        const std::int64_t cents[] = {r.month, r.payment, r.interest, r.principal, r.balance};
        if (index.column() == 0)
            return QString::number(r.month);
        return QString::number(cents[index.column()] / 100.0, 'f', 2);
    }

private:
    std::vector<floors::Row> rows_;
};

} // namespace

class FloorWindowPlugin : public QObject, public FloorWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FloorWindowFactory_iid)
    Q_INTERFACES(FloorWindowFactory)

public:
    QWidget* open(int months) override {
        auto rows = floors::scheduleRows(100000, 8.75, months);
        auto* window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QHBoxLayout(window);
        auto* table = new QTableView;
        auto* balance = new QLineSeries;
        auto* interest = new QLineSeries;
        for (const floors::Row& r : rows) {
            balance->append(r.month, r.balance / 100.0);
            interest->append(r.month, r.interest / 100.0);
        }
        table->setModel(new RowModel(std::move(rows), table));
        auto* chart = new QChart;
        chart->addSeries(balance);
        chart->addSeries(interest);
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        x->setRange(1, months);
        y->setRange(0, 100000);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (QAbstractSeries* s : chart->series()) {
            s->attachAxis(x);
            s->attachAxis(y);
        }
        layout->addWidget(table);
        layout->addWidget(new QChartView(chart));
        window->resize(900, 500);
        window->show();
        return window;
    }
};

#include "floorwindowplugin.moc"
