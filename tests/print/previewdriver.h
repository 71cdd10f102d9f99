#pragma once
// Drives the modal windows of printing from a test: runs a step once the wanted modal window
// is up, from inside its own loop, the way a user's clicks arrive.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs step(window) once the top modal window is a visible T; the watcher ends after that.
template <class T> void whenModal(std::function<void(T&)> step) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        step(*window);
    });
    timer->start();
}

// Runs step(widget) on the first visible top-level T, modal or not (the progress window).
template <class T> void whenShown(std::function<void(T&)> step) {
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<T*>(w); window && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                step(*window);
                return;
            }
    });
    timer->start();
}
