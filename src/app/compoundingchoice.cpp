// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes and places are pixels at 96 dpi; Qt scales them on other screens.

#include "app/compoundingchoice.h"

#include "app/inputpanel.h"
#include "services/calctexts.h"

#include <QComboBox>
#include <QLabel>

namespace tarnwick {

// The caption takes what the list leaves, right-aligned against it, so that a longer caption
// in another language grows to the left.
CompoundingChoice::CompoundingChoice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("compoundingChoice"));
    resize(370, 24);
    label_ = new QLabel(tr("Co&mpounding:"), this);
    label_->setObjectName(QStringLiteral("compoundingLabel"));
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setGeometry(0, 0, 214, 24);
    field_ = new QComboBox(this);
    field_->setObjectName(QStringLiteral("compoundingField"));
    field_->setFont(pixelFont(11));
    field_->setGeometry(220, 1, 150, 22);
    for (Compounding kind : AllCompoundings)
        field_->addItem(compoundingCaption(kind), static_cast<int>(kind));
    label_->setBuddy(field_);
    field_->setAccessibleName(tr("Compounding"));
    field_->setStatusTip(tr(" Choose how often the interest is added to the balance"));
    connect(field_, &QComboBox::activated, this, &CompoundingChoice::picked);
}

Compounding CompoundingChoice::compounding() const {
    return static_cast<Compounding>(field_->currentData().toInt());
}

void CompoundingChoice::setCompounding(Compounding compounding) {
    field_->setCurrentIndex(field_->findData(static_cast<int>(compounding)));
}

QWidget* CompoundingChoice::field() const {
    return field_;
}

} // namespace tarnwick
