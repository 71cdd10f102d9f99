// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/modalwindow.h"

#include "platform/windowframe.h"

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

QRect centredClientGeometry(const QRect& ownerFrame, const QSize& client, const QMargins& frame) {
    const QMargins known = withoutNegativeSides(frame);
    const QPoint frameTopLeft = centredTopLeft(ownerFrame, client.grownBy(known));
    return {frameTopLeft + QPoint(known.left(), known.top()), client};
}

void placeCentredOver(QWidget& window, QWidget* owner) {
    QRect bounds;
    if (owner) {
        bounds = owner->frameGeometry();
        owner->repaint();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        bounds = screen->availableGeometry();
    }
    // Creating the native window lets a window system that knows the frame it will add tell it
    // now. Otherwise the window has no frame before it is shown: until the window manager has put
    // one round it, the owner's frame is the best guess of its size. Should the frame turn out
    // otherwise, the window is centred again by it, once, as soon as it is known.
    window.winId();
    const QMargins guess = expectedFrameMargins(window, owner);
    window.setGeometry(centredClientGeometry(bounds, window.size(), guess));
    if (!frameMarginsOf(window).isNull())
        return;
    auto* watcher = new FrameWatcher(&window);
    QObject::connect(watcher, &FrameWatcher::framed, &window,
                     [&window, watcher, bounds, guess](const QMargins& frame) {
                         watcher->deleteLater();
                         if (frame != guess)
                             window.setGeometry(
                                 centredClientGeometry(bounds, window.size(), frame));
                     });
}

} // namespace tarnwick
