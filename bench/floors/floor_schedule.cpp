// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of tarnwick-spread --schedule --format table: a printf loop over the same rows.
// Argument: the number of months (12000 if none); the loan is 100000 at 8.75 %.

#include "floor_rows.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int months = argc > 1 ? std::atoi(argv[1]) : 12000;
    const auto rows = floors::scheduleRows(100000, 8.75, months);
    std::printf("%6s %16s %16s %16s %18s\n", "Month", "Payment", "Interest", "Principal",
                "Balance");
    std::int64_t paid = 0, interest = 0;
    for (const floors::Row& r : rows) {
        std::printf(
            "%6d %12" PRId64 ".%02d %12" PRId64 ".%02d %12" PRId64 ".%02d %14" PRId64 ".%02d\n",
            r.month, r.payment / 100, int(r.payment % 100), r.interest / 100, int(r.interest % 100),
            r.principal / 100, int(r.principal % 100), r.balance / 100, int(r.balance % 100));
        paid += r.payment;
        interest += r.interest;
    }
    std::printf("Total  %12" PRId64 ".%02d %12" PRId64 ".%02d\n", paid / 100, int(paid % 100),
                interest / 100, int(interest % 100));
    return 0;
}
