// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window's events: the panel that edits them, what they change against the plan
// without them, the error line of an event that keeps the plan from a schedule, and the marks.

#include "schedule/eventspanel.h"
#include "schedule/scheduletexts.h"
#include "schedule/schedulewindow.h"
#include "schedule/valuelabels.h"
#include "services/eventtexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QTableView>

namespace tarnwick {

using namespace scheduletexts;

QWidget* ScheduleWindow::buildEvents(QFormLayout* savingsRow) {
    eventsValue_ = valueLabel("eventsValue", this);
    addRow(savingsRow, tr("Events change:"), eventsValue_);
    eventsValue_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    events_ = new EventsPanel(this);
    events_->setPlan(plan(), rs_);
    connect(events_, &EventsPanel::edited, this, &ScheduleWindow::recalculate);
    // Tab goes through the events where they stand: after the totals, before the schedule.
    QWidget* previous = byYearField_;
    for (QWidget* next : events_->focusChain()) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, table_);
    return events_;
}

void ScheduleWindow::setEvents(const std::vector<LoanEvent>& events, AfterLump afterLump) {
    LoanPlan edited = plan();
    edited.events = events;
    edited.afterLump = afterLump;
    events_->setPlan(edited, rs_);
    recalculate();
}

void ScheduleWindow::takeEvents(LoanPlan& edited) {
    edited.afterLump = events_->afterLump();
    if (const std::optional<EventsModel::InputProblem> problem = events_->inputProblem()) {
        // The other fields still apply, with the events of the schedule shown.
        events_->showError(problem->text, problem->row);
        edited.events = plan().events;
        edited.afterLump = plan().afterLump;
        return;
    }
    edited.events = events_->events();
}

bool ScheduleWindow::showEventsError(const std::exception& error, const LoanPlan& edited) {
    const auto* refused = dynamic_cast<const ScheduleError*>(&error);
    if (refused && refused->eventFault()) {
        const EventFault fault = *refused->eventFault();
        const int row = static_cast<int>(fault.event);
        QString text;
        switch (fault.reason) {
        case EventFault::Reason::PaymentNotAboveInterest:
            text = tr("Event %1: the payment of %2 does not cover the interest of %3.")
                       .arg(row + 1)
                       .arg(money(fault.payment, rs_), money(fault.interest, rs_));
            break;
        case EventFault::Reason::NeverRepaid:
            text = tr("Event %1: with it the loan is never repaid.").arg(row + 1);
            break;
        }
        events_->showError(text, row);
        return true;
    }
    // Any other refusal of a plan whose events have just changed is theirs too.
    if ((refused && refused->field() == ScheduleError::Field::Event) ||
        edited.events != plan().events || edited.afterLump != plan().afterLump) {
        events_->showError(calcText(error.what()));
        return true;
    }
    return false;
}

std::optional<PlainComparison> ScheduleWindow::eventsChange() const {
    if (!withoutEvents_)
        return std::nullopt;
    return CompareWithPlain(*withoutEvents_, schedule_);
}

void ScheduleWindow::showEvents() {
    const std::optional<PlainComparison> change = eventsChange();
    showValue(eventsValue_,
              change ? EventsChangeText(*change, plan().frequency, rs_) : tr("no events"));
    if (const std::optional<EventsModel::InputProblem> problem = events_->inputProblem()) {
        // The rows no longer match the events of the schedule shown: only the one named.
        events_->setMarks({});
        events_->showError(problem->text, problem->row);
        showLoanFileState();
        return;
    }
    std::vector<EventsModel::Mark> marks;
    for (const EventOutcome& outcome : schedule_.events)
        marks.push_back(outcome.reached ? EventsModel::Mark{EventsModel::Mark::Reached,
                                                            outcome.firstPeriod, outcome.lastPeriod}
                                        : EventsModel::Mark{EventsModel::Mark::NotReached});
    events_->setMarks(marks);
    events_->showError({});
    showLoanFileState();
}

} // namespace tarnwick
