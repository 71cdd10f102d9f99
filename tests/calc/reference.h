// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Independent reference values in quadruple precision (113-bit significand), computed straight
// from the loan equation without any of the library's code.

#include <quadmath.h>

#include <cstdint>

namespace reference {

using Quad = __float128;

// Annuity factor (1 - (1 + r)^-n) / r, n at r = 0.
inline Quad annuity(std::int32_t n, Quad r) {
    if (r == 0)
        return n;
    return -expm1q(-static_cast<Quad>(n) * log1pq(r)) / r;
}

inline Quad payment(std::int32_t n, Quad L, Quad r) {
    return L / annuity(n, r);
}

inline Quad presentValue(std::int32_t n, Quad annualPercent, Quad P) {
    return P * annuity(n, annualPercent / 1200);
}

// The monthly rate r > -1 with P * annuity(n, r) = B, by plain bisection on an expanding
// bracket (the annuity factor falls as r rises). Requires a root to exist.
inline Quad monthlyRate(std::int32_t n, Quad B, Quad P) {
    const Quad c = B / P;
    auto above = [&](Quad r) { return annuity(n, r) > c; }; // root lies to the right of r
    Quad lo = 0, hi = 0;
    if (above(0)) {
        hi = 1;
        while (above(hi))
            hi *= 2;
    } else {
        lo = -Quad(0.5);
        while (!above(lo))
            lo = -1 + (lo + 1) / 2;
    }
    for (int i = 0; i < 400 && hi - lo > Quad(1e-33) * (fabsq(lo) + fabsq(hi)); ++i) {
        const Quad mid = lo + (hi - lo) / 2;
        (above(mid) ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
}

inline Quad annualRate(std::int32_t n, Quad B, Quad P) {
    return 1200 * monthlyRate(n, B, P);
}

inline Quad months(Quad L, Quad P, Quad annualPercent) {
    const Quad r = annualPercent / 1200;
    if (r == 0)
        return L / P;
    const Quad x = 1 - r * L / P;
    return x > 0 ? -logq(x) / log1pq(r) : 0;
}

} // namespace reference
