#include "platform/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace tarnwick {

RadioGroup::RadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    // Tight, as the items must fit three columns in 150 pixels.
    grid->setContentsMargins(6, 2, 2, 2);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    // Items run down the first column, then the next.
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        radio->setObjectName(QStringLiteral("item%1").arg(i));
        radio->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
        buttons_->addButton(radio, i);
        grid->addWidget(radio, i % perColumn, i / perColumn);
    }
    buttons_->setExclusive(true);
    // Tab lands on the picked item only; the arrow keys move among the others.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        buttons_->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QAbstractButton* b : buttons_->buttons())
        b->setFocusPolicy(Qt::ClickFocus);
    // Qt clicks the next button when an arrow key moves the check, so the keyboard picks too.
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::picked);
}

int RadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* b = buttons_->button(index))
        b->setChecked(true);
}

int RadioGroup::count() const {
    return static_cast<int>(buttons_->buttons().size());
}

QAbstractButton* RadioGroup::button(int index) const {
    return buttons_->button(index);
}

} // namespace tarnwick
