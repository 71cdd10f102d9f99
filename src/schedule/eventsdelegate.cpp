// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/eventsdelegate.h"

#include "schedule/eventsmodel.h"
#include "services/eventtexts.h"

#include <QComboBox>
#include <QLineEdit>

namespace tarnwick {

// Gives the kind column a combo box and leaves the other columns to the base class. Each entry
// pairs a caption with its kind's number, and that number, not the text, travels both ways:
// setEditorData() selects the entry by it and setModelData() hands it to the model's setData().
QWidget* EventsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    if (index.column() != EventsModel::KindColumn) {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setAccessibleName(
            index.model()->headerData(index.column(), Qt::Horizontal).toString());
        return editor;
    }
    auto* kinds = new QComboBox(parent);
    kinds->setAccessibleName(EventsModel::tr("Event"));
    for (std::size_t k = 0; k < EventKindCaptions.size(); ++k)
        kinds->addItem(eventKindCaption(LoanEventKind(k)), int(k));
    return kinds;
}

void EventsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* kinds = qobject_cast<QComboBox*>(editor)) {
        // findData() compares the stored numbers; a kind without an entry gives -1, which leaves
        // the box with nothing selected.
        kinds->setCurrentIndex(kinds->findData(index.data(Qt::EditRole).toInt()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void EventsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    if (auto* kinds = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, kinds->currentData(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace tarnwick
