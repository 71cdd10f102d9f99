// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Failures of the loan maths. The GUI and the command-line tool decide what the user sees.

#include <stdexcept>
#include <string>

namespace tarnwick {

// A formula step has no finite result: the logarithm of a number that is not positive, a
// division by zero, or a value too large for a double. Underflow and lost precision are not
// errors. BuildSpreadTable fills in the cell whose formula failed (column, row); a formula
// called on its own leaves both at -1.
class MathError : public std::runtime_error {
public:
    explicit MathError(const std::string& what, int column = -1, int row = -1)
        : std::runtime_error(what), column_(column), row_(row) {}
    int column() const { return column_; }
    int row() const { return row_; }

private:
    int column_;
    int row_;
};

// A text that is not the number it should be. text() is the text that failed, exactly as
// given; what() is the user-facing sentence, e.g. "'abc' is not a valid floating point value".
class ConversionError : public std::runtime_error {
public:
    ConversionError(const std::string& what, std::string text)
        : std::runtime_error(what), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace tarnwick
