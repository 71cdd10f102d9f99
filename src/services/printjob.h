// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything Tarnwick prints, as one closed set of values: the payment chart of the spread, the
// payment schedule of a schedule window and the loans of the Compare Loans window side by
// side. A print command hands one of them to PrintService::preview() (services.h); the
// printing maps each to its report in one place (reports/printjobreport.h).

#include "services/loancomparisonprintout.h"
#include "services/paymentchartdata.h"
#include "services/scheduleprintout.h"

#include <variant>

namespace tarnwick {

using PrintJob = std::variant<PaymentChartData, SchedulePrintout, LoanComparisonPrintout>;

} // namespace tarnwick
