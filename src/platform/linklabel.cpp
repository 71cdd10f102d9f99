// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linklabel.h"

#include "platform/contrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tarnwick {

namespace {

// A link for assistive tools, with the press action that a plain label lacks.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {
        addControllingSignal(QStringLiteral("activated(QUrl)"));
    }
    QString text(QAccessible::Text t) const override {
        QString value = QAccessibleWidget::text(t);
        if (value.isEmpty() && t == QAccessible::Name)
            value = label()->text();
        if (value.isEmpty() && t == QAccessible::Value)
            value = label()->url().toString();
        return value;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            label()->press();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* linkLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tarnwick::LinkLabel") && object && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkLabelFactory);
        return true;
    }();
    (void)factoryInstalled;
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setHovered(false);
}

void LinkLabel::press() {
    emit activated(url_);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        press();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        press();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    setHovered(false);
    QLabel::leaveEvent(event);
}

// A label draws no focus frame of its own; a keyboard user needs to see where Tab went.
void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

// Blue, and red under the mouse, on a light background; on a dark one the theme's own link
// colour, which it has chosen to show there. Either is made readable on the background.
void LinkLabel::setHovered(bool hovered) {
    hovered_ = hovered;
    const QScopedValueRollback<bool> guard(applyingColour_, true);
    QPalette pal = palette();
    const QColor background = pal.color(QPalette::Window);
    QColor colour = hovered ? QColor(Qt::red) : QColor(Qt::blue);
    if (IsDarkPalette(pal) && !hovered)
        colour = pal.color(QPalette::Link);
    pal.setColor(QPalette::WindowText, ReadableOn(colour, background));
    setPalette(pal);
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new palette or theme from outside: the colours again, from its background.
    if (event->type() == QEvent::PaletteChange && !applyingColour_)
        setHovered(hovered_);
}

} // namespace tarnwick
