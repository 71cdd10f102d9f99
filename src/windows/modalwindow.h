// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the small modal windows (about, disclaimer, update center) over the main window:
//
//     tarnwick::openCentredModal<tarnwick::AboutWindow>(mainWindow, webLinks);
//
// makes a fresh window (its constructor gets the arguments and then the main window as parent),
// centres it over the main window, runs it modally and destroys it when it closes - also when
// something on the way throws. Each opening is a new window; nothing is kept between openings.

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>
#include <utility>

namespace tarnwick {

// The top-left corner that centres a window of the given outer size over the owner's outer
// bounds: left = owner left + (owner width - window width) / 2, top likewise, each division an
// integer division rounding towards zero. A window larger than its owner starts left of or
// above it. Owner (100, 50) 612 x 433, window 338 x 331: (237, 101).
QPoint centredTopLeft(const QRect& ownerFrame, const QSize& windowFrame);

// Where the client area of a window goes so that its frame - the client area grown by frame,
// whose negative sides count as none - is centred over ownerFrame as centredTopLeft() says.
// Owner frame (333, 178) 614 x 443, about 332 x 306 in a frame of (1, 20, 1, 1): the frame at
// (473, 236), the client area at (474, 256).
QRect centredClientGeometry(const QRect& ownerFrame, const QSize& client, const QMargins& frame);

// Places window centred over owner's frame (over the primary screen without an owner), and
// repaints the owner at once so that a menu just closed leaves no trace on it.
void placeCentredOver(QWidget& window, QWidget* owner);

template <class Window, class... Args> void openCentredModal(QWidget* mainWindow, Args&&... args) {
    auto window = std::make_unique<Window>(std::forward<Args>(args)..., mainWindow);
    // Modal to the main window only: the help window, a window of its own, stays usable.
    if (mainWindow)
        window->setWindowModality(Qt::WindowModal);
    placeCentredOver(*window, mainWindow);
    window->exec();
}

} // namespace tarnwick
