#include "calc/schedule.h"

#include "calc/loan.h"

#include <cmath>

namespace tarnwick {

namespace {

__extension__ typedef __int128 Int128;

constexpr double MaxAmount = 1e13;             // currency units
constexpr double MaxRate = 1e6;                // annual percent
constexpr std::int64_t MaxBalance = 1e15;      // cents; with its interest it stays in 64 bits
constexpr std::int64_t RateScale = 1000000000; // the rate in units of 10^-9 percent
// interest in cents = balance (cents) * rate (10^-9 %) / InterestDivisor
constexpr std::int64_t InterestDivisor = 1200 * RateScale;

// n / d rounded half away from zero, for n >= 0 and d > 0.
template <typename T> T divideRounded(T n, T d) {
    return (2 * n + d) / (2 * d);
}

std::int64_t monthInterest(std::int64_t balance, std::int64_t scaledRate) {
    // Everyday loans fit in 64 bits; 128-bit division is several times slower.
    const Int128 product = static_cast<Int128>(balance) * scaledRate;
    if (product < (static_cast<Int128>(1) << 61))
        return divideRounded<std::int64_t>(static_cast<std::int64_t>(product), InterestDivisor);
    return static_cast<std::int64_t>(divideRounded<Int128>(product, InterestDivisor));
}

void check(bool ok, ScheduleError::Field field, const char* message) {
    if (!ok)
        throw ScheduleError(field, message);
}

} // namespace

std::int64_t ToCents(double amount) {
    // A double times 100 is exact in long double's 64-bit significand.
    return static_cast<std::int64_t>(std::roundl(static_cast<long double>(amount) * 100));
}

Schedule BuildSchedule(const ScheduleRequest& q) {
    using Field = ScheduleError::Field;
    // Written so that NaN fails every check.
    check(q.loan > 0 && q.loan <= MaxAmount, Field::Loan,
          "The loan amount must be above 0 and at most 10,000,000,000,000.");
    check(q.rate >= 0 && q.rate <= MaxRate, Field::Rate,
          "The interest rate must be from 0 to 1,000,000 percent.");
    check(q.term >= 1 && q.term <= MaxScheduleMonths && q.term == std::floor(q.term), Field::Term,
          "The term must be a whole number of months from 1 to 12000.");
    check(q.extra >= 0 && q.extra <= MaxAmount, Field::Extra,
          "The extra payment must be 0 or more.");
    if (q.payment)
        check(*q.payment > 0 && *q.payment <= MaxAmount, Field::Payment,
              "The monthly payment must be above 0.");

    Schedule s;
    s.loan = ToCents(q.loan);
    s.rate = q.rate;
    s.term = static_cast<std::int32_t>(q.term);
    s.extra = ToCents(q.extra);
    s.payment = ToCents(q.payment ? *q.payment : CalcPayment(s.term, q.loan, q.rate / 1200));
    check(s.loan > 0, Field::Loan, "The loan amount must be at least half a cent.");
    check(s.payment + s.extra > 0, Field::Payment,
          "The monthly payment rounds to 0; the loan would never be repaid.");

    const auto scaledRate =
        static_cast<std::int64_t>(std::roundl(static_cast<long double>(q.rate) * RateScale));
    const std::int64_t due = s.payment + s.extra;
    s.rows.reserve(static_cast<std::size_t>(s.term));
    std::int64_t balance = s.loan;
    for (std::int32_t month = 1;; ++month) {
        const std::int64_t interest = monthInterest(balance, scaledRate);
        if (month == s.term || balance + interest <= due) {
            s.rows.push_back({month, balance + interest, interest, balance, 0});
            break;
        }
        balance -= due - interest;
        check(balance <= MaxBalance, Field::Payment,
              "The monthly payment is so far below the interest that the balance grows beyond "
              "10,000,000,000,000.");
        s.rows.push_back({month, due, interest, due - interest, balance});
    }
    for (const ScheduleRow& row : s.rows) {
        s.totalPaid += row.payment;
        s.totalInterest += row.interest;
        s.totalPrincipal += row.principal;
    }
    return s;
}

ScheduleSavings SavingsOfExtraPayment(const ScheduleRequest& withExtra) {
    ScheduleRequest plain = withExtra;
    plain.extra = 0;
    return SavingsOfExtraPayment(BuildSchedule(plain), BuildSchedule(withExtra));
}

ScheduleSavings SavingsOfExtraPayment(const Schedule& withoutExtra, const Schedule& withExtra) {
    return {static_cast<std::int32_t>(withoutExtra.rows.size()) -
                static_cast<std::int32_t>(withExtra.rows.size()),
            withoutExtra.totalInterest - withExtra.totalInterest};
}

} // namespace tarnwick
