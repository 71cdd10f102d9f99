// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <QLineEdit>
#include <QVBoxLayout>

// An entry field of kind Edit above a plain line edit, in an active window, so that the focus
// can really leave the field. Test classes of the fields derive from it.
template <class Edit> class FieldWindow {
protected:
    bool openFieldWindow() {
        window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        edit = new Edit(window);
        other = new QLineEdit(window);
        layout->addWidget(edit);
        layout->addWidget(other);
        if (!showActive(*window))
            return false;
        other->setFocus();
        return true;
    }
    void closeFieldWindow() {
        delete window;
        window = nullptr;
    }
    // Replaces the field's text by typing, as a user does.
    void typeInto(const QString& keys) {
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }

    QWidget* window = nullptr;
    Edit* edit = nullptr;
    QLineEdit* other = nullptr;
};
