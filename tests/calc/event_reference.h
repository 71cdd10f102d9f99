// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A schedule with events worked out the plain way, apart from the library: every period scans
// the whole list of events, interest in exact 128-bit integers from the rate in 10^-9 percent
// (or, compounded apart from the payments, from a periodic rate in quadruple precision), and
// every payment worked out again straight from the loan equation in quadruple precision. Slow
// and obvious, so that it can be read against the rules:
//   - a lump sum is paid with its payment, all to principal; after it the payment is kept
//     (shorten) or worked out again over the n - m payments left (recast);
//   - an extra applies from its payment to its last one (or the end), replaced by a later one;
//   - a new payment is the regular payment from there on, and the loan ends when it is paid;
//   - a new rate works the payment out again over the n - m + 1 payments left, or keeps it;
//   - interest only: the payment is the interest, then it is worked out again;
//   - a balloon pays the whole balance with its interest;
//   - the end is fixed at n (a regular frequency) until a new payment or a kept payment
//     leaves it open; working a payment out again fixes it at n again.
// Events are given at payment numbers here; the tests match dates to numbers by hand.

#include "calc/schedule.h"

#include <quadmath.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace reference {

__extension__ typedef __int128 Int128;
typedef __float128 Quad;

struct Event {
    int at;
    tarnwick::LoanEventKind kind;
    std::int64_t cents = 0; // lump, extra, payment
    std::int64_t rate9 = 0; // rate: 10^-9 percent
    int count = 0;          // interest only
    int until = 0;          // extra: last payment; 0 to the end
    bool keep = false;      // rate: keep the payment
};

struct Loan {
    std::int64_t loan = 0;  // cents
    std::int64_t rate9 = 0; // the annual rate in 10^-9 percent
    int k = 12;             // payments a year
    int months = 360;       // N
    int share = 0;          // accelerated: the monthly payment / share; 0: a regular kind
    std::int64_t extra = 0; // on every payment
    int compoundings = 0;   // c a year apart from the payments; 0: at each payment; -1:
                            // continuously
    bool recastLumps = false;
    std::vector<Event> events;
};

struct Result {
    std::vector<tarnwick::ScheduleRow> rows;
    Int128 interest = 0;
    std::int64_t firstPayment = 0; // P before any event
};

inline Int128 roundedQuotient(Int128 n, Int128 d) {
    return (2 * n + d) / (2 * d);
}

inline std::int64_t roundQuad(Quad x) {
    return static_cast<std::int64_t>(floorq(x + Quad(0.5)));
}

// The periodic rate for kk payments a year at rate9.
inline Quad periodicRate(const Loan& l, std::int64_t rate9, int kk) {
    const Quad R = Quad(rate9) / 1000000000;
    if (l.compoundings == 0 || l.compoundings == kk)
        return R / (100 * kk);
    if (l.compoundings < 0)
        return expm1q(R / (100 * kk));
    const Quad c = l.compoundings;
    return expm1q(c / kk * log1pq(R / (100 * c)));
}

inline std::int64_t paymentOver(Int128 balance, int n, Quad r) {
    if (r == 0)
        return roundQuad(Quad(balance) / n);
    return roundQuad(Quad(balance) * r / -expm1q(-n * log1pq(r)));
}

inline Result schedule(const Loan& l) {
    using K = tarnwick::LoanEventKind;
    Result out;
    const int n = (l.months * l.k + 11) / 12;
    const bool accelerated = l.share != 0;
    std::int64_t rate9 = l.rate9;
    Quad j = periodicRate(l, rate9, l.k);
    std::int64_t P =
        l.share != 0
            ? roundQuad(Quad(paymentOver(l.loan, l.months, periodicRate(l, rate9, 12))) / l.share)
        : l.k == 12 ? paymentOver(l.loan, l.months, j)
                    : paymentOver(l.loan, n, j);
    out.firstPayment = P;
    Int128 b = l.loan;
    bool fixedEnd = !accelerated, interestOnly = false, recastNext = false;
    int interestOnlyLast = 0, balloon = 0;
    std::int64_t recurring = 0;
    int recurringLast = 0; // 0: to the end
    const auto recast = [&](int t) {
        P = paymentOver(b, std::max(1, n - t + 1), j);
        fixedEnd = !accelerated;
    };
    for (int t = 1;; ++t) {
        std::int64_t lump = 0;
        if (recurring != 0 && recurringLast != 0 && t > recurringLast)
            recurring = 0;
        if (interestOnly && t > interestOnlyLast) {
            interestOnly = false;
            recast(t);
        }
        if (recastNext) {
            recastNext = false;
            recast(t);
        }
        for (const Event& e : l.events) {
            if (e.at != t)
                continue;
            switch (e.kind) {
            case K::Lump:
                lump += e.cents;
                recastNext = recastNext || l.recastLumps;
                break;
            case K::Extra:
                recurring = e.until == 0 || e.until >= t ? e.cents : 0;
                recurringLast = e.until;
                break;
            case K::Payment:
                P = e.cents;
                fixedEnd = false;
                break;
            case K::Rate:
                rate9 = e.rate9;
                j = periodicRate(l, rate9, l.k);
                if (e.keep)
                    fixedEnd = false;
                else
                    recast(t);
                break;
            case K::InterestOnly:
                interestOnly = true;
                interestOnlyLast = t + e.count - 1;
                break;
            case K::Balloon:
                if (balloon == 0)
                    balloon = t;
                break;
            }
        }
        const Int128 i = l.compoundings == 0 || l.compoundings == l.k
                             ? roundedQuotient(b * rate9, Int128(100) * l.k * 1000000000)
                             : static_cast<Int128>(roundQuad(Quad(b) * j));
        const Int128 due = (interestOnly ? i : P) + l.extra + recurring + lump;
        const bool last = (fixedEnd && t >= n) || t == balloon || b + i <= due;
        const Int128 pay = last ? b + i : due;
        b -= pay - i;
        out.rows.push_back({t, std::nullopt, static_cast<std::int64_t>(pay),
                            static_cast<std::int64_t>(i), static_cast<std::int64_t>(pay - i),
                            static_cast<std::int64_t>(b)});
        out.interest += i;
        if (last)
            return out;
    }
}

} // namespace reference
