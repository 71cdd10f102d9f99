// SPDX-License-Identifier: GPL-3.0-or-later
// Every English text of the loan library that a window shows, so that lupdate finds them; the
// test of the translations checks that this list and the library's tables agree.

#include "platform/calctexts.h"

namespace tarnwick {
namespace {

[[maybe_unused]] constexpr const char* MessageTexts[] = {
    QT_TRANSLATE_NOOP("tarnwick::Messages", "The number of months must be greater than 0."),
    QT_TRANSLATE_NOOP("tarnwick::Messages", "Valid results cannot be calculated using\n\rthe "
                                            "variables you have entered.\n\r\n\rPlease try "
                                            "again with reasonable values."),
    QT_TRANSLATE_NOOP("tarnwick::Messages", "An unidentified error has occurred."),
};

[[maybe_unused]] constexpr const char* ModeTexts[] = {
    // The mode switch's items, the grid's corner, the grid's hint and the chart's title.
    QT_TRANSLATE_NOOP("tarnwick::Modes", "PMT (P && I)"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", " Loan / Rate"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Payment Amounts"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Chart of Monthly Payments"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Loans"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", " Pmt / Rate"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Loan Amounts"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Chart of Loan Amounts"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Rates"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", " Loan / Pmt"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Interest Rates"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Chart of Interest Rates"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Term (months)"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Term in Months"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Chart of Terms in Months"),
    // The entry rows and the step groups.
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Loan"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Rate"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Months"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "PMT"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Increment Loan Amounts By"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Increment Interest Rates By"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "Increment Payments By"),
    // The rate steps; the loan and payment steps are plain numbers.
    QT_TRANSLATE_NOOP("tarnwick::Modes", "1/8's"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "1/4's"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "3/8's"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "1/2's"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "5/8's"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "3/4's"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "7/8's"),
    QT_TRANSLATE_NOOP("tarnwick::Modes", "1 %"),
};

} // namespace
} // namespace tarnwick
