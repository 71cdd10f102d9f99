#pragma once
// A frame of radio buttons with one item always picked, laid out in columns. The user's pick,
// by mouse or keyboard, raises picked(); setItemIndex() from the program raises nothing.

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
    QButtonGroup* buttons_;
};

} // namespace tarnwick
