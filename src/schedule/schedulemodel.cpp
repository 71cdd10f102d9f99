// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/schedulemodel.h"

#include "platform/schedulerows.h"
#include "services/eventtexts.h"
#include "services/scheduledates.h"

namespace tarnwick {

QStringList ScheduleModel::titles() const {
    // Monthly payments count months; the others are numbered payments, as printed.
    const QString counted =
        schedule_.plan.frequency == PaymentFrequency::Monthly ? tr("Month") : tr("No.");
    QStringList shown{counted,        tr("Date"),      tr("Payment"),
                      tr("Interest"), tr("Principal"), tr("Balance")};
    if (columns() > EventColumn)
        shown << tr("Event");
    return shown;
}

QStringList ScheduleModel::rowTexts(int row) const {
    const ScheduleRow& r = schedule_.rows[static_cast<std::size_t>(row)];
    QStringList texts =
        ScheduleRowTexts(r, r.date ? toQDate(*r.date) : QDate(), schedule_.plan.frequency, rs_);
    if (columns() > EventColumn)
        texts << eventText(r);
    return texts;
}

QString ScheduleModel::eventText(const ScheduleRow& row) const {
    QStringList acted;
    const std::vector<LoanEvent>& events = schedule_.plan.events;
    for (std::size_t i = 0; i < schedule_.events.size() && i < events.size(); ++i) {
        const EventOutcome& outcome = schedule_.events[i];
        if (outcome.reached && outcome.firstPeriod <= row.period &&
            row.period <= outcome.lastPeriod)
            acted << QString::number(i + 1) + QLatin1Char(' ') + eventKindCaption(events[i].kind);
    }
    return acted.join(QStringLiteral("; "));
}

Qt::Alignment ScheduleModel::alignment(int column) const {
    return column == DateColumn || column == EventColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter;
}

CellTable ScheduleModel::cells(QList<int> rows) const {
    if (rows.isEmpty())
        for (int r = 0; r < rowCount(); ++r)
            rows << r;
    const QList<QStringList> shown = texts(rows);
    CellTable out;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QList<TableCell> line;
        for (int c = 0; c < columns(); ++c) {
            std::optional<CellNumber> number;
            if (i > 0 && c != EventColumn) { // the titles and the events stay texts
                const ScheduleRow& r = schedule_.rows[static_cast<std::size_t>(rows[i - 1])];
                const std::int64_t amounts[] = {0,          0,           r.payment,
                                                r.interest, r.principal, r.balance};
                if (c == MonthColumn)
                    number = WholeNumber(r.period);
                else if (c != DateColumn)
                    number = CentsNumber(amounts[c]);
                else if (r.date)
                    number = DateNumber(*r.date);
            }
            line << TableCell{shown[i][c], number};
        }
        out << line;
    }
    return out;
}

} // namespace tarnwick
