// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EventsDelegate: the editors of the events table's cells. The kind is picked from a list of
// the kinds' captions (the arrow keys go through them; Enter, Tab or a click elsewhere commits
// the one picked); the other cells take text, which the model reads (eventsmodel.h).

#include <QStyledItemDelegate>

namespace tarnwick {

class EventsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

} // namespace tarnwick
