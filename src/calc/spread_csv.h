#pragma once
// The whole spread as CSV: what tarnwick-spread --format csv prints and the main window exports.

#include "calc/spread.h"

#include <iosfwd>

namespace tarnwick {

// The 12 rows, each the 8 texts of columns 0 to 7 in double quotes (a quote inside doubled),
// exactly as the table holds them, leading blanks included; every line ends in CR LF.
//   " Loan / Rate","  7.25%", ...
void WriteSpreadCsv(std::ostream& out, const SpreadTable& table);

} // namespace tarnwick
