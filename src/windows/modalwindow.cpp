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
    // Creating the native window lets the window system tell the frame it will add, where it
    // knows it before the window is shown.
    window.winId();
    window.move(centredTopLeft(bounds, window.frameGeometry().size()));
}

} // namespace tarnwick
