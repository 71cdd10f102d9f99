// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the program's modal message boxes from a test: every box that opens is recorded
// (caption, text, icon) and closed with its OK button.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

struct AnsweredBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QString informativeText;
};

class BoxAnswerer : public QObject {
public:
    BoxAnswerer() {
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start(10);
    }
    QStringList texts() const {
        QStringList t;
        for (const AnsweredBox& b : boxes)
            t << b.text;
        return t;
    }

    QList<AnsweredBox> boxes;
    // Runs once while the first box is open, from that box's own event loop, before the box
    // is answered; a box it opens is answered (and recorded) too.
    std::function<void()> whileOpen;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box != last_) {
            last_ = box;
            boxes.append({box->windowTitle(), box->text(), box->icon(), box->informativeText()});
        }
        if (whileOpen) {
            held_ = box;
            QTimer::singleShot(0, this, [this, f = std::move(whileOpen)] {
                f();
                held_ = nullptr;
            });
            whileOpen = nullptr;
            return;
        }
        if (box == held_)
            return;
        QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
        // A window manager gives the activation back to the owner; offscreen, nobody does.
        if (owner)
            owner->activateWindow();
    }

    QTimer timer_;
    QPointer<QMessageBox> last_;
    QPointer<QMessageBox> held_;
};
