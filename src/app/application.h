// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: its title and version, the hint pause, and the one place through
// which every failure that escapes an event handler is reported: the platform's error box
// until the main window installs its own handler.

#include <QApplication>

#include <exception>
#include <functional>

namespace tarnwick {

class TarnwickApplication : public QApplication {
    Q_OBJECT
public:
    // The program's own handler: receives the object whose handler failed and the failure,
    // which it tells apart by rethrowing it into catch clauses of the types it knows.
    using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr error)>;

    TarnwickApplication(int& argc, char** argv);
    ~TarnwickApplication() override;

    void setExceptionHandler(ExceptionHandler handler);

    // Milliseconds before a pop-up hint shows.
    void setHintPause(int milliseconds);
    int hintPause() const;

    // Reports a failure: to the installed handler, or before there is one, in the platform's
    // error box (the message with a full stop added, the title as caption, the error icon).
    static void reportException(QObject* sender, std::exception_ptr error);

    // Failures thrown by event overrides end up here too.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A mouse press on its way to a widget. Qt moves the focus before it delivers the press;
    // when that focus change reports a failure, the message box has taken the user's click,
    // and the press is not delivered: a button would stay drawn pressed, as its release went
    // to the box.
    struct Press {
        QObject* receiver;
        QEvent* event;
        bool reached = false;     // the widget has it: a report from its handler ends nothing
        bool interrupted = false; // a failure was reported before it was delivered
    };

    ExceptionHandler handler_;
    int hintPause_ = 700;
    Press* press_ = nullptr;
    bool dropRelease_ = false; // the release of an interrupted press that is still held
};

// Runs an event handler and reports what escapes it; every signal connection of the windows
// goes through this, so no exception ever unwinds through Qt's own code.
template <class Handler> void guarded(QObject* sender, Handler&& handler) {
    try {
        handler();
    } catch (...) {
        TarnwickApplication::reportException(sender, std::current_exception());
    }
}

// The text of the platform's error box for a failure message: a full stop is added when the
// last character sorts after it (a letter or a digit).
QString PlatformErrorText(const QString& message);

} // namespace tarnwick
