#pragma once
// Answers the program's modal message boxes from a test: every box that opens is recorded
// (caption, text, icon) and closed with its OK button.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

struct AnsweredBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

class BoxAnswerer : public QObject {
public:
    BoxAnswerer() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes.append({box->windowTitle(), box->text(), box->icon()});
            QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            // A window manager gives the activation back to the owner; offscreen, nobody does.
            if (owner)
                owner->activateWindow();
        });
        timer_.start(10);
    }
    QStringList texts() const {
        QStringList t;
        for (const AnsweredBox& b : boxes)
            t << b.text;
        return t;
    }
    QList<AnsweredBox> boxes;

private:
    QTimer timer_;
};
