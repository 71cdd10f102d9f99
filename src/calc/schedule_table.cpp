// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule for people: amounts in the regional currency format, straight from the cents,
// in columns aligned by the terminal columns they take.

#include "calc/charset.h"
#include "calc/schedule_writers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {

namespace {

// Lays a schedule out as a text table. writeTable goes over the rows twice, first to find how wide
// each column is, then to write the cells padded to it, building the whole text in one string that
// reaches the stream in a single write. CurrencyWriter serves both passes, and its width must
// agree with what its write puts out, or the columns shift. WriteScheduleTable and
// WriteScheduleYearsTable differ in the captions, callbacks and event texts they hand over.
// Amounts are split into digits as an unsigned magnitude, the sign coming from the currency
// pattern.
__extension__ typedef unsigned __int128 Magnitude;

// Writes cents in the currency format and measures them, without a text of their own. The
// width of a text is that of its placement's literals and symbol, plus one column a digit and
// the separators' widths, so the columns are measured without writing anything.
class CurrencyWriter {
public:
    explicit CurrencyWriter(const RegionalSettings& rs) : rs_(rs) {
        positive_ = CurrencyPattern(rs, false);
        negative_ = CurrencyPattern(rs, true);
        thousandsWidth_ = DisplayWidth(rs.amountThousandSeparator());
        const std::size_t fixed = DisplayWidth(rs.amountDecimalSeparator()) + 2; // two decimals
        positiveWidth_ = fixed + patternWidth(positive_);
        negativeWidth_ = fixed + patternWidth(negative_);
    }

    // With the pattern "$n", a symbol, point and comma of one column each and groups of three,
    // 1234.56 takes 4 fixed columns, 4 digits and 1 separator: 9, as in $1,234.56.
    std::size_t width(CentsTotal cents) const {
        const int digits = integerDigits(magnitude(cents));
        return (cents < 0 ? negativeWidth_ : positiveWidth_) + static_cast<std::size_t>(digits) +
               thousandsWidth_ * static_cast<std::size_t>(separators(digits));
    }

    void write(std::string& out, CentsTotal cents) const {
        // In the pattern '$' stands for the symbol and 'n' for the number; the rest is copied,
        // with whatever marks a negative amount.
        for (char c : cents < 0 ? negative_ : positive_) {
            if (c == '$')
                out += rs_.currencySymbol;
            else if (c == 'n')
                writeNumber(out, magnitude(cents));
            else
                out += c;
        }
    }

private:
    static Magnitude magnitude(CentsTotal cents) {
        // Negated after the cast, in unsigned arithmetic: the lowest signed value has no positive
        // counterpart, and negating it as it is would overflow.
        return cents < 0 ? 0 - static_cast<Magnitude>(cents) : static_cast<Magnitude>(cents);
    }
    // The digits of the whole units, last first; every amount of a row fits 64 bits, where
    // division is several times faster than in 128.
    static int unitDigits(Magnitude cents, char* digits) {
        int count = 0;
        if (cents <= UINT64_MAX) {
            // count == 0 forces one digit, so 5 cents give a 0 for the units and not an empty
            // text.
            for (auto units = static_cast<std::uint64_t>(cents) / 100; count == 0 || units > 0;
                 units /= 10)
                digits[count++] = static_cast<char>('0' + units % 10);
            return count;
        }
        for (Magnitude units = cents / 100; count == 0 || units > 0; units /= 10)
            digits[count++] = static_cast<char>('0' + static_cast<int>(units % 10));
        return count;
    }
    static int integerDigits(Magnitude cents) {
        char digits[40];
        return unitDigits(cents, digits);
    }
    int separators(int digits) const {
        if (rs_.amountThousandSeparator().empty())
            return 0;
        // No separator goes before the first digit, hence the one less: 6 digits take 1, 7 take 2.
        if (threes_)
            return (digits - 1) / 3;
        int count = 0;
        // Asks GroupBoundary at the same positions as writeNumber, so the width counted is the
        // width written.
        for (int right = 1; right < digits; ++right)
            count += GroupBoundary(rs_.grouping, right);
        return count;
    }
    std::size_t patternWidth(std::string_view pattern) const {
        std::size_t w = 0;
        for (char c : pattern)
            w += c == '$' ? DisplayWidth(rs_.currencySymbol) : c == 'n' ? 0 : 1;
        return w;
    }
    void writeNumber(std::string& out, Magnitude cents) const {
        char digits[40];
        const int count = unitDigits(cents, digits);
        const bool grouped = !rs_.amountThousandSeparator().empty();
        // The digits lie last first, so i is also how many are still to come: in 1234567 with
        // groups of three, separators follow the digits at i = 6 and i = 3.
        for (int i = count - 1; i >= 0; --i) {
            out += digits[i];
            if (i > 0 && grouped && (threes_ ? i % 3 == 0 : GroupBoundary(rs_.grouping, i)))
                out += rs_.amountThousandSeparator();
        }
        const auto fraction =
            static_cast<int>(cents <= UINT64_MAX ? static_cast<std::uint64_t>(cents) % 100
                                                 : static_cast<std::uint64_t>(cents % 100));
        out += rs_.amountDecimalSeparator();
        out += static_cast<char>('0' + fraction / 10);
        out += static_cast<char>('0' + fraction % 10);
    }

    // Must stay above threes_, whose initialiser reads it: members are initialised in the order
    // declared.
    const RegionalSettings& rs_;
    std::string_view positive_, negative_;
    bool threes_ = rs_.grouping == "\3";
    std::size_t thousandsWidth_ = 0, positiveWidth_ = 0, negativeWidth_ = 0;
};

std::size_t digitCount(std::int64_t n) {
    // A minus takes a column, so -45 counts 3. Dividing before negating keeps the lowest int64
    // from overflowing.
    std::size_t digits = n < 0 ? 2 : 1;
    for (n = n < 0 ? -(n / 10) : n / 10; n > 0; n /= 10)
        ++digits;
    return digits;
}

void putInteger(std::string& out, std::int64_t n) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, res.ptr);
}

// A text wider than its column gets no blanks; the bare difference would wrap to a huge count.
void putPadding(std::string& out, std::size_t columnWidth, std::size_t textWidth) {
    out.append(columnWidth > textWidth ? columnWidth - textWidth : 0, ' ');
}

// The line ends without the blanks of empty cells at its end.
void endLine(std::string& out) {
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

// One table of a label column, an optional date column and four amount columns, then a totals
// line. Row r of n gives label(r), date(r) (a text of 10 columns or empty) and amounts(r).
// With texts (a schedule's events), a last column "Event" of each row's text, left-aligned.
template <typename Label, typename Date, typename Amounts>
void writeTable(std::ostream& stream, std::string_view labelCaption, bool dated,
                std::array<std::string_view, 4> captions, std::size_t n, Label label, Date date,
                Amounts amounts, std::array<CentsTotal, 3> totals, const RegionalSettings& rs,
                const std::vector<std::string>* texts = nullptr) {
    const CurrencyWriter money(rs);
    constexpr std::string_view TotalCaption = "Total";
    std::size_t labelWidth = std::max(labelCaption.size(), TotalCaption.size());
    std::array<std::size_t, 4> w{};
    for (std::size_t c = 0; c < 4; ++c)
        w[c] = captions[c].size();
    // label and amounts are called here and again when writing, so they must give the same values
    // both times.
    for (std::size_t r = 0; r < n; ++r) {
        labelWidth = std::max(labelWidth, digitCount(label(r)));
        const std::array<CentsTotal, 4> a = amounts(r);
        for (std::size_t c = 0; c < 4; ++c)
            w[c] = std::max(w[c], money.width(a[c]));
    }
    // A total can be wider than any row's amount; the balance has none, hence three.
    for (std::size_t c = 0; c < 3; ++c)
        w[c] = std::max(w[c], money.width(totals[c]));
    constexpr std::size_t DateWidth = 10; // YYYY-MM-DD

    std::string out;
    // An estimate to spare regrowth: the captions and the totals make n + 2 lines, 8 covers the
    // gaps before the amounts, and the symbol's bytes are added as they may outnumber its columns.
    // Event texts are not counted.
    out.reserve((n + 2) * (labelWidth + (dated ? DateWidth + 2 : 0) + w[0] + w[1] + w[2] + w[3] +
                           8 + 4 * rs.currencySymbol.size()));
    putPadding(out, labelWidth, labelCaption.size());
    out += labelCaption;
    if (dated) {
        out += "  ";
        putPadding(out, DateWidth, 4);
        out += "Date";
    }
    for (std::size_t c = 0; c < 4; ++c) {
        out += "  ";
        putPadding(out, w[c], captions[c].size());
        out += captions[c];
    }
    if (texts)
        out += "  Event";
    endLine(out);
    for (std::size_t r = 0; r < n; ++r) {
        const std::int64_t l = label(r);
        putPadding(out, labelWidth, digitCount(l));
        putInteger(out, l);
        // date is called only for a dated table, so its callback may count on the dates being
        // there; it must append 10 columns to keep the amounts aligned.
        if (dated) {
            out += "  ";
            date(r, out);
        }
        const std::array<CentsTotal, 4> a = amounts(r);
        for (std::size_t c = 0; c < 4; ++c) {
            out += "  ";
            putPadding(out, w[c], money.width(a[c]));
            money.write(out, a[c]);
        }
        // texts needs an entry for each row, empty where nothing happened; endLine then drops the
        // gap.
        if (texts) {
            out += "  ";
            out += (*texts)[r];
        }
        endLine(out);
    }
    putPadding(out, labelWidth, TotalCaption.size());
    out += TotalCaption;
    if (dated)
        out.append(DateWidth + 2, ' ');
    for (std::size_t c = 0; c < 3; ++c) {
        out += "  ";
        putPadding(out, w[c], money.width(totals[c]));
        money.write(out, totals[c]);
    }
    endLine(out);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
}

} // namespace

std::string ScheduleCurrency(CentsTotal cents, const RegionalSettings& rs) {
    std::string text;
    CurrencyWriter(rs).write(text, cents);
    return text;
}

void WriteScheduleTable(std::ostream& out, const Schedule& s, const RegionalSettings& rs) {
    const bool dated = s.plan.firstPayment.has_value();
    // Undated monthly rows are labelled as months; with dates, or at another frequency, the number
    // is a plain period.
    const bool months = s.plan.frequency == PaymentFrequency::Monthly && !dated;
    std::vector<std::string> events;
    // One text per row, empty ones included, as writeTable looks them up by row index.
    if (!s.plan.events.empty())
        for (std::size_t r = 0; r < s.rows.size(); ++r)
            events.push_back(EventRowText(s, r));
    writeTable(
        out, months ? "Month" : "Period", dated, {"Payment", "Interest", "Principal", "Balance"},
        s.rows.size(), [&](std::size_t r) { return std::int64_t{s.rows[r].period}; },
        [&](std::size_t r, std::string& text) { AppendDate(text, *s.rows[r].date); },
        [&](std::size_t r) {
            const ScheduleRow& row = s.rows[r];
            return std::array<CentsTotal, 4>{row.payment, row.interest, row.principal, row.balance};
        },
        {s.totalPaid, s.totalInterest, s.totalPrincipal}, rs,
        s.plan.events.empty() ? nullptr : &events);
}

void WriteScheduleYearsTable(std::ostream& out, const Schedule& s,
                             const std::vector<ScheduleYear>& years, const RegionalSettings& rs) {
    // The totals are the schedule's own, not sums over years; with dated false the empty date
    // callback is not called.
    writeTable(
        out, "Year", false, {"Payment", "Interest", "Principal", "Balance"}, years.size(),
        [&](std::size_t r) { return std::int64_t{years[r].year}; },
        [](std::size_t, std::string&) {},
        [&](std::size_t r) {
            const ScheduleYear& y = years[r];
            return std::array<CentsTotal, 4>{y.payment, y.interest, y.principal, y.balance};
        },
        {s.totalPaid, s.totalInterest, s.totalPrincipal}, rs);
}

} // namespace tarnwick
