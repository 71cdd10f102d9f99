// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/apr_output.h"

#include "calc/apr.h"
#include "calc/charset.h"
#include "calc/loan_cost.h"
#include "calc/schedule_writers.h"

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
    CentsTotal total = 0; // the payments in cents, each rounded as an amount of a schedule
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
            total += ToCents(amountOf(k));
        }
        result = ActuarialApr(*o.amount, *o.advance, dated, unit);
    } else {
        std::vector<AprPayment> timed;
        timed.reserve(static_cast<size_t>(n));
        for (int k = 1; k <= n; ++k) {
            timed.push_back({amountOf(k), {k, 0}});
            total += ToCents(amountOf(k));
        }
        result = ActuarialApr(*o.amount, timed, unit);
    }
    if (!result.apr) {
        std::cerr << "tarnwick-spread: no APR: " << result.reason << "\n";
        return ExitMath;
    }
    const CentsTotal amountFinanced = ToCents(*o.amount);
    const CentsTotal financeCharge = total - amountFinanced;
    const RegionalSettings us = RegionalSettings::UnitedStates();
    errno = 0;
    if (o.format == "json") {
        std::cout << "{\"apr\": " << AprJsonNumber(result) << ", \"unit_periods_per_year\": "
                  << FormatGeneral(result.unitPeriodsPerYear, 15, us)
                  << ", \"finance_charge\": " << PlainCents(financeCharge)
                  << ", \"amount_financed\": " << PlainCents(amountFinanced) << "}\n";
    } else if (o.format == "csv") {
        std::cout << "\"APR\",\"Unit-periods a year\",\"Finance charge\",\"Amount financed\"\r\n"
                  << FormatFixed(*result.apr, 18, 6, us) << ','
                  << FormatGeneral(result.unitPeriodsPerYear, 15, us) << ','
                  << PlainCents(financeCharge) << ',' << PlainCents(amountFinanced) << "\r\n";
    } else {
        std::ostringstream text;
        text << "Annual percentage rate  " << FormatFixed(*result.apr, 18, 2, rs) << "%\n"
             << "Unit-periods a year     " << FormatGeneral(result.unitPeriodsPerYear, 10, rs)
             << "\n"
             << "Finance charge          " << ScheduleCurrency(financeCharge, rs) << "\n"
             << "Amount financed         " << ScheduleCurrency(amountFinanced, rs) << "\n";
        std::cout << FromUtf8(text.str(), LocaleCharset());
    }
    return finishOutput();
}

} // namespace tarnwick::cli
