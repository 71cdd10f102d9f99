// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EventsPanel: the schedule window's events, edited in place in a table (eventsmodel.h), with
// "Add Event" (Insert in the table) and "Remove" (Delete), the choice of what a lump sum does
// to the payments after it, and a line under the table that says what keeps the events from
// applying. Ctrl+Z and Ctrl+Shift+Z in the panel undo and redo the table's steps; the table's
// pop-up menu has the same four commands.
//
// The panel computes nothing: edited() says that the events or the choice changed, and the
// window works out the schedule and hands back the marks or the error.

#include "calc/format.h"
#include "calc/loan_plan.h"
#include "schedule/eventsmodel.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QTableView;

namespace tarnwick {

class EventsPanel : public QWidget {
    Q_OBJECT
public:
    explicit EventsPanel(QWidget* parent = nullptr);

    // The plan's events and lump-sum choice, with an empty undo history.
    void setPlan(const LoanPlan& plan, const RegionalSettings& rs);
    std::vector<LoanEvent> events() const { return model_->events(); }
    AfterLump afterLump() const;
    void setAfterLump(AfterLump after);
    // The first event that is not whole yet, as the error line would say it.
    std::optional<EventsModel::InputProblem> inputProblem() const { return model_->inputProblem(); }

    // The error line; an empty text clears it. row: the event it names, marked in the table.
    void showError(const QString& text, std::optional<int> row = std::nullopt);
    QString errorText() const;
    void setMarks(const std::vector<EventsModel::Mark>& marks) { model_->setMarks(marks); }

    // The panel's controls in the order Tab goes through them.
    QList<QWidget*> focusChain() const;

    EventsModel* model() const { return model_; }
    QTableView* table() const { return table_; }

    // As the buttons do: a row after the current one, its first cell in edit; the selected rows
    // (or the current one) away.
    void addEvent();
    void removeSelected();

signals:
    void edited();

private:
    EventsModel* model_;
    QTableView* table_;
    QComboBox* afterLumpField_;
    QLabel* errorLine_;
    QAction* addAction_;
    QAction* removeAction_;
    QAction* undoAction_;
    QAction* redoAction_;
};

} // namespace tarnwick
