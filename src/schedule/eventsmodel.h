// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EventsModel: a plan's events (calc/loan_event.h) as an editable table, one row an event in
// the plan's order: its number and mark, where it happens (a payment number or a date), its
// kind, its amount, rate or count, the last payment of an extra, and whether a new rate keeps
// the payment.
//
// A row holds what the user typed, not only what parses: a text that is no number or date, or
// a value out of range, stays in its cell as typed, and inputProblem() names the first such
// row in a sentence. The events of the plan are events() once there is none. A value the row's
// kind does not use is kept too, so that a lump sum changed to a new payment and back keeps its
// amount.
//
// Every change the user makes is one step of undoStack(): a row added (insertEvent), the rows
// removed (removeEvents), one committed cell (setData). eventsEdited() follows each step, and
// each undo or redo of one.

#include "calc/format.h"
#include "calc/loan_event.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QUndoStack>

#include <optional>
#include <vector>

namespace tarnwick {

class EventsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn,
        PlaceColumn,
        KindColumn,
        ValueColumn,
        UntilColumn,
        KeepColumn,
        ColumnCount
    };

    // What the last schedule made of a row, shown beside its number: an icon and, for a screen
    // reader and the tooltip, a sentence.
    struct Mark {
        enum Kind { None, Reached, NotReached, Fault } kind = None;
        std::int32_t firstPeriod = 0, lastPeriod = 0; // Reached: where the event acted
        bool operator==(const Mark&) const = default;
    };

    explicit EventsModel(QObject* parent = nullptr);

    void setRegionalSettings(const RegionalSettings& rs);
    // Replaces every row and forgets the undo history.
    void setEvents(const std::vector<LoanEvent>& events);
    // The rows as events; meaningful when inputProblem() is none.
    std::vector<LoanEvent> events() const;

    struct InputProblem {
        int row = 0;
        QString text; // "Event 2: enter the amount."
    };
    // The first row that is not a whole event yet, and what it lacks.
    std::optional<InputProblem> inputProblem() const;

    // One mark a row, in order; missing ones are None.
    void setMarks(const std::vector<Mark>& marks);
    Mark mark(int row) const;

    QUndoStack* undoStack() { return &undo_; }
    // Adds an event before row (at the end for rowCount()): a lump sum one payment after the
    // event above it, or at payment 1, with its amount still to enter.
    void insertEvent(int row);
    void removeEvents(QList<int> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // "Lump sum", "Extra from here", ...: the kinds in the user's language, in the enum's order.
    static QString kindCaption(LoanEventKind kind);
    // "Event 2" for row 1, as the error line and the marks name a row.
    static QString eventName(int row);

    // A row of the table: what was typed in each cell that takes text, the values read from it,
    // and the kind and the keep-payment choice.
    struct Row {
        LoanEventKind kind = LoanEventKind::Lump;
        std::optional<PaymentPlace> at;
        std::optional<double> amount; // lump, extra, payment
        std::optional<double> rate;
        std::optional<std::int32_t> count;
        std::optional<PaymentPlace> until;
        bool keepPayment = false;
        // A typed text that did not read, by column; empty where the value stands.
        QString rejected[ColumnCount];
        bool operator==(const Row& other) const;
    };

signals:
    void eventsEdited();

private:
    friend class EventsCommand;
    QString placeText(const PaymentPlace& place) const;
    QString valueText(const Row& row, bool editing) const;
    QString markText(int row) const;
    QIcon icon(int standardPixmap) const;
    // What the row would be with text typed into column, or nothing where the column does not
    // take text for the row's kind.
    Row edited(const Row& row, int column, const QVariant& value) const;
    // What is wrong with the row, naming it as event number.
    std::optional<QString> problem(const Row& row, int number) const;

    // The steps' work: each changes the rows and says so.
    void replaceRow(int row, const Row& with);
    void insertRowAt(int row, const Row& with);
    void removeRowAt(int row);
    void stepDone();

    std::vector<Row> rows_;
    std::vector<Mark> marks_;
    RegionalSettings rs_;
    QUndoStack undo_;
    mutable QHash<int, QIcon> icons_;
};

} // namespace tarnwick
