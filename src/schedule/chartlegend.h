// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChartLegend: the names of a chart's lines, each after a square of its line's colour, in rows
// that break between names only, centred. Where one row is too narrow the names go on as many
// rows as they need, so that no name is ever cut short. Painted by hand: a word-wrapped rich
// text label lays its document out again for every width a layout asks about, which cost the
// schedule window more than the rest of its chart.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace tarnwick {

class ChartLegend : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QColor colour;
        QString name;
        bool dashed = false; // a dashed line's entry shows two dashes instead of a square
    };

    explicit ChartLegend(QWidget* parent = nullptr);

    void setEntries(const QList<Entry>& entries);
    QStringList names() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The width an entry takes: its square, a space and its name.
    int entryWidth(int entry) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The entries of each row at a width of the contents.
    QList<QList<int>> rows(int width) const;
    // Measured once for the entries and the font: layouts ask for heights at many widths.
    void measure();

    QList<Entry> entries_;
    QList<int> widths_;
    int gap_ = 0; // between two entries of a row: three spaces
    int rowHeight_ = 0;
};

} // namespace tarnwick
