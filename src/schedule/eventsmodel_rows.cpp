// SPDX-License-Identifier: GPL-3.0-or-later
// The events table's rows as text: what a cell shows and what was typed into it, read back
// into events with the regional settings and checked, row by row.
#include "schedule/eventsmodel.h"

#include "calc/errors.h"
#include "services/eventtexts.h"
#include "services/scheduledates.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// Moves events between the plan, the rows and the text in the cells. Typed text goes through
// edited(), which returns a changed copy of the row holding either the value read or, under
// rejected, the text that failed. placeText() and valueText() go the other way, from stored values
// to cell text. problem() judges a row, while events() converts without judging, so callers should
// ask inputProblem() first. Numbers follow rs_ and dates follow QLocale, and reading and writing
// must keep to the same one.
constexpr double MostAmount = 1e13; // as the loan and the extra payment allow
constexpr double MostRate = 1e6;

// setEvents(), events() and edited() share this test, so they agree on which kinds own the amount.
bool usesAmount(LoanEventKind kind) {
    return kind == LoanEventKind::Lump || kind == LoanEventKind::Extra ||
           kind == LoanEventKind::Payment;
}

// The dates of the table in the locale's short form with the whole year: "3/15/2027" rather
// than "3/15/27", which would read back as 1927.
QString dateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The check keeps a format that already has the full year from being doubled: "M/d/yy" becomes
    // "M/d/yyyy", but replacing within "yyyy" would give eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

std::optional<std::int32_t> wholeNumber(const QString& text) {
    // Nine digits at most, so toInt() cannot overflow: 999999999 fits in 32 bits, while some
    // ten-digit numbers do not. Signs and decimal points are refused as well.
    if (text.isEmpty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return text.toInt();
}

// A payment number from 1 to 624000, or a date in the table's form or as YYYY-MM-DD.
std::optional<PaymentPlace> readPlace(const QString& typed) {
    const QString text = typed.trimmed();
    // Digits alone are settled here as a payment number, so "0" is refused and not tried as a
    // date. "2027-03-15" has hyphens and goes on to the date forms.
    if (const std::optional<std::int32_t> number = wholeNumber(text))
        return *number >= 1 && *number <= MostEventPayments ? std::optional<PaymentPlace>(*number)
                                                            : std::nullopt;
    // The locale's form comes first and ISO is the fallback.
    QDate date = QLocale().toDate(text, dateFormat());
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    return toScheduleDate(date);
}

// A number as typed: grouping, the currency symbol, a percent sign and blanks are dropped, and
// the rest must be a number in the regional form.
std::optional<double> readNumber(const QString& typed, const RegionalSettings& rs,
                                 const std::string& grouping) {
    // With "$" as the symbol, "," for grouping and "." as the decimal sign, "$1,250.50" is reduced
    // to "1250.50" and read as 1250.5.
    QString text = typed;
    text.remove(QString::fromStdString(rs.currencySymbol));
    if (!grouping.empty())
        text.remove(QString::fromStdString(grouping));
    text.remove(QLatin1Char('%'));
    // The no-break space and its narrow form can separate groups inside a number, where trimmed()
    // below would not reach them.
    text.remove(QChar(0x00A0));
    text.remove(QChar(0x202F));
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    try {
        const double value = ParseFloat(text.toStdString(), rs);
        // Infinities and NaN are refused like unreadable text, as is a ConversionError, so callers
        // have one kind of failure to handle.
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

bool before(const PaymentPlace& until, const PaymentPlace& at) {
    // A payment number and a date cannot be ordered without the schedule, so a mixed pair is not
    // reported. Payment 5 is before payment 10; equal places are not, which allows an extra of a
    // single payment.
    return until.index() == at.index() && until < at;
}

} // namespace

void EventsModel::setEvents(const std::vector<LoanEvent>& events) {
    beginResetModel();
    rows_.clear();
    for (const LoanEvent& e : events) {
        Row row;
        row.kind = e.kind;
        row.at = e.at;
        // Only the values the kind uses are taken. The others stay unset rather than zero, so a
        // lump sum changed to interest-only asks for its count instead of showing 0.
        if (usesAmount(e.kind))
            row.amount = e.amount;
        if (e.kind == LoanEventKind::Rate)
            row.rate = e.rate;
        if (e.kind == LoanEventKind::InterestOnly)
            row.count = e.count;
        row.until = e.until;
        row.keepPayment = e.keepPayment;
        rows_.push_back(row);
    }
    marks_.clear();
    endResetModel();
    // The old commands hold row indices and contents of the replaced table, and replaying them
    // would change the wrong rows.
    undo_.clear();
}

std::vector<LoanEvent> EventsModel::events() const {
    std::vector<LoanEvent> out;
    out.reserve(rows_.size());
    for (const Row& row : rows_) {
        LoanEvent e;
        e.kind = row.kind;
        // The fallbacks 1 and 0 only fill the gaps of an unfinished row; they are not a sign that
        // it is valid.
        e.at = row.at.value_or(std::int32_t{1});
        // A value kept from an earlier kind must not reach the plan: a row with amount 500 that is
        // now a rate change yields amount 0.
        e.amount = usesAmount(row.kind) ? row.amount.value_or(0) : 0;
        e.rate = row.kind == LoanEventKind::Rate ? row.rate.value_or(0) : 0;
        e.count = row.kind == LoanEventKind::InterestOnly ? row.count.value_or(0) : 0;
        if (row.kind == LoanEventKind::Extra)
            e.until = row.until;
        e.keepPayment = row.kind == LoanEventKind::Rate && row.keepPayment;
        out.push_back(e);
    }
    return out;
}

std::optional<QString> EventsModel::problem(const Row& row, int number) const {
    const auto typed = [&](int column) { return row.rejected[column]; };
    // Rejected text is tested before the missing value, since it leaves the value unset too and
    // "abc" would otherwise be answered with a request to enter something. The typed text goes in
    // through one arg() call with several arguments, so a typed "%3" is not replaced as a
    // placeholder.
    if (!typed(PlaceColumn).isEmpty())
        return tr("Event %1: \"%2\" is neither a payment number from 1 to %3 nor a date.")
            .arg(QString::number(number), typed(PlaceColumn), QString::number(MostEventPayments));
    if (!row.at)
        return tr("Event %1: enter the payment number or the date of the event.").arg(number);
    switch (row.kind) {
    case LoanEventKind::Lump:
    case LoanEventKind::Payment:
    case LoanEventKind::Extra: {
        if (!typed(ValueColumn).isEmpty())
            return tr("Event %1: \"%2\" is not an amount.")
                .arg(QString::number(number), typed(ValueColumn));
        if (!row.amount)
            return tr("Event %1: enter the amount.").arg(number);
        const QString most = scheduletexts::money(ToCents(MostAmount), rs_);
        // An extra of 0 is valid, while a lump sum or a new payment must be above 0.
        if (row.kind == LoanEventKind::Extra && (*row.amount < 0 || *row.amount > MostAmount))
            return tr("Event %1: the extra amount must be from 0 to %2.")
                .arg(QString::number(number), most);
        if (row.kind != LoanEventKind::Extra && (!(*row.amount > 0) || *row.amount > MostAmount))
            return tr("Event %1: the amount must be above 0 and at most %2.")
                .arg(QString::number(number), most);
        // The last payment matters for an extra only; a bad text left there under another kind is
        // hidden and must not block the row.
        if (row.kind == LoanEventKind::Extra) {
            if (!typed(UntilColumn).isEmpty())
                return tr("Event %1: \"%2\" is neither a payment number nor a date.")
                    .arg(QString::number(number), typed(UntilColumn));
            if (row.until && before(*row.until, *row.at))
                return tr("Event %1: the extra ends before it starts.").arg(number);
        }
        break;
    }
    case LoanEventKind::Rate:
        if (!typed(ValueColumn).isEmpty())
            return tr("Event %1: \"%2\" is not a rate.")
                .arg(QString::number(number), typed(ValueColumn));
        if (!row.rate)
            return tr("Event %1: enter the new annual rate.").arg(number);
        if (*row.rate < 0 || *row.rate > MostRate)
            return tr("Event %1: the rate must be from 0 to %2%.")
                .arg(QString::number(number),
                     QString::fromStdString(FormatFixed(MostRate, 15, 0, rs_)));
        break;
    case LoanEventKind::InterestOnly:
        if (!typed(ValueColumn).isEmpty())
            return tr("Event %1: \"%2\" is not a number of payments.")
                .arg(QString::number(number), typed(ValueColumn));
        if (!row.count)
            return tr("Event %1: enter how many payments pay interest only.").arg(number);
        if (*row.count < 1 || *row.count > MostEventPayments)
            return tr("Event %1: the number of payments must be from 1 to %2.")
                .arg(QString::number(number), QString::number(MostEventPayments));
        break;
    case LoanEventKind::Balloon:
        break;
    }
    return std::nullopt;
}

std::optional<EventsModel::InputProblem> EventsModel::inputProblem() const {
    // Stops at the first row with a problem. The row returned counts from 0, the number in the
    // sentence from 1.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (std::optional<QString> text = problem(rows_[i], int(i) + 1))
            return InputProblem{int(i), std::move(*text)};
    return std::nullopt;
}

QString EventsModel::placeText(const PaymentPlace& place) const {
    if (const auto* number = std::get_if<std::int32_t>(&place))
        return QString::number(*number);
    // Uses the format readPlace() tries first, with the full year, so a date committed unchanged
    // reads back as the same date.
    return QLocale().toString(toQDate(std::get<ScheduleDate>(place)), dateFormat());
}

QString EventsModel::valueText(const Row& row, bool editing) const {
    // Returned for display and editing alike, ahead of any value.
    if (!row.rejected[ValueColumn].isEmpty())
        return row.rejected[ValueColumn];
    const auto plain = [&](double value) {
        // The editor gets the stored number instead of the money text or the rate with its percent
        // sign, so that opening and committing a cell does not depend on the display form.
        return QString::fromStdString(FormatGeneral(value, 15, rs_));
    };
    switch (row.kind) {
    case LoanEventKind::Lump:
    case LoanEventKind::Extra:
    case LoanEventKind::Payment:
        if (!row.amount)
            return {};
        return editing ? plain(*row.amount) : scheduletexts::money(ToCents(*row.amount), rs_);
    case LoanEventKind::Rate:
        if (!row.rate)
            return {};
        return editing ? plain(*row.rate)
                       : QString::fromStdString(FormatFixed(*row.rate, 15, 3, rs_)) + '%';
    case LoanEventKind::InterestOnly:
        if (!row.count)
            return {};
        return editing ? QString::number(*row.count)
                       : scheduletexts::count(*row.count, scheduletexts::Unit::Payment);
    case LoanEventKind::Balloon:
        break;
    }
    return {};
}

EventsModel::Row EventsModel::edited(const Row& row, int column, const QVariant& value) const {
    // Works on a copy, so setData() can compare it with the row and keep both for undo.
    Row out = row;
    const QString text = value.toString().trimmed();
    switch (column) {
    case PlaceColumn:
        // The text columns share one pattern: drop the old rejected text, read the new one, and
        // keep it only if it failed. An empty text leaves both value and rejected text empty.
        out.rejected[PlaceColumn].clear();
        out.at = readPlace(text);
        if (!out.at && !text.isEmpty())
            out.rejected[PlaceColumn] = text;
        break;
    case KindColumn:
        // A number outside the caption list leaves the kind as it was. The amount, rate and count
        // are untouched, so they return when the kind is changed back.
        if (const int kind = value.toInt(); kind >= 0 && kind < int(EventKindCaptions.size()))
            out.kind = LoanEventKind(kind);
        if (out.kind != row.kind)
            out.rejected[ValueColumn].clear(); // what was typed for the old kind's value
        break;
    case ValueColumn: {
        out.rejected[ValueColumn].clear();
        // Blank counts as read: it clears the value without leaving a rejected text, and problem()
        // then asks for the value.
        bool read = text.isEmpty();
        if (usesAmount(row.kind)) {
            // Amounts and rates each have their own grouping separator in the settings, so the
            // right one must be passed.
            out.amount = readNumber(text, rs_, rs_.amountThousandSeparator());
            read = read || out.amount;
        } else if (row.kind == LoanEventKind::Rate) {
            out.rate = readNumber(text, rs_, rs_.thousandSeparator);
            read = read || out.rate;
        } else if (row.kind == LoanEventKind::InterestOnly) {
            QString digits = text;
            // wholeNumber() takes digits only, so "1,200" must lose its separator first; "12.5" is
            // still rejected where "." does not group.
            digits.remove(QString::fromStdString(rs_.thousandSeparator));
            out.count = wholeNumber(digits);
            read = read || out.count;
        }
        if (!read)
            out.rejected[ValueColumn] = text;
        break;
    }
    case UntilColumn:
        out.rejected[UntilColumn].clear();
        // No place here means that the extra runs to the end, which is valid, unlike an empty
        // event place.
        out.until = text.isEmpty() ? std::nullopt : readPlace(text);
        if (!out.until && !text.isEmpty())
            out.rejected[UntilColumn] = text;
        break;
    case KeepColumn:
        // Qt::Checked is 2, so a value of 1, as from a plain true, reads as unchecked.
        out.keepPayment = value.toInt() == Qt::Checked;
        break;
    }
    return out;
}

} // namespace tarnwick
