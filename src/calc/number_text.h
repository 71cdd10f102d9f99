// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formats with a prefix and a suffix written into the same text: what the spread's labels
// and cells are made of ("  8.75%", " $786.70"), without building and joining three strings.

#include "calc/format.h"

#include <string>
#include <string_view>

namespace tarnwick {

enum class NumberStyle { General, Fixed, Currency };

// prefix + Format<style>(value, precision, decimals) + suffix; decimals is unused by General.
std::string FormatNumberText(std::string_view prefix, NumberStyle style, double value,
                             int precision, int decimals, const RegionalSettings& rs,
                             std::string_view suffix);

} // namespace tarnwick
