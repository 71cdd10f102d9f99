// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plan's events (calc/loan_event.h) in the user's language, as the schedule window and the
// printed schedule say them: the captions of the kinds, an event in one sentence, and what the
// events change against the same loan without them. Under the loan maths' translation context
// (calctexts.h).

#include "calc/loan_event.h"
#include "services/loanterms.h"

#include <QLocale>

#include <array>
#include <cstdlib>

namespace tarnwick {

// The captions of LoanEventKind, in the enum's order.
inline constexpr std::array<const char*, 6> EventKindCaptions{
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Lump sum"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Extra from here"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Payment becomes"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Rate becomes"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Interest only"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Balloon"),
};

inline QString eventKindCaption(LoanEventKind kind) {
    return CalcTexts::tr(EventKindCaptions[static_cast<std::size_t>(kind)]);
}

// A payment by its number, "payment 12", or by a date, "the first payment on or after
// Tuesday, June 15, 2027" (the date in the locale's long form).
inline QString paymentPlaceText(const PaymentPlace& place) {
    if (const auto* number = std::get_if<std::int32_t>(&place))
        //: Where an event acts, after "at", "from" or "to" in its description.
        return CalcTexts::tr("payment %1", "event place").arg(*number);
    //: Where an event on a date acts (%1, the date), after "at", "from" or "to" in its
    //: description.
    return CalcTexts::tr("the first payment on or after %1", "event place")
        .arg(QLocale().toString(toQDate(std::get<ScheduleDate>(place)), QLocale::LongFormat));
}

// The event in one line:
//   {Lump, 12, 10000}           "Lump sum of $10,000.00 at payment 12"
//   {Extra, 13, 200, until 24}  "$200.00 more on every payment from payment 13 to payment 24"
//   {Rate, 61, rate 6.5}        "The rate becomes 6.500% at payment 61, the payments worked out
//                                again"
inline QString EventDescription(const LoanEvent& e, const RegionalSettings& rs) {
    using namespace scheduletexts;
    const QString at = paymentPlaceText(e.at);
    const QString amount = money(ToCents(e.amount), rs);
    switch (e.kind) {
    case LoanEventKind::Lump:
        return CalcTexts::tr("Lump sum of %1 at %2").arg(amount, at);
    case LoanEventKind::Extra:
        return e.until ? CalcTexts::tr("%1 more on every payment from %2 to %3")
                             .arg(amount, at, paymentPlaceText(*e.until))
                       : CalcTexts::tr("%1 more on every payment from %2 on").arg(amount, at);
    case LoanEventKind::Payment:
        return CalcTexts::tr("The payment becomes %1 at %2").arg(amount, at);
    case LoanEventKind::Rate: {
        const QString rate = QString::fromStdString(FormatFixed(e.rate, 15, 3, rs)) + '%';
        return e.keepPayment
                   ? CalcTexts::tr("The rate becomes %1 at %2, the payment kept").arg(rate, at)
                   : CalcTexts::tr("The rate becomes %1 at %2, the payments worked out again")
                         .arg(rate, at);
    }
    case LoanEventKind::InterestOnly:
        return CalcTexts::tr("Interest only for %1 from %2").arg(count(e.count, Unit::Payment), at);
    case LoanEventKind::Balloon:
        return CalcTexts::tr("Balloon: the whole balance paid at %1").arg(at);
    }
    return {};
}

// What the events change against the same plan without them (CompareWithPlain), said after
// "Events change:" and in the printed note:
//   {60, 4,567.89, 2051-03-01} -> "60 months (5 years) sooner, $4,567.89 less interest, paid off
//   March 2051"
inline QString EventsChangeText(const PlainComparison& c, PaymentFrequency frequency,
                                const RegionalSettings& rs) {
    using namespace scheduletexts;
    const QString periods = periodsText(std::abs(c.periodsSooner), frequency);
    const QString when = c.periodsSooner > 0   ? CalcTexts::tr("%1 sooner").arg(periods)
                         : c.periodsSooner < 0 ? CalcTexts::tr("%1 later").arg(periods)
                                               : CalcTexts::tr("as many payments");
    const QString interest =
        c.interestSaved >= 0 ? CalcTexts::tr("%1 less interest").arg(money(c.interestSaved, rs))
                             : CalcTexts::tr("%1 more interest").arg(money(-c.interestSaved, rs));
    if (!c.lastPayment)
        return CalcTexts::tr("%1, %2").arg(when, interest);
    return CalcTexts::tr("%1, %2, paid off %3")
        .arg(when, interest,
             QLocale().toString(toQDate(*c.lastPayment), QStringLiteral("MMMM yyyy")));
}

// The printed schedule's note of the events: "The events change the loan: 60 months (5 years)
// sooner, $4,567.89 less interest, paid off March 2051."
inline QString EventsChangeNote(const PlainComparison& c, PaymentFrequency frequency,
                                const RegionalSettings& rs) {
    return CalcTexts::tr("The events change the loan: %1.").arg(EventsChangeText(c, frequency, rs));
}

} // namespace tarnwick
