// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/bevelpanel.h"

#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

namespace tarnwick {

// Sets up the palette that the rest of the panel relies on: child labels inherit its white ground
// and black text, and paintEvent() starts from its shades, replacing only Light for each bevel.
BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    // The bevel's own shades, so it looks the same under every style and shows on white.
    pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Light, QColor(0xff, 0xff, 0xff));
    pal.setColor(QPalette::Mid, QColor(0xc0, 0xc0, 0xc0));
    setPalette(pal);
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPalette outer = palette();
    outer.setColor(QPalette::Light, QColor(0xe4, 0xe4, 0xe4));
    qDrawShadePanel(&painter, rect(), outer, /*sunken=*/true, 1);
    QPalette inner = palette();
    inner.setColor(QPalette::Light, QColor(0xf4, 0xf4, 0xf4));
    // One pixel further in, so the outer line stays visible. Being raised, it has its light edge
    // at the top left, where the sunken outer one is dark.
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), inner, /*sunken=*/false, 1);
}

void shrinkTextToFit(QLabel* label) {
    QFont font = label->font();
    // A font set in points reports a pixel size of -1, and a label without word wrap a height of
    // -1; either way the loop ends without changing anything.
    while (label->heightForWidth(label->width()) > label->height() && font.pixelSize() > 9) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

} // namespace tarnwick
