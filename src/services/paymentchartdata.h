// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printed payment chart shows, taken as a value when the print command starts: the
// mode, the four values as the entry fields hold them (the header names three of them), the
// texts of the spread's twelve rows, the regional settings they were made with, the maker's
// web address for the footer, and how the spread's interest was compounded.

#include "calc/format.h"
#include "calc/loan_plan.h"
#include "calc/modes.h"
#include "calc/spread.h"

#include <QString>

namespace tarnwick {

struct PaymentChartData {
    CalcMode mode = CalcMode::Payment;
    SpreadInputs fields;
    SpreadTable table;
    RegionalSettings regional;
    QString webAddress; // empty: the built-in default
    Compounding compounding = Compounding::Payment;
};

} // namespace tarnwick
