// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payment chart: the printed form of the spread. A title naming the solved variable, a
// header with the three loan variables the mode holds fixed (and the compounding, where it is
// not at each payment), one boxed row per grid row and a footer with the application title,
// the maker's web address and the disclaimer.

#include "calc/version.h"
#include "reports/printablereport.h"
#include "services/paymentchartdata.h"

#include <QString>

#include <optional>

namespace tarnwick {

// The footer's application title is "Tarnwick, " and the program's version (calc/version.h).
// The footer's address when the data names none.
inline constexpr const char* DefaultWebAddress = "www.pellandor.example";

class PaymentChartReport : public PrintableReport {
public:
    PaymentChartReport();

    // What the next runs print; without it they print no rows.
    void setData(const PaymentChartData& data) { data_ = data; }

    // The texts of the page header by mode, exposed for the tests' tables.
    static QString titleFor(CalcMode mode);
    struct HeaderPair {
        QString caption;
        QString value;
    };
    static std::array<HeaderPair, 3> headerFor(CalcMode mode, const SpreadInputs& fields,
                                               const RegionalSettings& rs);
    // "360 months", "1 month".
    static QString termText(double term, const RegionalSettings& rs);
    // The line under the header that says how the spread's rates are compounded
    // ("Compounding:", "Semi-annually"); nothing for a spread compounded at each payment,
    // whose chart stays as the plain monthly loan's.
    static std::optional<HeaderPair> compoundingFor(Compounding compounding);

private:
    void buildTitle();
    void buildPageHeader();
    void buildDetail();
    void buildPageFooter();

    std::optional<PaymentChartData> data_;
    QString applicationTitle_ =
        QStringLiteral("Tarnwick, ") +
        QString::fromLatin1(ProgramVersion.data(), static_cast<qsizetype>(ProgramVersion.size()));
    int nextRow_ = 0;

    report::Label* titleLabel_ = nullptr;
    std::array<report::Label*, 3> headerCaptions_{};
    std::array<report::Label*, 3> headerValues_{};
    report::Label* compoundingCaption_ = nullptr;
    report::Label* compoundingValue_ = nullptr;
    std::array<report::Label*, SpreadColumns> columnLabels_{};
    report::Label* applicationTitleLabel_ = nullptr;
    report::Label* webAddressLabel_ = nullptr;
};

} // namespace tarnwick
