// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/loan_comparison.h"

#include "calc/compounding.h"

#include <algorithm>

namespace tarnwick {

namespace {

std::int32_t RowCount(const Schedule& schedule) {
    return static_cast<std::int32_t>(schedule.rows.size());
}

// The payments a schedule has made after `years` years of its own payments a year.
std::int32_t PaymentsInYears(const Schedule& schedule, int years) {
    return std::min<std::int64_t>(std::int64_t{years} * schedule.periodsPerYear,
                                  RowCount(schedule));
}

// Lower is better; nothing is best where every value is the same.
template <typename Value> std::vector<bool> LowestOf(const std::vector<Value>& values) {
    std::vector<bool> best(values.size(), false);
    if (values.empty())
        return best;
    const Value lowest = *std::min_element(values.begin(), values.end());
    if (std::all_of(values.begin(), values.end(), [&](const Value& v) { return v == lowest; }))
        return best;
    for (std::size_t i = 0; i < values.size(); ++i)
        best[i] = values[i] == lowest;
    return best;
}

} // namespace

CentsTotal CumulativeCost(const Schedule& schedule, const LoanCost& cost, std::int32_t payments) {
    const CentsTotal atClosing = CentsTotal{cost.points} + cost.fees + cost.financedFees;
    const std::int32_t made = std::clamp(payments, 0, RowCount(schedule));
    CentsTotal paid = 0;
    for (std::int32_t i = 0; i < made; ++i)
        paid += schedule.rows[static_cast<std::size_t>(i)].payment;
    const std::int64_t balance =
        made == 0 ? schedule.loan : schedule.rows[static_cast<std::size_t>(made - 1)].balance;
    return atClosing + paid - (CentsTotal{schedule.loan} - balance);
}

std::optional<BreakEven> BreakEvenWith(const Schedule& first, const Schedule& other) {
    const auto atClosing = [](const Schedule& s) {
        const LoanCost cost = CostOf(s);
        return CentsTotal{cost.points} + cost.fees + cost.financedFees;
    };
    return BreakEvenWith(first, atClosing(first), other, atClosing(other));
}

std::optional<BreakEven> BreakEvenWith(const Schedule& first, CentsTotal firstAtClosing,
                                       const Schedule& other, CentsTotal otherAtClosing) {
    // Both costs kept as running sums: a's after each of its payments, b's after every payment
    // of b made by the time of a's.
    CentsTotal costA = firstAtClosing;
    CentsTotal costB = otherAtClosing;
    const std::int64_t kA = first.periodsPerYear;
    const std::int64_t kB = other.periodsPerYear;
    std::size_t madeB = 0;
    for (std::size_t n = 1; n <= first.rows.size(); ++n) {
        const ScheduleRow& row = first.rows[n - 1];
        costA += row.payment - row.principal;
        // B's payment m falls by A's payment n when m / kB <= n / kA.
        while (madeB < other.rows.size() &&
               static_cast<std::int64_t>(madeB + 1) * kA <= static_cast<std::int64_t>(n) * kB) {
            const ScheduleRow& b = other.rows[madeB++];
            costB += b.payment - b.principal;
        }
        if (costA > costB)
            return BreakEven{static_cast<std::int32_t>(n), row.date};
    }
    return std::nullopt;
}

std::vector<ComparedLoan> CompareLoans(std::span<const Schedule> loans) {
    std::vector<ComparedLoan> compared;
    compared.reserve(loans.size());
    for (std::size_t i = 0; i < loans.size(); ++i) {
        const Schedule& s = loans[i];
        ComparedLoan c;
        c.cost = CostOf(s);
        c.effectiveRate = EffectiveAnnualRate(s.plan.rate, s.periodsPerYear, s.plan.compounding);
        c.costAtClosing = c.cost.points + c.cost.fees + c.cost.financedFees;
        c.periods = RowCount(s);
        if (!s.rows.empty())
            c.lastPayment = s.rows.back().date;
        for (std::size_t y = 0; y < ComparisonYears.size(); ++y) {
            const std::int32_t made = PaymentsInYears(s, ComparisonYears[y]);
            CentsTotal interest = 0;
            for (std::int32_t p = 0; p < made; ++p)
                interest += s.rows[static_cast<std::size_t>(p)].interest;
            c.interestAfterYears[y] = interest;
            c.balanceAfterYears[y] =
                made == 0 ? s.loan : s.rows[static_cast<std::size_t>(made - 1)].balance;
        }
        if (i > 0)
            c.breakEven = BreakEvenWith(loans[0], compared[0].costAtClosing, s, c.costAtClosing);
        compared.push_back(std::move(c));
    }
    return compared;
}

std::vector<bool> BestOfRow(ComparisonRow row, std::span<const Schedule> loans,
                            std::span<const ComparedLoan> compared) {
    const std::size_t n = std::min(loans.size(), compared.size());
    auto lowest = [&](auto valueOf) {
        using Value = decltype(valueOf(std::size_t{0}));
        std::vector<Value> values;
        for (std::size_t i = 0; i < n; ++i)
            values.push_back(valueOf(i));
        return LowestOf(values);
    };
    const std::vector<bool> none(n, false);
    auto yearIndex = [](ComparisonRow r) -> std::size_t {
        switch (r) {
        case ComparisonRow::InterestAfter5Years:
        case ComparisonRow::BalanceAfter5Years:
            return 1;
        case ComparisonRow::InterestAfter10Years:
        case ComparisonRow::BalanceAfter10Years:
            return 2;
        default:
            return 0;
        }
    };
    switch (row) {
    case ComparisonRow::Name:
    case ComparisonRow::Loan:
    case ComparisonRow::Compounding:
    case ComparisonRow::Term:
    case ComparisonRow::BreakEven:
        return none;
    case ComparisonRow::Rate:
        return lowest([&](std::size_t i) { return loans[i].plan.rate; });
    case ComparisonRow::Payment:
        for (std::size_t i = 0; i < n; ++i)
            if (loans[i].plan.frequency != loans[0].plan.frequency)
                return none;
        return lowest([&](std::size_t i) { return loans[i].payment; });
    case ComparisonRow::Apr:
        for (std::size_t i = 0; i < n; ++i)
            if (!compared[i].cost.apr.apr)
                return none;
        return lowest([&](std::size_t i) { return *compared[i].cost.apr.apr; });
    case ComparisonRow::EffectiveRate:
        return lowest([&](std::size_t i) { return compared[i].effectiveRate; });
    case ComparisonRow::PointsAndFees:
        return lowest([&](std::size_t i) { return compared[i].costAtClosing; });
    case ComparisonRow::TotalPaid:
        return lowest([&](std::size_t i) { return loans[i].totalPaid; });
    case ComparisonRow::TotalInterest:
        return lowest([&](std::size_t i) { return loans[i].totalInterest; });
    case ComparisonRow::LastPayment: {
        bool dated = true;
        for (std::size_t i = 0; i < n; ++i)
            dated = dated && compared[i].lastPayment.has_value();
        if (dated)
            return lowest([&](std::size_t i) { return *compared[i].lastPayment; });
        // The years periods / k, exactly over 312, the least common multiple of every k.
        return lowest([&](std::size_t i) {
            return std::int64_t{compared[i].periods} * 312 / loans[i].periodsPerYear;
        });
    }
    case ComparisonRow::InterestAfter1Year:
    case ComparisonRow::InterestAfter5Years:
    case ComparisonRow::InterestAfter10Years: {
        const std::size_t y = yearIndex(row);
        return lowest([&](std::size_t i) { return compared[i].interestAfterYears[y]; });
    }
    case ComparisonRow::BalanceAfter1Year:
    case ComparisonRow::BalanceAfter5Years:
    case ComparisonRow::BalanceAfter10Years: {
        const std::size_t y = yearIndex(row);
        return lowest([&](std::size_t i) { return compared[i].balanceAfterYears[y]; });
    }
    }
    return none;
}

} // namespace tarnwick
