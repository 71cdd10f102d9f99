// SPDX-License-Identifier: GPL-3.0-or-later
// The loan the schedule window edits: its fields set as a user would, the schedules worked out
// from it on every committed change, and what they show.
#include "schedule/schedulewindow.h"

#include "platform/currencyedit.h"
#include "schedule/feesgroup.h"
#include "schedule/schedulechart.h"
#include "schedule/schedulemodel.h"
#include "schedule/scheduletexts.h"
#include "schedule/scheduleyearmodel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMessageBox>
#include <QSignalBlocker>

namespace tarnwick {

using namespace scheduletexts;

double ScheduleWindow::extraPayment() const {
    return extraField_->value();
}

void ScheduleWindow::setExtraPayment(double extra) {
    extraField_->setValue(extra);
    recalculate();
}

QDate ScheduleWindow::firstPayment() const {
    return firstPaymentField_->date();
}

void ScheduleWindow::setFirstPayment(QDate date) {
    firstPaymentField_->setDate(date);
}

void ScheduleWindow::setFrequency(PaymentFrequency frequency) {
    frequencyField_->setCurrentIndex(frequencyField_->findData(int(frequency)));
    recalculate();
}

void ScheduleWindow::setCompounding(Compounding compounding) {
    compoundingField_->setCurrentIndex(compoundingField_->findData(int(compounding)));
    recalculate();
}

// Each schedule once: the plan's, the plan's without its extra payment for what that saves, and
// the monthly one it is compared with.
void ScheduleWindow::build(const LoanPlan& plan) {
    Schedule schedule = BuildSchedule(plan);
    std::optional<ScheduleSavings> savings;
    if (schedule.extra > 0) {
        LoanPlan plain = plan;
        plain.extra = 0;
        savings = SavingsOfExtraPayment(BuildSchedule(plain), schedule);
    }
    FrequencyComparison comparison;
    if (plan.frequency != PaymentFrequency::Monthly) {
        LoanPlan monthly = plan;
        monthly.frequency = PaymentFrequency::Monthly;
        try {
            comparison = CompareWithMonthly(BuildSchedule(monthly), schedule);
        } catch (const ScheduleError&) {
            // Events at payment numbers mean other days paid monthly, where one may not hold:
            // the plan's own schedule stands, with no comparison.
            if (plan.events.empty())
                throw;
        }
    }
    // The plan without its events, which an edit of the events alone leaves as it was.
    std::optional<Schedule> withoutEvents;
    if (!plan.events.empty()) {
        LoanPlan plain = plan;
        plain.events.clear();
        plain.afterLump = AfterLump::Shorten;
        if (withoutEvents_ && withoutEvents_->plan == plain)
            withoutEvents = std::move(withoutEvents_);
        else
            withoutEvents = BuildSchedule(plain);
    }
    schedule_ = std::move(schedule);
    extraSavings_ = savings;
    comparison_ = comparison;
    withoutEvents_ = std::move(withoutEvents);
}

void ScheduleWindow::recalculate() {
    LoanPlan edited = plan();
    edited.extra = extraField_->value();
    edited.firstPayment = toScheduleDate(firstPaymentField_->date());
    edited.frequency = PaymentFrequency(frequencyField_->currentData().toInt());
    edited.compounding = Compounding(compoundingField_->currentData().toInt());
    fees_->applyTo(edited);
    takeEvents(edited);
    if (edited == plan()) {
        showEvents(); // an event edited back to what the schedule was made of
        return;
    }
    try {
        build(edited);
    } catch (const std::exception& e) {
        if (showEventsError(e, edited))
            return; // every value stays as typed
        // Back to what the schedule shown was made of.
        const QSignalBlocker dateBlocker(firstPaymentField_);
        extraField_->setValue(static_cast<double>(schedule_.extra) / 100);
        firstPaymentField_->setDate(toQDate(*plan().firstPayment));
        frequencyField_->setCurrentIndex(frequencyField_->findData(int(plan().frequency)));
        compoundingField_->setCurrentIndex(compoundingField_->findData(int(plan().compounding)));
        fees_->setPlan(plan());
        QMessageBox::information(this, tr("Information"), calcText(e.what()));
        return;
    }
    showSchedule();
}

void ScheduleWindow::showSchedule() {
    showSchedule(LoanTermTexts(schedule_, rs_));
}

void ScheduleWindow::showSchedule(const std::vector<LoanTermText>& terms) {
    terms_ = terms;
    model_->setSchedule(schedule_, rs_);
    yearModel_->setSchedule(schedule_, rs_);
    chart_->setSchedule(schedule_, toQDate(*plan().firstPayment), rs_,
                        withoutEvents_ ? &*withoutEvents_ : nullptr);
    showValue(effectiveRateValue_, LoanTermValue(terms, LoanTerm::EffectiveRate));
    costTerms_->show(terms);
    fees_->setPlan(plan()); // the advance date's default follows the first payment
    showValue(monthsValue_, LoanTermValue(terms, LoanTerm::Payments));
    showValue(paidOffValue_, LoanTermValue(terms, LoanTerm::PaidOff));
    showComparison();
    showValue(totalPaidValue_, money(schedule_.totalPaid, rs_));
    showValue(totalInterestValue_, LoanTermValue(terms, LoanTerm::TotalInterest));
    showValue(savingsValue_, extraSavings_ ? SavingsText(*extraSavings_, plan().frequency, rs_)
                                           : tr("no extra payment"));
    showEvents(); // and the unsaved mark, which follows the plan
    emit scheduleChanged();
}

} // namespace tarnwick
