// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own messages, word for word, for the window and the command-line tool.

#include <string_view>

namespace tarnwick {

// A term of 0 months in the payment spread, which then uses the default term.
inline constexpr std::string_view ZeroTermMessage = "The number of months must be greater than 0.";

// A formula has no valid result. The window shows the box text (each line break is a line feed
// then a carriage return); the command-line tool writes the first sentence and the advice on
// one line.
inline constexpr std::string_view MathErrorMessage =
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.";
inline constexpr std::string_view CalculationFailureMessage =
    "Valid results cannot be calculated using the variables you have entered.";
inline constexpr std::string_view CalculationFailureAdvice =
    "Please try again with reasonable values.";

// Any other failure that reaches the window's handler.
inline constexpr std::string_view UnidentifiedErrorMessage = "An unidentified error has occurred.";

} // namespace tarnwick
