// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window's year view, its printed schedule and its place on the screen.

#include "calc/schedule_writers.h"
#include "schedule/schedulemodel.h"
#include "schedule/scheduletexts.h"
#include "schedule/schedulewindow.h"
#include "schedule/scheduleyearmodel.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace tarnwick {

using namespace scheduletexts;

void ScheduleWindow::setByYear(bool byYear) {
    byYearField_->setChecked(byYear);
    QAbstractItemModel* wanted = byYear ? static_cast<QAbstractItemModel*>(yearModel_)
                                        : static_cast<QAbstractItemModel*>(model_);
    if (table_->model() != wanted)
        table_->setModel(wanted);
}

bool ScheduleWindow::byYear() const {
    return table_->model() == yearModel_;
}

void ScheduleWindow::placeOnScreen() {
    // Cascaded from the schedule window opened last, a title bar's height down and right, and
    // back to the top left of the free area when that would leave it: every window stays whole
    // on the screen. The first goes where the desktop puts it.
    static QPointer<ScheduleWindow> last;
    const QScreen* screen = last             ? last->screen()
                            : parentWidget() ? parentWidget()->screen()
                                             : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    QMargins frame; // as the last window is framed; never negative while it is being framed
    if (last) {
        const QRect f = last->frameGeometry(), g = last->geometry();
        frame = QMargins(std::max(0, g.left() - f.left()), std::max(0, g.top() - f.top()),
                         std::max(0, f.right() - g.right()), std::max(0, f.bottom() - g.bottom()));
    }
    resize(size().boundedTo(area.size().shrunkBy(frame)));
    if (last) {
        const int step = std::max(frame.top(), style()->pixelMetric(QStyle::PM_TitleBarHeight));
        QRect wanted(last->frameGeometry().topLeft() + QPoint(step, step), size().grownBy(frame));
        if (!area.contains(wanted))
            wanted.moveTopLeft(area.topLeft());
        move(wanted.topLeft());
    }
    last = this;
}

void ScheduleWindow::showComparison() {
    if (plan().frequency == PaymentFrequency::Monthly) {
        showValue(comparisonValue_, tr("the payments are monthly"));
        return;
    }
    if (!comparison_.payoff || !comparison_.monthlyPayoff) {
        // The events stand at payment numbers, which paid monthly fall on other days: there
        // they may leave no schedule (a new payment below a month's interest), and then there
        // is nothing to compare with.
        showValue(comparisonValue_, tr("none: paid monthly, the events leave no schedule"));
        return;
    }
    const FrequencyComparison& c = comparison_;
    const QString payoff = QLocale().toString(toQDate(*c.payoff), QStringLiteral("MMMM yyyy"));
    const QString months = monthsText(std::abs(c.monthsSooner));
    const QString when = c.monthsSooner > 0   ? tr("%1 sooner").arg(months)
                         : c.monthsSooner < 0 ? tr("%1 later").arg(months)
                                              : tr("in the same month");
    const QString interest = c.interestSaved >= 0
                                 ? tr("%1 less interest").arg(money(c.interestSaved, rs_))
                                 : tr("%1 more interest").arg(money(-c.interestSaved, rs_));
    showValue(comparisonValue_,
              tr("%1 %2: paid off %3, %4, %5")
                  .arg(money(schedule_.payment, rs_), frequencyCaption(plan().frequency).toLower(),
                       payoff, when, interest));
}

void ScheduleWindow::setPrintHandler(PrintHandler print) {
    print_ = std::move(print);
    printAction_->setEnabled(bool(print_));
}

SchedulePrintout ScheduleWindow::printout() const {
    return {schedule_, extraSavings_, rs_, webAddress_, eventsChange()};
}

void ScheduleWindow::printSchedule() {
    if (!print_)
        return;
    // Nothing unwinds through Qt's code: a failure is reported over this window.
    try {
        print_(PrintJob(printout()));
    } catch (...) {
        if (reportError_) {
            reportError_(this, std::current_exception());
            return;
        }
        QString text = tr("The schedule could not be printed.");
        try {
            throw;
        } catch (const std::exception& e) {
            text = QString::fromStdString(e.what());
        } catch (...) {
        }
        QMessageBox::information(this, tr("Information"), text);
    }
}

} // namespace tarnwick
