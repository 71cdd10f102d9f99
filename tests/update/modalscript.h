// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the user's part in the update center's modal conversation. Each modal window that
// opens (message box, wait or progress window, Read Me window, save dialog) is recorded with
// its title and text; the next action queued for its title then runs from the window's own
// event loop. An action returns false to be tried again on the next tick (to wait for the
// window to reach a state). A message box without an action is closed with OK or Escape.

#include "update/ui/transferwindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

class ModalScript : public QObject {
public:
    using Action = std::function<bool(QWidget*)>;

    ModalScript() {
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(5);
    }
    void on(const QString& title, Action action) { actions_[title].append(std::move(action)); }

    static Action press(QMessageBox::StandardButton button) {
        return [button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->button(button))
                return true;
            box->button(button)->click();
            return true;
        };
    }

    // "title|text" of each window seen, in order.
    QStringList seen;
    QStringList titles() const {
        QStringList t;
        for (const QString& s : seen)
            t << s.section(QLatin1Char('|'), 0, 0);
        return t;
    }

private:
    static QString textOf(QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            return box->text();
        if (auto* wait = qobject_cast<tarnwick::update::WaitWindow*>(w))
            return wait->text();
        if (auto* readMe = qobject_cast<tarnwick::update::ReadMeWindow*>(w))
            return readMe->text();
        return {};
    }

    void tick() {
        if (busy_)
            return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (w != last_) {
            last_ = w;
            if (w->objectName() != QLatin1String("updateWindow"))
                seen << w->windowTitle() + QLatin1Char('|') + textOf(w);
            pending_ = actions_[w->windowTitle()].isEmpty()
                           ? Action()
                           : actions_[w->windowTitle()].takeFirst();
            if (!pending_ && qobject_cast<QMessageBox*>(w))
                pending_ = [](QWidget* box) {
                    auto* b = qobject_cast<QMessageBox*>(box);
                    if (b->button(QMessageBox::Ok))
                        b->button(QMessageBox::Ok)->click();
                    else
                        b->reject();
                    return true;
                };
        }
        if (!pending_)
            return;
        // From a fresh event, so that a nested loop the action starts does not hold the timer.
        busy_ = true;
        QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] {
            Action action = std::move(pending_);
            pending_ = nullptr;
            busy_ = false;
            if (w && action && !action(w) && last_ == w && !pending_)
                pending_ = std::move(action);
        });
    }

    QTimer timer_;
    QPointer<QWidget> last_;
    Action pending_;
    bool busy_ = false;
    QMap<QString, QList<Action>> actions_;
};
