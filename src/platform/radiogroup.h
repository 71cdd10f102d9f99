// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame of radio buttons with one item always picked, laid out in columns. Every pick by the
// user raises picked() once: a click by mouse or keys or an assistive tool's press action (of
// the checked item too), and an assistive tool's toggle action that checks an item. The program's
// setItemIndex() raises nothing.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QAbstractButton;

namespace tarnwick {

class RadioItem;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    int count() const;
    QAbstractButton* button(int index) const;
    // While picked() is being handled: whether the keyboard made the pick (an arrow key, or
    // Space on an item). The focus then stays in the group, on the picked item.
    bool pickedByKeys() const { return keyDepth_ > 0; }

signals:
    void picked(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class RadioItem;
    void raisePendingPick();

    QButtonGroup* buttons_;
    bool settingIndex_ = false;
    int pendingPick_ = -1; // checked by the user without a click, picked() not yet raised
    int keyDepth_ = 0;     // inside an item's key handling
};

} // namespace tarnwick
