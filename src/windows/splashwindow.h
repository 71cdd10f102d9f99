// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window shown while Tarnwick starts: the product picture in a sunken panel, on top
// of everything, until its timer has run out and the message loop has had a chance to hide it.
//
// Start-up uses it in this order:
//   auto* splash = new tarnwick::SplashWindow;   // no owner; the timer is off
//   splash->hideTimer().start();           // counts the 5 seconds from here
//   splash->showAndPaint();             // complete on screen before the main window
//   ... create the main window, then app.exec(): timerElapsed() hides the splash
// A click on it hides it at once, as a click meant for the window below would otherwise land on
// it. Hiding it never ends the program (it does not count as the last window closing).

#include <QTimer>
#include <QWidget>

namespace tarnwick {

class SplashWindow : public QWidget {
    Q_OBJECT

public:
    // Client area in logical pixels; the window is fixed at this size.
    static constexpr int ClientWidth = 326;
    static constexpr int ClientHeight = 194;
    // Width of the sunken border around the picture.
    static constexpr int BorderWidth = 3;
    // How long the splash stays up once its timer is on.
    static constexpr int ShowMilliseconds = 5000;

    explicit SplashWindow(QWidget* parent = nullptr);

    // The splash's one timer: single shot, ShowMilliseconds milliseconds, off until the caller
    // starts it; its timeout runs timerElapsed().
    QTimer& hideTimer() { return hideTimer_; }

    // Shows the window and paints it at once, so that it is complete on the screen while the
    // rest of the program is still being created. It lets the event loop run (without user
    // input) only until the window system has exposed the window, a quarter second at most.
    void showAndPaint();

public slots:
    // Switches the timer off and closes (hides) the splash window.
    void timerElapsed();

protected:
    // Any mouse button hides it at once (the timer is switched off).
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer hideTimer_;
};

} // namespace tarnwick
