// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/schedule_writers.h"

#include "calc/compounding.h"
#include "calc/json_number.h"
#include "calc/schedule_detail.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace tarnwick {

namespace {

__extension__ typedef unsigned __int128 Magnitude;

void putCents(std::string& out, CentsTotal cents, std::string_view point = ".") {
    const Magnitude size =
        cents < 0 ? 0 - static_cast<Magnitude>(cents) : static_cast<Magnitude>(cents);
    char digits[40];
    int count = 0;
    int fraction = 0;
    if (size <= UINT64_MAX) { // every row's amount: 64-bit division is several times faster
        const auto small = static_cast<std::uint64_t>(size);
        for (std::uint64_t units = small / 100; count == 0 || units > 0; units /= 10)
            digits[count++] = static_cast<char>('0' + units % 10);
        fraction = static_cast<int>(small % 100);
    } else {
        for (Magnitude units = size / 100; count == 0 || units > 0; units /= 10)
            digits[count++] = static_cast<char>('0' + static_cast<int>(units % 10));
        fraction = static_cast<int>(static_cast<std::uint64_t>(size % 100));
    }
    if (cents < 0)
        out += '-';
    while (count > 0)
        out += digits[--count];
    out += point;
    out += static_cast<char>('0' + fraction / 10);
    out += static_cast<char>('0' + fraction % 10);
}

void putInteger(std::string& out, std::int64_t n) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, res.ptr);
}

// Shortest text that reads back as the same double, in plain digits.
std::string jsonNumber(double v) {
    std::array<char, 400> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
    return std::string(buf.data(), res.ptr);
}

// A CSV header written with commas, in the conventions' separator.
void separateHeader(std::string& header, const CsvConventions& csv) {
    for (char& ch : header)
        if (ch == ',')
            ch = csv.separator;
}

// A JSON string of a text of ASCII (an event's): its quotes and backslashes escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// A text field, in quotes (and its quotes doubled) where it holds the separator, a quote or a
// line break.
void putCsvText(std::string& out, const std::string& text, const CsvConventions& csv) {
    if (text.find_first_of(std::string{csv.separator, '"', '\r', '\n'}) == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The events of a plan with where each acted, and what they change against the plan without
// them (none where that plan has no schedule), as the JSON's "events" and
// "compared_with_plain".
void putEventsJson(std::string& j, const Schedule& s) {
    const auto quotedDate = [](const std::optional<ScheduleDate>& d) {
        std::string text = "null";
        if (d) {
            text = "\"";
            AppendDate(text, *d);
            text += '"';
        }
        return text;
    };
    const auto numberOr = [](bool has, const std::string& text) {
        return has ? text : std::string("null");
    };
    // The payments' dates, for an until given as a date.
    LoanPlan dated = s.plan;
    if (!dated.firstPayment && !s.rows.empty())
        dated.firstPayment = s.rows.front().date;
    j += "  \"events\": [\n";
    for (std::size_t i = 0; i < s.plan.events.size(); ++i) {
        const LoanEvent& e = s.plan.events[i];
        const EventOutcome o = i < s.events.size() ? s.events[i] : EventOutcome{};
        const auto* number = std::get_if<std::int32_t>(&e.at);
        std::optional<ScheduleDate> date;
        if (o.reached && static_cast<std::size_t>(o.firstPeriod) <= s.rows.size())
            date = s.rows[static_cast<std::size_t>(o.firstPeriod) - 1].date;
        std::string until = "null";
        if (e.until) {
            const std::int32_t last = detail::PeriodUpTo(*e.until, dated);
            if (last != detail::NeverPeriod)
                until = std::to_string(last);
        }
        const bool amount = e.kind == LoanEventKind::Lump || e.kind == LoanEventKind::Extra ||
                            e.kind == LoanEventKind::Payment;
        j += "    {\"kind\": \"" + std::string(EventKindName(e.kind)) + "\", \"payment\": " +
             (o.reached ? std::to_string(o.firstPeriod)
                        : numberOr(number != nullptr, number ? std::to_string(*number) : "")) +
             ", \"date\": " + quotedDate(date) +
             ", \"amount\": " + numberOr(amount, PlainCents(ToCents(e.amount))) +
             ", \"rate\": " + numberOr(e.kind == LoanEventKind::Rate, JsonNumber(e.rate)) +
             ", \"count\": " +
             numberOr(e.kind == LoanEventKind::InterestOnly, std::to_string(e.count)) +
             ", \"until\": " + until + ", \"keep_payment\": " + (e.keepPayment ? "true" : "false") +
             ", \"reached\": " + (o.reached ? "true" : "false") + "}" +
             (i + 1 < s.plan.events.size() ? ",\n" : "\n");
    }
    j += "  ],\n";
    LoanPlan plain = s.plan;
    plain.events.clear();
    std::optional<PlainComparison> c;
    try {
        c = CompareWithPlain(BuildSchedule(plain), s);
    } catch (const ScheduleError&) {
        // Without its events the plan has no schedule: nothing to compare with.
    }
    if (c)
        j += "  \"compared_with_plain\": {\"periods_sooner\": " + std::to_string(c->periodsSooner) +
             ", \"interest_saved\": " + PlainCents(c->interestSaved) +
             ", \"last_payment\": " + quotedDate(c->lastPayment) + "},\n";
    else
        j += "  \"compared_with_plain\": null,\n";
}

void write(std::ostream& out, const std::string& text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

std::string PlainCents(CentsTotal cents) {
    std::string text;
    putCents(text, cents);
    return text;
}

void AppendDate(std::string& out, ScheduleDate date) {
    const int year = static_cast<int>(date.year());
    const auto month = static_cast<unsigned>(date.month());
    const auto day = static_cast<unsigned>(date.day());
    const char text[10] = {static_cast<char>('0' + year / 1000 % 10),
                           static_cast<char>('0' + year / 100 % 10),
                           static_cast<char>('0' + year / 10 % 10),
                           static_cast<char>('0' + year % 10),
                           '-',
                           static_cast<char>('0' + month / 10),
                           static_cast<char>('0' + month % 10),
                           '-',
                           static_cast<char>('0' + day / 10),
                           static_cast<char>('0' + day % 10)};
    out.append(text, sizeof text);
}

void WriteScheduleCsv(std::ostream& out, const Schedule& s, const CsvConventions& csv) {
    const bool dated = s.plan.firstPayment.has_value();
    const bool events = !s.plan.events.empty();
    std::string text = s.plan.frequency == PaymentFrequency::Monthly && !dated
                           ? "Month,Payment,Interest,Principal,Balance"
                       : dated ? "Period,Date,Payment,Interest,Principal,Balance"
                               : "Period,Payment,Interest,Principal,Balance";
    text += events ? ",Event\r\n" : "\r\n";
    separateHeader(text, csv);
    text.reserve(text.size() + s.rows.size() * (dated ? 56 : 45));
    for (const ScheduleRow& r : s.rows) {
        putInteger(text, r.period);
        if (dated) {
            text += csv.separator;
            AppendDate(text, *r.date);
        }
        for (std::int64_t cents : {r.payment, r.interest, r.principal, r.balance}) {
            text += csv.separator;
            putCents(text, cents, csv.decimal);
        }
        if (events) {
            text += csv.separator;
            putCsvText(text, EventRowText(s, static_cast<std::size_t>(&r - s.rows.data())), csv);
        }
        text += "\r\n";
    }
    write(out, text);
}

void WriteScheduleYearsCsv(std::ostream& out, const std::vector<ScheduleYear>& years,
                           const CsvConventions& csv) {
    std::string text = "Year,Payment,Interest,Principal,Balance\r\n";
    separateHeader(text, csv);
    for (const ScheduleYear& y : years) {
        putInteger(text, y.year);
        for (CentsTotal cents : {y.payment, y.interest, y.principal, CentsTotal{y.balance}}) {
            text += csv.separator;
            putCents(text, cents, csv.decimal);
        }
        text += "\r\n";
    }
    write(out, text);
}

void WriteScheduleJson(std::ostream& out, const Schedule& s,
                       const std::vector<ScheduleYear>* years) {
    const auto quotedDate = [](ScheduleDate d) {
        std::string text = "\"";
        AppendDate(text, d);
        return text + "\"";
    };
    std::string j = "{\n";
    j += "  \"loan\": " + PlainCents(s.loan) + ",\n";
    j += "  \"rate\": " + jsonNumber(s.plan.rate) + ",\n";
    j += "  \"term\": " + std::to_string(s.term) + ",\n";
    j += "  \"extra\": " + PlainCents(s.extra) + ",\n";
    j += "  \"payment\": " + PlainCents(s.payment) + ",\n";
    j += "  \"frequency\": \"" + std::string(FrequencyName(s.plan.frequency)) + "\",\n";
    j += "  \"periods_per_year\": " + std::to_string(s.periodsPerYear) + ",\n";
    const Compounding c = s.plan.compounding;
    const std::optional<int> perYear = CompoundingsPerYear(c, s.periodsPerYear);
    j += "  \"compounding\": \"" + std::string(CompoundingName(c)) + "\",\n";
    j += "  \"compoundings_per_year\": " + (perYear ? std::to_string(*perYear) : "null") + ",\n";
    j +=
        "  \"periodic_rate\": " + JsonNumber(100 * PeriodicRate(s.plan.rate, s.periodsPerYear, c)) +
        ",\n";
    j += "  \"effective_rate\": " +
         JsonNumber(EffectiveAnnualRate(s.plan.rate, s.periodsPerYear, c)) + ",\n";
    j += "  \"periods\": " + std::to_string(s.rows.size()) + ",\n";
    if (s.plan.firstPayment && !s.rows.empty()) {
        j += "  \"first_payment\": " + quotedDate(*s.plan.firstPayment) + ",\n";
        j += "  \"last_payment\": " + quotedDate(*s.rows.back().date) + ",\n";
    }
    if (s.plan.frequency == PaymentFrequency::Monthly)
        j += "  \"months\": " + std::to_string(s.rows.size()) + ",\n";
    j += "  \"total_paid\": " + PlainCents(s.totalPaid) + ",\n";
    j += "  \"total_interest\": " + PlainCents(s.totalInterest) + ",\n";
    const bool events = !s.plan.events.empty();
    if (events)
        putEventsJson(j, s);
    if (years) {
        j += "  \"years\": [\n";
        for (std::size_t i = 0; i < years->size(); ++i) {
            const ScheduleYear& y = (*years)[i];
            j += "    [" + std::to_string(y.year) + ", " + PlainCents(y.payment) + ", " +
                 PlainCents(y.interest) + ", " + PlainCents(y.principal) + ", " +
                 PlainCents(y.balance) + "]" + (i + 1 < years->size() ? ",\n" : "\n");
        }
    } else {
        j += "  \"rows\": [\n";
        for (std::size_t i = 0; i < s.rows.size(); ++i) {
            const ScheduleRow& r = s.rows[i];
            j += "    [";
            putInteger(j, r.period);
            if (r.date)
                j += ", " + quotedDate(*r.date);
            for (std::int64_t cents : {r.payment, r.interest, r.principal, r.balance}) {
                j += ", ";
                putCents(j, cents);
            }
            if (events)
                j += ", " + quoted(EventRowText(s, i));
            j += i + 1 < s.rows.size() ? "],\n" : "]\n";
        }
    }
    j += "  ]\n}\n";
    write(out, j);
}

} // namespace tarnwick
