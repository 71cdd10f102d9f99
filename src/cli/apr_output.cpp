// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/apr_output.h"

#include "calc/apr.h"
#include "calc/charset.h"
#include "calc/loan_cost.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

namespace tarnwick::cli {

using std::chrono::sys_days;

int printApr(const Options& o, const RegionalSettings& rs) {
    if (!o.amount)
        throw UsageError{"--apr needs --amount, the amount financed"};
    if (!o.payment)
        throw UsageError{"--apr needs --payment, the amount of each payment"};
    if (!o.payments)
        throw UsageError{"--apr needs --payments, how many payments there are"};
    if (!(*o.amount > 0) || !std::isfinite(*o.amount))
        throw UsageError{given("amount", *o.amount) + ": the amount financed must be above 0"};
    const auto notNegative = [](const char* option, std::optional<double> value) {
        if (value && (!(*value >= 0) || !std::isfinite(*value)))
            throw UsageError{given(option, *value) + ": a payment must be 0 or more"};
    };
    notNegative("payment", o.payment);
    notNegative("first-amount", o.firstAmount);
    notNegative("last-amount", o.lastAmount);
    const int n = *o.payments;
    if (n == 1 && o.firstAmount && o.lastAmount)
        throw UsageError{"--first-amount and --last-amount need --payments 2 or more"};
    if (o.advance && !o.plan.firstPayment)
        throw UsageError{"--advance-date needs --first-payment, the date of the first payment"};
    if (o.advance && sys_days(*o.advance) >= sys_days(*o.plan.firstPayment))
        throw UsageError{"--advance-date " + o.advanceText + " must be before --first-payment " +
                         o.firstPaymentText};
    if (n == 1 && !o.advance)
        throw UsageError{"--apr with --payments 1 needs --first-payment and --advance-date"};

    const auto amountOf = [&](int k) { // k from 1 to n
        if (k == 1 && o.firstAmount)
            return *o.firstAmount;
        if (k == n && o.lastAmount)
            return *o.lastAmount;
        return *o.payment;
    };
    const UnitPeriod unit = UnitPeriodOf(o.plan.frequency);
    double total = 0;
    AprResult result;
    if (o.advance) {
        std::vector<DatedPayment> dated;
        dated.reserve(static_cast<size_t>(n));
        for (int k = 1; k <= n; ++k) {
            const ScheduleDate date = PaymentDate(*o.plan.firstPayment, o.plan.frequency, k);
            if (!date.ok() || date.year() > std::chrono::year(9999))
                throw UsageError{"--first-payment " + o.firstPaymentText +
                                 ": the payments would run past 9999-12-31"};
            dated.push_back({amountOf(k), date});
            total += amountOf(k);
        }
        result = ActuarialApr(*o.amount, *o.advance, dated, unit);
    } else {
        std::vector<AprPayment> timed;
        timed.reserve(static_cast<size_t>(n));
        for (int k = 1; k <= n; ++k) {
            timed.push_back({amountOf(k), {k, 0}});
            total += amountOf(k);
        }
        result = ActuarialApr(*o.amount, timed, unit);
    }
    if (!result.apr) {
        std::cerr << "tarnwick-spread: no APR: " << result.reason << "\n";
        return ExitMath;
    }
    const double financeCharge = total - *o.amount;
    const RegionalSettings us = RegionalSettings::UnitedStates();
    errno = 0;
    if (o.format == "json") {
        char apr[64];
        std::snprintf(apr, sizeof apr, "%.8f", *result.apr);
        std::cout << "{\"apr\": " << apr << ", \"unit_periods_per_year\": "
                  << FormatGeneral(result.unitPeriodsPerYear, 15, us)
                  << ", \"finance_charge\": " << FormatFixed(financeCharge, 18, 2, us)
                  << ", \"amount_financed\": " << FormatFixed(*o.amount, 18, 2, us) << "}\n";
    } else if (o.format == "csv") {
        std::cout << "\"APR\",\"Unit-periods a year\",\"Finance charge\",\"Amount financed\"\r\n"
                  << FormatFixed(*result.apr, 18, 6, us) << ','
                  << FormatGeneral(result.unitPeriodsPerYear, 15, us) << ','
                  << FormatFixed(financeCharge, 18, 2, us) << ','
                  << FormatFixed(*o.amount, 18, 2, us) << "\r\n";
    } else {
        std::ostringstream text;
        text << "Annual percentage rate  " << FormatFixed(*result.apr, 18, 2, rs) << "%\n"
             << "Unit-periods a year     " << FormatGeneral(result.unitPeriodsPerYear, 10, rs)
             << "\n"
             << "Finance charge          " << FormatCurrency(financeCharge, 18, 2, rs) << "\n"
             << "Amount financed         " << FormatCurrency(*o.amount, 18, 2, rs) << "\n";
        std::cout << FromUtf8(text.str(), LocaleCharset());
    }
    return finishOutput();
}

} // namespace tarnwick::cli
