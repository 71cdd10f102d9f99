// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/valuelabels.h"

#include "schedule/scheduletexts.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>

namespace tarnwick::scheduletexts {

namespace {

// Builds the captioned rows of a form, with value labels that become selectable once the pointer
// enters them. Each label gets a filter of its own, which turns selection on at the first Enter
// event and then retires.
class SelectOnHover : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) {
            if (auto* label = qobject_cast<QLabel*>(watched)) {
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                label->removeEventFilter(this);
                // Deferred, because the filter is still running its own eventFilter here.
                deleteLater();
            }
        }
        return false;
    }
};

} // namespace

QLabel* valueLabel(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    // The label owns the filter, which goes with it if the pointer never comes.
    label->installEventFilter(new SelectOnHover(label));
    return label;
}

void addRow(QFormLayout* form, const QString& caption, QWidget* value) {
    auto* label = new QLabel(caption, value->parentWidget());
    label->setBuddy(value);
    // A caption "&Term:" gives the name "Term".
    const QString name = QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':'));
    if (qobject_cast<QLabel*>(value))
        value->setProperty(CaptionProperty, name);
    else
        value->setAccessibleName(name);
    form->addRow(label, value);
}

} // namespace tarnwick::scheduletexts
