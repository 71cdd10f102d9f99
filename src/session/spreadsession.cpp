// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/spreadsession.h"

#include "calc/schedule_cell.h"

#include <utility>

namespace tarnwick {

void SpreadSession::recalculate(SpreadFeed& feed) {
    hasSpread_ = false;
    mode_ = feed.pickedMode();
    // Read in this order: a field that is not a number stops the reading there.
    for (Variable v : {Variable::Loan, Variable::Rate, Variable::Term, Variable::Payment}) {
        try {
            InputValue(inputs_, v) = feed.fieldValue(v);
        } catch (const ConversionError& e) {
            throw UnreadableField(e, v);
        }
    }
    compounding_ = feed.compounding();
    const ModeInfo* m = ModeInfoFor(mode_);
    if (!m)
        return;
    // Each calculation works from what it read itself: one that runs inside the message box
    // below may change inputs_ meanwhile.
    SpreadRequest request{mode_, inputs_, 0, 0, 0, 0, compounding_};
    SpreadTerm term;
    try {
        term = SpreadTermOf(mode_, request.inputs.term, regional_);
    } catch (const ConversionError& e) {
        throw UnreadableField(e, Variable::Term); // a number, but not a whole 32-bit one
    }
    request.termMonths = term.months;
    if (term.zeroReplaced) {
        // The term kept is the term shown, so that the settings file gets 360 at exit and the
        // next start does not meet the zero again.
        request.inputs.term = inputs_.term = term.months;
        feed.zeroTermReplaced(term.months);
    }
    // Only the step choices of the mode's two axes are read.
    const auto step = [&](Step s) { return m->readsStep(s) ? feed.stepValue(s) : 0.0; };
    request.loanStep = step(Step::Loan);
    request.rateStep = step(Step::Rate);
    request.paymentStep = step(Step::Payment);
    // Cell by cell as they are made, so that a failing cell leaves those before it.
    SpreadTable table;
    BuildSpreadTable(request, regional_, [&](const SpreadCell& cell) {
        feed.cellMade(cell);
        table.put(cell);
    });
    table_ = std::move(table);
    request_ = request;
    hasSpread_ = true;
}

// A cell without a result (the sample grid, a failed calculation, an axis label) stands for
// nothing; the loan of a term spread's cell runs over the months the spread used.
std::optional<LoanPlan> SpreadSession::loanPlanAt(int column, int row) const {
    if (!hasSpread_)
        return std::nullopt;
    SpreadInputs inputs = request_.inputs;
    const ModeInfo* m = ModeInfoFor(request_.mode);
    if (m && m->readsTerm)
        inputs.term = request_.termMonths; // the months the spread used
    return LoanPlanForCell(request_.mode, table_, inputs, request_.compounding, column, row);
}

} // namespace tarnwick
