#include "app/application.h"

#include "app/messages.h"
#include "calc/messages.h"
#include "calc/version.h"

#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleHintReturn>

namespace tarnwick {
namespace {

// Answers the tool-tip delay from the application's hint pause.
class HintPauseStyle : public QProxyStyle {
public:
    explicit HintPauseStyle(const TarnwickApplication* app) : app_(app) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return app_->hintPause();
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

private:
    const TarnwickApplication* app_;
};

} // namespace

TarnwickApplication::TarnwickApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tarnwick"));
    // An empty display name: Qt's platform windows append a non-empty one to every window
    // title ("Tarnwick 1.6.08 — Tarnwick"); the captions already name the program.
    setApplicationDisplayName(QString());
    setApplicationVersion(toQString(ProgramVersion));
    setDesktopFileName(QStringLiteral("io.github.tarnwick.Tarnwick"));
    setStyle(new HintPauseStyle(this));
}

TarnwickApplication::~TarnwickApplication() = default;

void TarnwickApplication::setExceptionHandler(ExceptionHandler handler) {
    handler_ = std::move(handler);
}

void TarnwickApplication::setHintPause(int milliseconds) {
    hintPause_ = milliseconds;
}

int TarnwickApplication::hintPause() const {
    return hintPause_;
}

QString PlatformErrorText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void TarnwickApplication::reportException(QObject* sender, std::exception_ptr error) {
    auto* app = qobject_cast<TarnwickApplication*>(QCoreApplication::instance());
    if (app && app->handler_) {
        app->handler_(sender, error);
        return;
    }
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = toQString(UnidentifiedErrorMessage);
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    PlatformErrorText(message), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool TarnwickApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportException(receiver, std::current_exception());
        return true;
    }
}

} // namespace tarnwick
