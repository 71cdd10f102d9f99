// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of tarnwick-spread: the same 96 cells of one spread, computed in double, kept as
// C++ strings and written with printf, in the three formats. Arguments: --mode
// payment|loan|rate|term
// --format table|csv|json (as tarnwick-spread; nothing else is read).

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Fills a grid of 8 columns and 12 rows with texts first and prints it afterwards, so number
// formatting and output layout stay apart. main picks mode and format, sets the column and row
// values around a centre, then has cell compute the 77 inner values. Index 0 in either direction
// holds headings, and the mode number decides what columns and rows mean.
double cell(int mode, double column, double row) {
    const int n = 360;
    switch (mode) {
    case 0: { // payment: column rate, row loan
        const double r = column / 1200;
        return row * r / (1 - std::pow(1 + r, -n));
    }
    case 1: { // loan: column rate, row payment
        const double r = column / 1200;
        return row * (1 - std::pow(1 + r, -n)) / r;
    }
    case 2: { // rate: column payment, row loan; Newton on the annuity factor
        // The starting rate, at which the payment covers interest alone, lies above the answer.
        // Zero also solves f, and since f curves upward, Newton's steps from this side come down
        // to the positive root instead.
        double r = column / row;
        for (int i = 0; i < 50; ++i) {
            const double v = std::pow(1 + r, -n);
            const double f = row * r - column * (1 - v);
            const double d = row - column * n * v / (1 + r);
            const double next = r - f / d;
            if (std::fabs(next - r) < 1e-15 * r)
                break;
            r = next;
        }
        return r * 1200;
    }
    default: { // term: column payment, row loan
        const double r = 8.75 / 1200;
        return -std::log(1 - r * row / column) / std::log1p(r);
    }
    }
}

} // namespace

int main(int argc, char** argv) {
    int mode = 0;
    const char* format = "table";
    // Arguments are read in pairs, so argv[i + 1] exists and a lone last argument is ignored. An
    // unknown mode gives payment, an unknown format the table.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--mode") == 0) {
            const char* m = argv[i + 1];
            mode = std::strcmp(m, "loan") == 0   ? 1
                   : std::strcmp(m, "rate") == 0 ? 2
                   : std::strcmp(m, "term") == 0 ? 3
                                                 : 0;
        } else if (std::strcmp(argv[i], "--format") == 0) {
            format = argv[i + 1];
        }
    }
    const bool rateColumns = mode < 2;
    // Element 0 stays unset in both arrays because that index is the heading. Rate columns run
    // from 7.25 (c = 1) to 10.25 (c = 7).
    double columns[8], rows[12];
    for (int c = 1; c < 8; ++c)
        columns[c] = rateColumns ? 8.75 + (c - 4) * 0.5 : 786.7 + (c - 4) * 75;
    for (int r = 1; r < 12; ++r)
        rows[r] = mode == 1 ? 786.7 + (r - 6) * 75 : 100000 + (r - 6) * 1000;
    std::string text[8][12];
    char buf[32];
    // The snprintf in the argument fills buf before this body copies it; each text must fit in 31
    // characters.
    const auto keep = [&](int c, int r, int length) { text[c][r].assign(buf, length); };
    keep(0, 0, std::snprintf(buf, sizeof buf, "%s", rateColumns ? " Loan / Rate" : " Loan / Pmt"));
    for (int c = 1; c < 8; ++c)
        keep(c, 0, std::snprintf(buf, sizeof buf, rateColumns ? "  %g%%" : "  $%.2f", columns[c]));
    for (int r = 1; r < 12; ++r)
        keep(0, r, std::snprintf(buf, sizeof buf, " $%.0f", rows[r]));
    const char* cellFormat = mode == 0   ? " $%.2f"
                             : mode == 1 ? " $%.0f"
                             : mode == 2 ? " %.3f%%"
                                         : " %.2f";
    for (int c = 1; c < 8; ++c)
        for (int r = 1; r < 12; ++r)
            keep(c, r, std::snprintf(buf, sizeof buf, cellFormat, cell(mode, columns[c], rows[r])));
    const bool csv = std::strcmp(format, "csv") == 0, json = std::strcmp(format, "json") == 0;
    if (json)
        std::printf("{\"mode\": %d, \"cells\": [\n", mode);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (json)
                std::printf("%s\"%s\"", c ? ", " : "  [", text[c][r].c_str());
            else if (csv)
                std::printf("%s\"%s\"", c ? "," : "", text[c][r].c_str());
            else
                std::printf("%-14s", text[c][r].c_str());
        }
        // JSON takes no comma after its last row, hence the test for r < 11.
        std::printf(json ? (r < 11 ? "],\n" : "]\n") : csv ? "\r\n" : "\n");
    }
    if (json)
        std::printf("]}\n");
    return 0;
}
