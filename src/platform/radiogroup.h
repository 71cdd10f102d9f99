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

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    int count() const;
    QAbstractButton* button(int index) const;

signals:
    void picked(int index);

private:
    void raisePendingPick();

    QButtonGroup* buttons_;
    bool settingIndex_ = false;
    int pendingPick_ = -1; // checked by the user without a click, picked() not yet raised
};

} // namespace tarnwick
