// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/loan_event.h"

#include "calc/json_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tarnwick {

namespace {

// Converts loan events to and from their colon-separated text. ParseEventText trims the text,
// splits it at the colons, reads the place and then the kind, and lets the kind decide how many
// parts may follow and how they are read; the first check that fails ends the parse with a
// sentence quoting the event. EventText writes the same parts back, and the ISO date functions
// serve both directions. No state is kept between calls. This table ties names to kinds by
// position, so its order must stay that of LoanEventKind.
constexpr std::array<std::string_view, 6> KindNames{"lump", "extra",         "payment",
                                                    "rate", "interest-only", "balloon"};

std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// Empty parts are kept, so "12:lump:" gives three parts, the last one empty, and an empty text
// gives one empty part. The parts are views into the caller's characters and must not outlive
// them.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t colon = text.find(':');
        parts.push_back(text.substr(0, colon));
        // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut off
        // and the loop would never end.
        if (colon == std::string_view::npos)
            return parts;
        text.remove_prefix(colon + 1);
    }
}

// An empty text is not a number here, and a sign or a space fails too.
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A plain decimal: digits, optionally a '.' and more digits (1234, 1234.5, .5, 7.).
std::optional<double> decimal(std::string_view text) {
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    // Refuses a lone ".", a second dot, an exponent and any sign before the conversion runs.
    // Callers rely on this: a value from here is never negative.
    if ((whole.empty() && fraction.empty()) || (!whole.empty() && !allDigits(whole)) ||
        (!fraction.empty() && !allDigits(fraction)))
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Digits alone do not ensure a value: a number too large for a double comes back as an error.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<PaymentPlace> place(std::string_view text) {
    // A text of digits only is settled here and never tried as a date, so 20270315 is refused as a
    // payment number above the limit. Leading zeros are accepted: 012 is payment 12.
    if (allDigits(text)) {
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || number < 1 || number > MostEventPayments)
            return std::nullopt;
        return number;
    }
    if (const std::optional<ScheduleDate> date = ParseIsoDate(text))
        return *date;
    return std::nullopt;
}

std::string placeText(const PaymentPlace& at) {
    if (const auto* number = std::get_if<std::int32_t>(&at))
        return std::to_string(*number);
    return IsoDateText(std::get<ScheduleDate>(at));
}

// Whether until lies before at, where both are numbers or both dates (a number and a date
// cannot be compared before the schedule is known).
bool before(const PaymentPlace& until, const PaymentPlace& at) {
    // A variant orders by its index first, so without this test a payment number would rank before
    // every date, and 2027-03-15:extra:200:24 would be refused as ending before it starts.
    if (until.index() != at.index())
        return false;
    return until < at;
}

// The reason continues the sentence after the quoted event, so it must start with a verb and bring
// its own full stop.
EventTextResult failure(std::string_view eventText, const std::string& why) {
    return {std::nullopt, "The event \"" + std::string(eventText) + "\" " + why};
}

} // namespace

std::string_view EventKindName(LoanEventKind kind) {
    return KindNames[static_cast<std::size_t>(kind)];
}

std::optional<LoanEventKind> ParseEventKind(std::string_view name) {
    const auto found = std::find(KindNames.begin(), KindNames.end(), name);
    if (found == KindNames.end())
        return std::nullopt;
    // The position in the table is the kind's value: "rate" is found at 3, which is
    // LoanEventKind::Rate.
    return static_cast<LoanEventKind>(found - KindNames.begin());
}

std::string_view AfterLumpName(AfterLump after) {
    return after == AfterLump::Shorten ? "shorten" : "recast";
}

std::optional<AfterLump> ParseAfterLump(std::string_view name) {
    if (name == "shorten")
        return AfterLump::Shorten;
    if (name == "recast")
        return AfterLump::Recast;
    return std::nullopt;
}

std::string EventText(const LoanEvent& e) {
    std::string eventText = placeText(e.at) + ':' + std::string(EventKindName(e.kind));
    // Only the fields that the kind uses are written; a value left in another field does not reach
    // the text.
    switch (e.kind) {
    case LoanEventKind::Lump:
    case LoanEventKind::Payment:
        eventText += ':' + JsonNumber(e.amount);
        break;
    case LoanEventKind::Extra:
        eventText += ':' + JsonNumber(e.amount);
        if (e.until)
            eventText += ':' + placeText(*e.until);
        break;
    case LoanEventKind::Rate:
        eventText += ':' + JsonNumber(e.rate);
        if (e.keepPayment)
            eventText += ":keep";
        break;
    case LoanEventKind::InterestOnly:
        eventText += ':' + std::to_string(e.count);
        break;
    case LoanEventKind::Balloon:
        break;
    }
    return eventText;
}

EventTextResult ParseEventText(std::string_view whole) {
    // Only the outer blanks go. A blank beside a colon stays in its part, so "12: lump:5" fails on
    // its kind.
    const std::string_view eventText = trimmed(whole);
    const std::vector<std::string_view> parts = split(eventText);
    if (parts.size() < 2)
        return failure(eventText, "must be a payment number or date, a kind and its value, such as "
                                  "12:lump:10000.");
    LoanEvent e;
    const std::optional<PaymentPlace> at = place(parts[0]);
    if (!at)
        return failure(eventText, "must start with a payment number from 1 to 624000 or a date "
                                  "YYYY-MM-DD.");
    e.at = *at;
    const std::optional<LoanEventKind> kind = ParseEventKind(parts[1]);
    if (!kind)
        return failure(eventText, "has an unknown kind \"" + std::string(parts[1]) +
                                      "\": it must be lump, extra, payment, rate, interest-only or "
                                      "balloon.");
    e.kind = *kind;
    // Counts include the place and the kind: a balloon has exactly 2 parts, an extra or a rate 3
    // or 4, the others exactly 3. Checking both bounds first is what lets the cases below read
    // parts[2], and parts[3] when there are four, without further tests.
    const std::size_t most = e.kind == LoanEventKind::Balloon                                  ? 2
                             : e.kind == LoanEventKind::Extra || e.kind == LoanEventKind::Rate ? 4
                                                                                               : 3;
    const std::size_t least = e.kind == LoanEventKind::Balloon ? 2 : 3;
    if (parts.size() < least)
        return failure(eventText, "needs a value after \"" + std::string(parts[1]) + ":\".");
    if (parts.size() > most)
        return failure(eventText, "has more parts than " + std::string(parts[1]) + " takes.");
    switch (e.kind) {
    case LoanEventKind::Lump:
    case LoanEventKind::Payment:
    case LoanEventKind::Extra: {
        const std::optional<double> amount = decimal(parts[2]);
        if (!amount)
            return failure(eventText, "has no amount such as 1234.56 after \"" +
                                          std::string(parts[1]) + ":\".");
        // As decimal gives nothing negative, this refuses only zero; an extra of 0 is accepted.
        if (e.kind != LoanEventKind::Extra && !(*amount > 0))
            return failure(eventText, "must have an amount above 0.");
        e.amount = *amount;
        // Only an extra gets here with four parts, since a lump or payment stops at three.
        if (parts.size() == 4) {
            const std::optional<PaymentPlace> until = place(parts[3]);
            if (!until)
                return failure(eventText, "must end with the last payment's number or a date "
                                          "YYYY-MM-DD.");
            // An end equal to the start passes, so 13:extra:200:13 covers one payment.
            if (before(*until, e.at))
                return failure(eventText, "ends before it starts.");
            e.until = *until;
        }
        break;
    }
    case LoanEventKind::Rate: {
        const std::optional<double> rate = decimal(parts[2]);
        // The lower bound needs no test, because decimal already refuses a minus sign.
        if (!rate || *rate > 1e6)
            return failure(eventText, "must have a rate from 0 to 1000000 percent.");
        e.rate = *rate;
        if (parts.size() == 4) {
            if (parts[3] != "keep")
                return failure(eventText, "may end only with \"keep\" (keep the payment).");
            e.keepPayment = true;
        }
        break;
    }
    case LoanEventKind::InterestOnly: {
        std::int32_t count = 0;
        const std::string_view text = parts[2];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        // The conversion alone would take 12 from "12x" and stop there, so the digits are checked
        // as well.
        if (!allDigits(text) || error != std::errc{} || count < 1 || count > MostEventPayments)
            return failure(eventText, "must have a number of payments from 1 to 624000.");
        e.count = count;
        break;
    }
    case LoanEventKind::Balloon:
        break;
    }
    return {e, {}};
}

std::optional<ScheduleDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        const std::string_view part = text.substr(starts[i], lengths[i]);
        if (!allDigits(part))
            return std::nullopt;
        // The result needs no check: at most four digits, already verified, always fit an int.
        std::from_chars(part.data(), part.data() + part.size(), parts[i]);
    }
    const ScheduleDate date{std::chrono::year(parts[0]),
                            std::chrono::month(static_cast<unsigned>(parts[1])),
                            std::chrono::day(static_cast<unsigned>(parts[2]))};
    // ok() refuses a month 13 or a 29 February outside leap years, but it accepts year 0, hence
    // the second test.
    if (!date.ok() || parts[0] < 1)
        return std::nullopt;
    return date;
}

std::string IsoDateText(ScheduleDate date) {
    char text[16];
    // Adding 100000 fixes the width so that the zeros survive: year 5 becomes 100005, and dropping
    // the first two characters leaves 0005.
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, static_cast<int>(date.year()) + 100000);
    (void)error;
    std::string out(text + 2, end); // 1YYYY: the year with its leading zeros
    out += '-';
    const unsigned month = static_cast<unsigned>(date.month());
    const unsigned day = static_cast<unsigned>(date.day());
    out += static_cast<char>('0' + month / 10);
    out += static_cast<char>('0' + month % 10);
    out += '-';
    out += static_cast<char>('0' + day / 10);
    out += static_cast<char>('0' + day % 10);
    return out;
}

} // namespace tarnwick
