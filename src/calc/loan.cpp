// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/loan.h"

#include "calc/errors.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

using Ext = long double;

[[noreturn]] void fail() {
    throw MathError("floating point error in the loan formulas");
}

// Every extended intermediate goes through here: infinity or NaN can only come from an
// overflow, a division by zero or an invalid operation, since the inputs are finite.
Ext checked(Ext x) {
    if (!std::isfinite(x))
        fail();
    return x;
}

// A stored point: rounded to double, which overflows for values beyond DBL_MAX.
double stored(Ext x) {
    const double d = static_cast<double>(checked(x));
    if (!std::isfinite(d))
        fail();
    return d;
}

Ext ln(Ext x) {
    if (!(x > 0))
        fail(); // zero: division by zero; negative: invalid
    return std::log(x);
}

Ext exp(Ext x) {
    return checked(std::exp(x));
}

} // namespace

double CalcPayment(std::int32_t n, double L, double r) {
    if (n == 0)
        return 0;
    if (r == 0)
        return stored(static_cast<Ext>(L) / n);
    const double t = stored(exp(-static_cast<Ext>(n) * ln(1 + static_cast<Ext>(r))));
    const Ext denominator = 1 - static_cast<Ext>(t);
    if (denominator == 0)
        fail();
    return stored(static_cast<Ext>(L) * r / denominator);
}

double CalcPV(std::int32_t n, double F, double R, double P) {
    if (R == 0)
        return stored(static_cast<Ext>(n) * P);
    const double r = stored(static_cast<Ext>(R) / 1200);
    const double g = stored(1 + static_cast<Ext>(r));
    const Ext lng = ln(g);
    // g^n once; g^-n is its reciprocal, the same to the last bit of a long double.
    const Ext growth = exp(static_cast<Ext>(n) * lng);
    const double h = stored(1 / growth);
    const double A = stored(checked(static_cast<Ext>(F) * r + P) - checked(P * growth));
    return stored(-(checked(static_cast<Ext>(h) * A) / r));
}

double CalcNUM(double L, double P, double R) {
    const double r = stored(static_cast<Ext>(R) / 1200);
    if (P == 0)
        fail(); // L / P or r L / P: a division by zero (zero by zero when L is 0)
    if (r == 0)
        return stored(static_cast<Ext>(L) / P);
    const Ext x = 1 - checked(static_cast<Ext>(r) * L / P);
    if (!(x > 0))
        return 0; // the payment does not exceed the first month's interest
    const Ext growth = ln(1 + static_cast<Ext>(r));
    if (growth == 0)
        fail(); // 1 + r is 1 in extended precision: ln(x) / 0
    const double years = stored(ln(x) / (-12 * growth));
    return stored(static_cast<Ext>(years) * 12);
}

namespace {

// The annuity factor a(r) = (1 - (1 + r)^-n) / r and its derivative, for r > -1. Both may be
// infinite near r = -1 or for a huge |n r|; the solver treats that as "far from the root".
struct Annuity {
    Ext value;
    Ext slope;
};

Annuity annuity(std::int32_t n, Ext r) {
    const Ext nn = n;
    if (std::fabs(nn * r) < 1e-7L) {
        // Series at 0, where the slope below would cancel:
        // a = n - n(n+1)/2 r + n(n+1)(n+2)/6 r^2 - ...
        const Ext s1 = nn * (nn + 1) / 2;
        const Ext s2 = s1 * (nn + 2) / 3;
        return {nn - s1 * r + s2 * r * r, -s1 + 2 * s2 * r};
    }
    const Ext lg = std::log1p(r);
    const Ext vMinus1 = std::expm1(-nn * lg); // (1 + r)^-n - 1
    const Ext a = -vMinus1 / r;
    const Ext slope = (nn * (vMinus1 + 1) / (1 + r) - a) / r;
    return {a, slope};
}

// The same Newton steps in double, whose logarithm and exponential cost less than the long
// double ones: from start until a step is below 1e-8 of the root, which leaves the next one
// within double's last bits, so that the long double iteration below has one step to make. It
// gives up, leaving its best estimate, wherever the long double series would be needed (n r
// near 0) or a step leaves the bracket or is not finite; the long double iteration then does
// the rest, as it always can.
Ext approachInDouble(std::int32_t n, Ext c, Ext lo, Ext hi, Ext start) {
    const double nn = n;
    const double target = static_cast<double>(c);
    double r = static_cast<double>(start);
    for (int i = 0; i < 12; ++i) {
        if (!(std::fabs(nn * r) >= 1e-6))
            return start;
        const double vMinus1 = std::expm1(-nn * std::log1p(r));
        const double a = -vMinus1 / r;
        const double slope = (nn * (vMinus1 + 1) / (1 + r) - a) / r;
        const double next = r - (a / target) * (a - target) / slope;
        if (!std::isfinite(next) || !(next > lo && next < hi))
            return i == 0 ? start : r;
        if (std::fabs(next - r) <= 1e-8 * std::fabs(next))
            return next;
        r = next;
    }
    return r;
}

// The root of a(r) = c on the bracket lo < r < hi, where a(lo) >= c >= a(hi); a is decreasing
// on (-1, inf). The step is Newton's on 1/a(r) - 1/c, which is nearly linear in r (about r
// itself once n r is large), so it takes some five steps where Newton on a itself, strongly
// convex, takes eight. A step that would leave the bracket is replaced by bisection, so the
// iteration always converges. Ends when the step or the bracket is below the last bits of a
// long double, or the equation is met to the precision of the arithmetic.
Ext solveAnnuity(std::int32_t n, Ext c, Ext lo, Ext hi, Ext start) {
    Ext r = approachInDouble(n, c, lo, hi, start);
    for (int i = 0; i < 200; ++i) {
        const Annuity a = annuity(n, r);
        const Ext g = a.value - c;
        // Met to the precision of the arithmetic: another step would only chase rounding.
        if (std::fabs(g) <= 16 * LDBL_EPSILON * std::fabs(c))
            return r;
        if (g > 0)
            lo = r;
        else
            hi = r;
        Ext next = r - (a.value / c) * g / a.slope;
        if (!(next > lo && next < hi)) {
            next = lo + (hi - lo) / 2;
        } else if (std::fabs(next - r) <= 1e-10L * std::fabs(next) &&
                   std::fabs(n * next) >= 1e-2L) {
            // Newton's error squares with each step: after a step this small the next one
            // would be below the last bits of a long double. Not near r = 0, where the
            // rounding of a(r) is large against r and the steps no longer shrink that way.
            return next;
        }
        const Ext tolerance = 32 * LDBL_EPSILON * std::fabs(next) + LDBL_MIN;
        if (std::fabs(next - r) <= tolerance || hi - lo <= tolerance)
            return next;
        r = next;
    }
    return r;
}

} // namespace

double CalcIR(std::int32_t n, double L, double X, double P) {
    return CalcIR(n, L, X, P, std::numeric_limits<double>::quiet_NaN());
}

double CalcIR(std::int32_t n, double L, double X, double P, double nearbyRate) {
    const double B = stored((1 - static_cast<Ext>(X)) * L);
    if (n == 0 || B == 0 || P == 0)
        return 0;
    const Ext c = checked(static_cast<Ext>(B) / P); // the annuity factor the payments must have
    const Ext nn = n;
    Ext lo, hi, start;
    if (n > 0) {
        // a runs from +inf (r -> -1) down to 0 (r -> inf): a root needs c > 0.
        if (!(c > 0))
            fail();
        if (c < nn) {
            lo = 0;     // a(0) = n > c
            hi = 1 / c; // a(r) < 1/r for r > 0; close to the root once n r is large
            start = hi;
        } else if (c > nn) {
            lo = std::expm1(-std::log(c) / nn); // (1 + lo)^-n = c, and a(lo) >= that
            hi = 0;
            start = lo;
        } else {
            return 0;
        }
    } else {
        // a(r) = -(1 + (1 + r) + ... + (1 + r)^(m-1)) with m = -n: from -1 (r -> -1) down to
        // -inf, constant -1 when m = 1.
        if (n == -1)
            fail();       // B = -P: every rate solves it; any other B: none
        const Ext d = -c; // 1 + (1 + r) + ... must equal d > 1
        if (!(d > 1))
            fail();
        const Ext m = -nn;
        if (d > m) {
            lo = 0;
            hi = std::expm1(std::log(d) / (m - 1)); // (1 + hi)^(m-1) = d, the sum exceeds it
            start = hi;
        } else if (d < m) {
            lo = (d - 1) / (m - 1) - 1; // the sum is at most 1 + (m-1)(1 + r) there
            hi = 0;
            start = hi;
        } else {
            return 0;
        }
    }
    if (!(lo > -1))
        lo = std::nextafter(static_cast<Ext>(-1), static_cast<Ext>(0));
    // A neighbour's root inside the bracket is a closer start than the bracket's end; the first
    // step's sign then makes it the new end on its side. Outside (or NaN) it is of no use.
    const Ext nearby = static_cast<Ext>(nearbyRate) / 1200;
    if (nearby > lo && nearby < hi)
        start = nearby;
    const Ext r = solveAnnuity(n, c, lo, hi, start);
    return stored(r * 1200);
}

} // namespace tarnwick
