#pragma once
// The program's own messages: modal information boxes with caption "Information", the
// information icon and one OK button.

#include <QString>

class QWidget;

namespace tarnwick {

inline constexpr const char* ZeroTermMessage = "The number of months must be greater than 0.";
inline constexpr const char* MathErrorMessage =
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.";
inline constexpr const char* UnidentifiedErrorMessage = "An unidentified error has occurred.";

// Shows the box and waits until it is closed. Line breaks written as line feed then carriage
// return show as one break each.
void ShowInformation(QWidget* parent, const QString& text);

} // namespace tarnwick
