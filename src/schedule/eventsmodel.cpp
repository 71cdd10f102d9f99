// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/eventsmodel.h"

#include "calc/errors.h"
#include "services/eventtexts.h"
#include "services/scheduledates.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnwick {

// One step of the undo history: a row replaced, rows added or rows removed.
class EventsCommand : public QUndoCommand {
public:
    // QUndoStack::push() calls redo() at once, so building a command changes nothing and pushing
    // it makes the edit. The first run and a later redo thus share one path.
    enum Type { Replace, Insert, Remove };
    // rows: the rows' indices in ascending order, with their contents before and after.
    EventsCommand(EventsModel* model, Type type, std::vector<int> rows,
                  std::vector<EventsModel::Row> before, std::vector<EventsModel::Row> after,
                  const QString& text)
        : QUndoCommand(text), model_(model), type_(type), rows_(std::move(rows)),
          before_(std::move(before)), after_(std::move(after)) {}

    void redo() override {
        switch (type_) {
        case Replace:
            model_->replaceRow(rows_[0], after_[0]);
            break;
        case Insert:
            // Ascending, so that each index is the row's final place: with rows 1 and 3, the row
            // at 1 is back before 3 is counted.
            for (std::size_t i = 0; i < rows_.size(); ++i)
                model_->insertRowAt(rows_[i], after_[i]);
            break;
        case Remove:
            // Descending, because a removal shifts the rows below it: taking out 1 before 3 would
            // turn the old row 3 into row 2, and the wrong row would go.
            for (std::size_t i = rows_.size(); i-- > 0;)
                model_->removeRowAt(rows_[i]);
            break;
        }
        model_->stepDone();
    }
    void undo() override {
        switch (type_) {
        case Replace:
            model_->replaceRow(rows_[0], before_[0]);
            break;
        case Insert:
            for (std::size_t i = rows_.size(); i-- > 0;)
                model_->removeRowAt(rows_[i]);
            break;
        case Remove:
            for (std::size_t i = 0; i < rows_.size(); ++i)
                model_->insertRowAt(rows_[i], before_[i]);
            break;
        }
        model_->stepDone();
    }

private:
    // Not owned. The stack holding the commands is a member of this model, so a command does not
    // outlive it.
    EventsModel* model_;
    Type type_;
    std::vector<int> rows_;
    // Parallel to rows_. Replace fills both with one row; Insert leaves before_ empty and Remove
    // leaves after_ empty, so redo() and undo() may read only the side their type has.
    std::vector<EventsModel::Row> before_, after_;
};

// The rejected texts count too: going from "abc" to "abd" leaves the value unset both times, yet
// it is a change that setData() must record.
bool EventsModel::Row::operator==(const Row& other) const {
    return kind == other.kind && at == other.at && amount == other.amount && rate == other.rate &&
           count == other.count && until == other.until && keepPayment == other.keepPayment &&
           std::equal(rejected, rejected + ColumnCount, other.rejected);
}

EventsModel::EventsModel(QObject* parent) : QAbstractTableModel(parent) {}

// Rows store numbers and dates, not formatted text, so the new settings show as soon as the views
// read the cells again. Rejected texts stay as typed and are not read a second time.
void EventsModel::setRegionalSettings(const RegionalSettings& rs) {
    beginResetModel();
    rs_ = rs;
    endResetModel();
}

void EventsModel::setMarks(const std::vector<Mark>& marks) {
    std::vector<Mark> wanted = marks;
    // Keeps one mark a row: a short list is padded with None and a long one is cut.
    wanted.resize(rows_.size());
    if (wanted == marks_)
        return;
    marks_ = std::move(wanted);
    if (!rows_.empty())
        emit dataChanged(index(0, NumberColumn), index(rowCount() - 1, NumberColumn));
}

// A row without a mark yet, as after setEvents() has cleared them, reads as None.
EventsModel::Mark EventsModel::mark(int row) const {
    return row >= 0 && std::size_t(row) < marks_.size() ? marks_[std::size_t(row)] : Mark{};
}

void EventsModel::insertEvent(int row) {
    row = std::clamp(row, 0, rowCount());
    Row added;
    // Payment 1 stands when the new row is the first, or when the row above has a date or no
    // place. Below an event at payment 12 the new one gets 13, and MostEventPayments caps the sum.
    // The amount stays unset, so problem() reports the row until one is entered.
    added.at = std::int32_t{1};
    if (row > 0) {
        const std::optional<PaymentPlace>& above = rows_[std::size_t(row - 1)].at;
        if (above && std::holds_alternative<std::int32_t>(*above))
            added.at = std::min(std::get<std::int32_t>(*above) + 1, MostEventPayments);
    }
    undo_.push(new EventsCommand(this, EventsCommand::Insert, {row}, {}, {added}, tr("Add Event")));
}

void EventsModel::removeEvents(QList<int> rows) {
    std::sort(rows.begin(), rows.end());
    // A selection may name a row more than once, and a repeated index would remove a second,
    // unrelated row. {3, 1, 3} becomes {1, 3}, in the ascending order the command relies on.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<int> indices;
    std::vector<Row> removed;
    for (int r : rows)
        if (r >= 0 && r < rowCount()) {
            indices.push_back(r);
            removed.push_back(rows_[std::size_t(r)]);
        }
    // With no valid row left, nothing is pushed, so the history gets no empty step.
    if (indices.empty())
        return;
    undo_.push(new EventsCommand(this, EventsCommand::Remove, std::move(indices),
                                 std::move(removed), {}, tr("Remove")));
}

int EventsModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children in a table, so a valid parent must report zero.
    return parent.isValid() ? 0 : int(rows_.size());
}

int EventsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString EventsModel::kindCaption(LoanEventKind kind) {
    return eventKindCaption(kind);
}

QString EventsModel::eventName(int row) {
    return tr("Event %1").arg(row + 1);
}

QString EventsModel::markText(int row) const {
    const Mark m = mark(row);
    // The row's own problem outranks its mark, since the mark dates from the last setMarks() and
    // the row may have been edited since. The row must exist, because it is indexed here
    // unchecked.
    const std::optional<QString> wrong = problem(rows_[std::size_t(row)], row + 1);
    if (wrong || m.kind == Mark::Fault)
        return tr("Event %1: not applied, see the line under the table").arg(row + 1);
    switch (m.kind) {
    case Mark::Reached:
        return m.firstPeriod == m.lastPeriod
                   ? tr("Event %1: at payment %2").arg(row + 1).arg(m.firstPeriod)
                   : tr("Event %1: payments %2 to %3")
                         .arg(row + 1)
                         .arg(m.firstPeriod)
                         .arg(m.lastPeriod);
    case Mark::NotReached:
        return tr("Event %1: not reached, the loan is repaid before it").arg(row + 1);
    default:
        return eventName(row);
    }
}

// The style's icons, made once: a view asks for them at every paint.
QIcon EventsModel::icon(int standardPixmap) const {
    // The lookup inserts a null icon for a new key, which the test below then fills. The cache is
    // mutable because data() is const.
    QIcon& made = icons_[standardPixmap];
    if (made.isNull())
        made = QApplication::style()->standardIcon(QStyle::StandardPixmap(standardPixmap));
    return made;
}

QVariant EventsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    const int column = index.column();
    const bool editing = role == Qt::EditRole;
    if (column == NumberColumn) {
        if (role == Qt::DisplayRole)
            return QString::number(index.row() + 1);
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return markText(index.row());
        if (role == Qt::DecorationRole) {
            const Mark m = mark(index.row());
            // The same precedence as in markText(), so that icon and sentence agree. A row marked
            // None without a problem gets no icon.
            if (problem(row, index.row() + 1) || m.kind == Mark::Fault)
                return icon(QStyle::SP_MessageBoxCritical);
            if (m.kind == Mark::NotReached)
                return icon(QStyle::SP_MessageBoxWarning);
            if (m.kind == Mark::Reached)
                return icon(QStyle::SP_DialogApplyButton);
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return int(column == KindColumn || column == KeepColumn
                       ? Qt::AlignLeft | Qt::AlignVCenter
                       : Qt::AlignRight | Qt::AlignVCenter);
    if (column == KeepColumn) {
        // Only a rate change has this choice. Other kinds show an empty cell without a check box,
        // though the row keeps its flag.
        if (row.kind != LoanEventKind::Rate)
            return {};
        if (role == Qt::CheckStateRole)
            return row.keepPayment ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole || role == Qt::DisplayRole)
            return row.keepPayment ? tr("keep") : tr("recast");
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return {};
    switch (column) {
    case PlaceColumn:
        // A text that did not read is shown and edited as typed, so the user can correct it
        // instead of starting over.
        if (!row.rejected[PlaceColumn].isEmpty())
            return row.rejected[PlaceColumn];
        return row.at ? placeText(*row.at) : QString();
    case KindColumn:
        // The editor gets the kind's number, which EventsDelegate looks up among its entries; the
        // display gets the caption.
        return editing ? QVariant(int(row.kind)) : QVariant(kindCaption(row.kind));
    case ValueColumn:
        return valueText(row, editing);
    case UntilColumn:
        if (row.kind != LoanEventKind::Extra)
            return {};
        if (!row.rejected[UntilColumn].isEmpty())
            return row.rejected[UntilColumn];
        if (row.until)
            return placeText(*row.until);
        // The editor opens empty, because the phrase would be read as neither a number nor a date
        // if it were committed.
        return editing ? QString() : tr("to the end");
    }
    return {};
}

bool EventsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() || !(flags(index) & Qt::ItemIsEnabled))
        return false;
    const int column = index.column();
    const bool checking = column == KeepColumn && role == Qt::CheckStateRole;
    // The check box is the one cell written through CheckStateRole, and its flags lack
    // ItemIsEditable, so it is let through separately. The other cells need EditRole and the
    // editable flag.
    if (!checking && (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)))
        return false;
    const Row& before = rows_[std::size_t(index.row())];
    const Row after = edited(before, column, value);
    // Committing an unchanged cell succeeds without adding an undo step or emitting
    // eventsEdited().
    if (after == before)
        return true;
    // The command takes its own copies of both rows. That matters because before refers into
    // rows_, and the push overwrites that very element.
    undo_.push(new EventsCommand(this, EventsCommand::Replace, {index.row()}, {before}, {after},
                                 tr("Edit %1").arg(eventName(index.row()))));
    return true;
}

Qt::ItemFlags EventsModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const LoanEventKind kind = rows_[std::size_t(index.row())].kind;
    switch (index.column()) {
    case PlaceColumn:
    case KindColumn:
        return base | Qt::ItemIsEditable;
    case ValueColumn:
        // The flags follow the row's kind, and setData() checks them as well: a balloon has no
        // value to type, and only an extra has a last payment.
        return kind == LoanEventKind::Balloon ? base : base | Qt::ItemIsEditable;
    case UntilColumn:
        return kind == LoanEventKind::Extra ? base | Qt::ItemIsEditable : base;
    case KeepColumn:
        return kind == LoanEventKind::Rate ? base | Qt::ItemIsUserCheckable : base;
    default:
        return base;
    }
}

QVariant EventsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
        // QT_TR_NOOP only marks the texts for translation; tr() below translates them on each
        // request. Both arrays must keep the order of Column, since section indexes them.
        static constexpr const char* Titles[ColumnCount] = {
            QT_TR_NOOP("No."),   QT_TR_NOOP("At payment or date"),
            QT_TR_NOOP("Event"), QT_TR_NOOP("Value"),
            QT_TR_NOOP("Until"), QT_TR_NOOP("Keep payment")};
        static constexpr const char* Tips[ColumnCount] = {
            QT_TR_NOOP("The event's number and whether it applied"),
            QT_TR_NOOP("A payment number, or a date: the first payment on or after it"),
            QT_TR_NOOP("What happens"),
            QT_TR_NOOP("The amount, the new annual rate or the number of payments"),
            QT_TR_NOOP("The last payment with the extra amount; empty: to the end"),
            QT_TR_NOOP("A new rate keeps the payment, so that the term changes")};
        if (section >= 0 && section < ColumnCount)
            return tr(role == Qt::DisplayRole ? Titles[section] : Tips[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void EventsModel::replaceRow(int row, const Row& with) {
    rows_[std::size_t(row)] = with;
    // The whole row is announced, because a new kind also changes what the value, until and keep
    // cells show.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void EventsModel::insertRowAt(int row, const Row& with) {
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, with);
    // Keeps the later marks beside their own rows. Equality is allowed so that a row added at the
    // end gets a mark too; a list too short to reach the row is left alone. A row brought back by
    // undo starts with None, as its old mark is not saved.
    if (std::size_t(row) <= marks_.size())
        marks_.insert(marks_.begin() + row, Mark{});
    endInsertRows();
}

void EventsModel::removeRowAt(int row) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    if (std::size_t(row) < marks_.size())
        marks_.erase(marks_.begin() + row);
    endRemoveRows();
}

// Runs once at the end of each redo() and undo(), when all the rows are in place. Removing three
// rows therefore signals three removals to the views but eventsEdited() only once, and its
// listeners see the finished table.
void EventsModel::stepDone() {
    // The numbers of the rows below a change are new.
    if (!rows_.empty())
        emit dataChanged(index(0, NumberColumn), index(rowCount() - 1, NumberColumn));
    emit eventsEdited();
}

} // namespace tarnwick
