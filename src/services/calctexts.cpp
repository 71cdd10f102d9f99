// SPDX-License-Identifier: GPL-3.0-or-later
// Every English text of the loan library that a window shows, under CalcTexts' context, so that
// lupdate finds them; the test of the translations checks that this list and the library's
// tables agree.

#include "services/calctexts.h"

namespace tarnwick {
namespace {

[[maybe_unused]] constexpr const char* MessageTexts[] = {
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "The number of months must be greater than 0."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Valid results cannot be calculated using\n\rthe "
                                             "variables you have entered.\n\r\n\rPlease try "
                                             "again with reasonable values."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "An unidentified error has occurred."),
};

[[maybe_unused]] constexpr const char* ScheduleErrorTexts[] = {
    // calc/schedule.cpp's reasons why an input has no schedule (ScheduleError::what()).
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "The payment would not repay the loan in 1000 years."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "The loan amount must be at least half a cent."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The interest of one period would be above 10,000,000,000,000,000."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The payment of one period would be above 10,000,000,000,000,000."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The loan amount must be above 0 and at most 10,000,000,000,000."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The interest rate must be from 0 to 1,000,000 percent."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The term must be a whole number of months from 1 to 12000."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "The extra payment must be 0 or more."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "The monthly payment must be above 0."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The first payment must be a date from 0001-01-01 to 9999-12-31."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The payments would run past 9999-12-31; the first payment must be earlier."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "The points must be from 0 to 100."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "The fees must be from 0 to 10,000,000,000,000."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The financed fees must be from 0 to 10,000,000,000,000."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The loan with its financed fees must be at most 10,000,000,000,000."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "An advance date needs the date of the first payment."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The advance date must be a date before the first payment."),
};

[[maybe_unused]] constexpr const char* AprReasonTexts[] = {
    // Why a schedule has no APR (calc/loan_cost.cpp, calc/apr.cpp) where a schedule can meet it.
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The points and fees take the whole loan, so nothing is financed."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "The payments add up to less than the amount financed."),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts",
                      "No rate repays the amount financed by these payments."),
};

[[maybe_unused]] constexpr const char* ModeTexts[] = {
    // The mode switch's items, the grid's corner, the grid's hint and the chart's title.
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "PMT (P && I)"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", " Loan / Rate"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Payment Amounts"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Chart of Monthly Payments"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Loans"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", " Pmt / Rate"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Loan Amounts"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Chart of Loan Amounts"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Rates"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", " Loan / Pmt"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Interest Rates"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Chart of Interest Rates"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Term (months)"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Term in Months"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Chart of Terms in Months"),
    // The entry rows and the step groups.
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Loan"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Rate"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Months"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "PMT"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Increment Loan Amounts By"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Increment Interest Rates By"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "Increment Payments By"),
    // The rate steps; the loan and payment steps are plain numbers.
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "1/8's"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "1/4's"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "3/8's"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "1/2's"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "5/8's"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "3/4's"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "7/8's"),
    QT_TRANSLATE_NOOP("tarnwick::CalcTexts", "1 %"),
};

} // namespace
} // namespace tarnwick
