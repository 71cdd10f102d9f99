#pragma once
// Shows a top-level test window and waits until it is the active window, so that focus
// changes inside it are real ones.

#include <QTest>
#include <QWidget>

inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
