#include "windows/modalwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarnwick {

QPoint centredTopLeft(const QRect& ownerFrame, const QSize& windowFrame) {
    // int division truncates towards zero, as wanted for a window wider than its owner too.
    const int left = ownerFrame.x() + (ownerFrame.width() - windowFrame.width()) / 2;
    const int top = ownerFrame.y() + (ownerFrame.height() - windowFrame.height()) / 2;
    return {left, top};
}

void placeCentredOver(QWidget& window, QWidget* owner) {
    QRect bounds;
    if (owner) {
        bounds = owner->frameGeometry();
        owner->repaint();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        bounds = screen->availableGeometry();
    }
    // A window not yet shown has no frame from the window system; its frame size is its size.
    window.move(centredTopLeft(bounds, window.frameGeometry().size()));
}

} // namespace tarnwick
