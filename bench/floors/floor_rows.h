// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floors' schedule: the same months as calc/schedule.h computes, in the plainest way
// (whole cents in 64-bit integers, the rate as a double), for programs that must not use the
// library they are measured against.

#include <cmath>
#include <cstdint>
#include <vector>

namespace floors {

struct Row {
    int month;
    std::int64_t payment, interest, principal, balance; // cents
};

inline std::vector<Row> scheduleRows(double loan, double annualRate, int months) {
    const double r = annualRate / 1200;
    const double payment = r == 0 ? loan / months : loan * r / (1 - std::pow(1 + r, -months));
    const auto pay = static_cast<std::int64_t>(std::ceil(payment * 100 - 1e-6));
    auto balance = static_cast<std::int64_t>(std::llround(loan * 100));
    std::vector<Row> rows;
    rows.reserve(months);
    for (int m = 1; m <= months && balance > 0; ++m) {
        const auto interest = static_cast<std::int64_t>(std::llround(balance * r));
        std::int64_t p = pay;
        if (m == months || p - interest >= balance)
            p = balance + interest;
        balance -= p - interest;
        rows.push_back({m, p, interest, p - interest, balance});
    }
    return rows;
}

} // namespace floors
