// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/printjobreport.h"

#include "reports/comparisonreport.h"
#include "reports/paymentchartreport.h"
#include "reports/schedulereport.h"

namespace tarnwick {

namespace {

template <class Report, class Value>
PrintableReport& made(std::unique_ptr<PrintableReport>& report, const Value& value) {
    if (!report)
        report = std::make_unique<Report>();
    static_cast<Report&>(*report).setData(value);
    return *report;
}

// One line a printable value; std::visit insists on one for each.
struct ReportOf {
    std::unique_ptr<PrintableReport>& report;
    PrintableReport& operator()(const PaymentChartData& chart) const {
        return made<PaymentChartReport>(report, chart);
    }
    PrintableReport& operator()(const SchedulePrintout& schedule) const {
        return made<ScheduleReport>(report, schedule);
    }
    PrintableReport& operator()(const LoanComparisonPrintout& comparison) const {
        return made<ComparisonReport>(report, comparison);
    }
};

} // namespace

PrintableReport& PrintJobReports::reportFor(const PrintJob& job) {
    return std::visit(ReportOf{reports_[job.index()]}, job);
}

} // namespace tarnwick
