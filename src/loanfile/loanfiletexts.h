// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loan file library's one translation context: its texts are LoanFileTexts::tr("...").

#include <QCoreApplication>

namespace tarnwick {

class LoanFileTexts {
    Q_DECLARE_TR_FUNCTIONS(tarnwick::LoanFileTexts)
};

} // namespace tarnwick
