// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/compare_output.h"

#include "calc/charset.h"
#include "calc/compounding.h"
#include "calc/errors.h"
#include "calc/json_number.h"
#include "calc/loan_comparison.h"
#include "calc/loan_event.h"
#include "calc/schedule_writers.h"
#include "cli/loan_file_reader.h"
#include "cli/options.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <ostream>
#include <sstream>

namespace tarnwick {

namespace {

constexpr std::size_t Year1 = 0, Year5 = 1, Year10 = 2;

std::string Percent(double percent, const RegionalSettings& rs) {
    return FormatFixed(percent, 15, 3, rs) + "%";
}

std::string Plain(double value, const char* format) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

// A row's value of one loan: as the table shows it (shown) or as a plain number (plain).
std::string Value(ComparisonRow row, const ComparedFile& f, const ComparedLoan& c, bool first,
                  bool plain, const RegionalSettings& rs) {
    const Schedule& s = f.schedule;
    const auto amount = [&](CentsTotal cents) {
        return plain ? PlainCents(cents) : ScheduleCurrency(cents, rs);
    };
    switch (row) {
    case ComparisonRow::Name:
        return f.name;
    case ComparisonRow::Loan:
        return amount(s.loan);
    case ComparisonRow::Rate:
        return plain ? JsonNumber(s.plan.rate) : Percent(s.plan.rate, rs);
    case ComparisonRow::Compounding:
        return std::string(CompoundingName(s.plan.compounding));
    case ComparisonRow::Term:
        return std::to_string(s.term) + (plain ? "" : " months");
    case ComparisonRow::Payment:
        if (plain || s.plan.frequency == PaymentFrequency::Monthly)
            return amount(s.payment);
        return amount(s.payment) + " " + std::string(FrequencyName(s.plan.frequency));
    case ComparisonRow::Apr:
        if (!c.cost.apr.apr)
            return plain ? "" : "none";
        return plain ? Plain(*c.cost.apr.apr, "%.8f") : Percent(*c.cost.apr.apr, rs);
    case ComparisonRow::EffectiveRate:
        return plain ? JsonNumber(static_cast<double>(c.effectiveRate))
                     : Percent(static_cast<double>(c.effectiveRate), rs);
    case ComparisonRow::PointsAndFees:
        return amount(c.costAtClosing);
    case ComparisonRow::TotalPaid:
        return amount(s.totalPaid);
    case ComparisonRow::TotalInterest:
        return amount(s.totalInterest);
    case ComparisonRow::LastPayment:
        if (c.lastPayment)
            return IsoDateText(*c.lastPayment);
        return plain ? "" : std::to_string(c.periods) + " payments";
    case ComparisonRow::InterestAfter1Year:
        return amount(c.interestAfterYears[Year1]);
    case ComparisonRow::InterestAfter5Years:
        return amount(c.interestAfterYears[Year5]);
    case ComparisonRow::InterestAfter10Years:
        return amount(c.interestAfterYears[Year10]);
    case ComparisonRow::BalanceAfter1Year:
        return amount(c.balanceAfterYears[Year1]);
    case ComparisonRow::BalanceAfter5Years:
        return amount(c.balanceAfterYears[Year5]);
    case ComparisonRow::BalanceAfter10Years:
        return amount(c.balanceAfterYears[Year10]);
    case ComparisonRow::BreakEven:
        if (first)
            return plain ? "" : "compared against";
        if (!c.breakEven)
            return "never";
        if (plain)
            return std::to_string(c.breakEven->payment);
        return "payment " + std::to_string(c.breakEven->payment) +
               (c.breakEven->date ? " (" + IsoDateText(*c.breakEven->date) + ")" : "");
    }
    return {};
}

void WriteJson(std::ostream& out, const std::vector<ComparedFile>& loans,
               const std::vector<ComparedLoan>& compared) {
    out << "{\"loans\": [";
    for (std::size_t i = 0; i < loans.size(); ++i) {
        const ComparedFile& f = loans[i];
        const ComparedLoan& c = compared[i];
        const Schedule& s = f.schedule;
        out << (i ? ",\n  " : "\n  ") << "{\"file\": " << JsonString(f.file)
            << ", \"name\": " << (f.name.empty() ? "null" : JsonString(f.name))
            << ", \"payment\": " << PlainCents(s.payment) << ", \"apr\": "
            << (c.cost.apr.apr ? Plain(*c.cost.apr.apr, "%.8f") : std::string("null"))
            << ", \"effective_rate\": " << JsonNumber(static_cast<double>(c.effectiveRate))
            << ", \"total_paid\": " << PlainCents(s.totalPaid)
            << ", \"total_interest\": " << PlainCents(s.totalInterest) << ", \"last_payment\": "
            << (c.lastPayment ? "\"" + IsoDateText(*c.lastPayment) + "\"" : std::string("null"));
        const auto years = [&](const char* key, auto valueOf) {
            out << ", \"" << key << "\": {";
            for (std::size_t y = 0; y < ComparisonYears.size(); ++y)
                out << (y ? ", " : "") << '"' << ComparisonYears[y] << "\": " << valueOf(y);
            out << '}';
        };
        years("interest_after_years",
              [&](std::size_t y) { return PlainCents(c.interestAfterYears[y]); });
        years("balance_after_years",
              [&](std::size_t y) { return PlainCents(c.balanceAfterYears[y]); });
        out << ", \"break_even_with_first\": "
            << (c.breakEven ? std::to_string(c.breakEven->payment) : std::string("null")) << '}';
    }
    out << "\n]}\n";
}

std::string Quoted(const std::string& field) {
    std::string out = "\"";
    for (char ch : field) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    return out + '"';
}

} // namespace

void WriteComparisonOutput(std::ostream& out, const std::vector<ComparedFile>& loans,
                           std::string_view format, const RegionalSettings& rs) {
    std::vector<Schedule> schedules;
    for (const ComparedFile& f : loans)
        schedules.push_back(f.schedule);
    const std::vector<ComparedLoan> compared = CompareLoans(schedules);
    if (format == "json") {
        WriteJson(out, loans, compared); // JSON is UTF-8, whatever the locale
        return;
    }
    const bool plain = format == "csv";
    // The table's cells, row by row, the caption first; the header names the files.
    std::vector<std::vector<std::string>> cells;
    cells.push_back({plain ? "Row" : ""});
    for (const ComparedFile& f : loans)
        cells.back().push_back(f.file);
    for (ComparisonRow row : AllComparisonRows) {
        const std::vector<bool> best = BestOfRow(row, schedules, compared);
        std::vector<std::string> line{std::string(ComparisonRowCaption(row))};
        for (std::size_t i = 0; i < loans.size(); ++i) {
            std::string value = Value(row, loans[i], compared[i], i == 0, plain, rs);
            if (!plain && best[i])
                value += " (best)";
            line.push_back(std::move(value));
        }
        cells.push_back(std::move(line));
    }
    std::ostringstream text;
    if (plain) {
        for (const auto& line : cells) {
            for (std::size_t i = 0; i < line.size(); ++i)
                text << (i ? "," : "") << Quoted(line[i]);
            text << "\r\n";
        }
    } else {
        std::vector<std::size_t> widths(loans.size() + 1, 0);
        for (const auto& line : cells)
            for (std::size_t i = 0; i < line.size(); ++i)
                widths[i] = std::max(widths[i], DisplayWidth(line[i]));
        for (const auto& line : cells) {
            std::string written;
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (i)
                    written += "  ";
                written += line[i];
                if (i + 1 < line.size())
                    written.append(widths[i] - DisplayWidth(line[i]), ' ');
            }
            text << written << '\n';
        }
    }
    out << FromUtf8(text.str(), LocaleCharset());
}

int cli::printComparison(const Options& o, const RegionalSettings& rs) {
    if (o.schedule || o.apr)
        return usageFailure("--compare cannot be used with --schedule or --apr");
    if (o.compareFiles.size() < 2 || o.compareFiles.size() > 4)
        return usageFailure("--compare needs 2 to 4 loan files (got " +
                            std::to_string(o.compareFiles.size()) + ")");
    if (o.values)
        return usageFailure("--values is not used with --compare");
    std::vector<ComparedFile> loans;
    for (const std::string& path : o.compareFiles) {
        // The message says where: the line and column, or the field.
        LoanFileLoan loan;
        try {
            loan = LoadLoanFile(path);
        } catch (const LoanFileFailure& e) {
            return usageFailure(e.message);
        } catch (const UsageError& e) { // no reader module
            return usageFailure(e.message);
        }
        try {
            loans.push_back({path, loan.name, BuildSchedule(loan.plan)});
        } catch (const ScheduleError& e) {
            // A value no schedule takes is bad input; a plan its events make impossible, as
            // with --schedule, has no valid result.
            if (!e.eventFault())
                return usageFailure(path + ": " + e.what());
            std::cerr << "tarnwick-spread: " << escaped(path + ": " + e.what()) << "\n";
            return ExitMath;
        } catch (const MathError& e) {
            std::cerr << "tarnwick-spread: " << escaped(path + ": " + e.what()) << "\n";
            return ExitMath;
        }
    }
    errno = 0;
    WriteComparisonOutput(std::cout, loans, o.format, rs);
    return finishOutput();
}

} // namespace tarnwick
