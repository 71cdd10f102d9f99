// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's failures: each report over the window where it happened, and the way back
// from it (a math error's defaults, an unreadable field's focus).
#include "app/mainwindow.h"

#include "app/application.h"
#include "app/inputpanel.h"
#include "app/messagebox.h"
#include "app/moduleloader.h"
#include "calc/errors.h"
#include "calc/messagetexts.h"
#include "services/calctexts.h"
#include "services/services.h"
#include "settings/inifile.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScopedValueRollback>

namespace tarnwick {

// Shows a failure report; calculations that field exits would start meanwhile are skipped,
// since the report recalculates once its box is closed.
void MainWindow::reportFailure(std::string_view message, const QString& detail, QWidget* over) {
    const bool was = reportingFailure_;
    reportingFailure_ = true;
    // Over the window where it happened (the preview, say), not behind it.
    QWidget* modal = QApplication::activeModalWidget();
    ShowInformation(modal ? modal : over ? over : this, calcText(message), detail);
    reportingFailure_ = was;
}

namespace {

// The window of its own that sender belongs to: its nearest window that is no dialog (a
// preview or a message box stands over another window).
QWidget* ownWindowOf(QObject* sender) {
    for (QObject* o = sender; o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && !qobject_cast<QDialog*>(w))
            return w;
    return nullptr;
}

} // namespace

bool MainWindow::reportInOwnWindow(QObject* sender, std::exception_ptr error) {
    QWidget* window = ownWindowOf(sender);
    if (!window || window == this)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const ModuleUnavailable& e) {
        reportFailure(e.what(), QString(), window);
    } catch (const ServiceError& e) {
        reportFailure(UnidentifiedErrorMessage, QString::fromStdString(e.what()), window);
    } catch (...) {
        reportFailure(UnidentifiedErrorMessage, QString(), window);
    }
    return true;
}

// The application's handler for every failure that escapes an event handler.
void MainWindow::handleFailure(QObject* sender, std::exception_ptr error) {
    if (handlerDepth_ > 2)
        return; // a report that keeps failing is not reported forever
    ++handlerDepth_;
    if (reportInOwnWindow(sender, error)) {
        --handlerDepth_;
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const MathError&) {
        recoverFromMathError(sender);
    } catch (const UnreadableField& e) {
        reportFailure(UnidentifiedErrorMessage);
        returnToField(e.field());
    } catch (const ModuleUnavailable& e) {
        // The command cannot run; nothing else is wrong, so printing stays as it was.
        reportFailure(e.what());
        --handlerDepth_;
        return;
    } catch (const FileWriteError& e) {
        // The settings file at exit: the user should know that the last values are lost.
        reportFailure(UnidentifiedErrorMessage,
                      PlatformErrorText(tr("The last values were not saved: %1 could not be "
                                           "written. %2")
                                            .arg(QDir::toNativeSeparators(e.path()), e.reason())));
    } catch (const ServiceError& e) {
        // What went wrong (with the printer, say) and what to do, under the usual text; the
        // service wrote both in the user's language.
        reportFailure(UnidentifiedErrorMessage, QString::fromStdString(e.what()));
    } catch (...) {
        reportFailure(UnidentifiedErrorMessage);
    }
    // Even after the recovery's recalculation: printing waits for the next one.
    setPrintingEnabled(false);
    --handlerDepth_;
}

// The mode's fields go back to their defaults and the grid is calculated from them.
void MainWindow::recoverFromMathError(QObject* sender) {
    reportFailure(MathErrorMessage);
    if (const ModeInfo* m = ModeInfoFor(inputPanel_->pickedMode())) {
        for (Variable v : m->resetOrder)
            inputPanel_->setValue(v, InputValue(DefaultInputs, v));
        inputPanel_->focusField(m->topField());
    }
    showSampleGrid();
    guarded(sender, [&] { recalculate(); });
}

// After a field could not be read the focus goes to it, its text selected, for the user to
// correct it; the exit of the field that loses the focus starts nothing, or it would fail and
// report again. A field the mode hides cannot be reached: it gets back the value the last
// calculation read from it. While the window waits for its activation after the report, the
// activation gives the focus to the field.
void MainWindow::returnToField(Variable field) {
    if (!inputPanel_->isShown(field)) {
        inputPanel_->setValue(field, InputValue(session_.inputs(), field));
        return;
    }
    {
        const QScopedValueRollback<bool> quiet(ignoringExits_, true);
        inputPanel_->selectField(field);
    }
    if (isActiveWindow())
        fieldToReturnTo_.reset();
    else
        fieldToReturnTo_ = field;
}

} // namespace tarnwick
