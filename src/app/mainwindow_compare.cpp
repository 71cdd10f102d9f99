// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Compare Loans command: the schedule windows open over it, side by side.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/moduleservices.h"

#include <QAction>

namespace tarnwick {

QAction* MainWindow::buildCompareCommand() {
    auto* a = new QAction(tr("Compare Loa&ns..."), this);
    a->setObjectName(QStringLiteral("compareAction"));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    a->setStatusTip(tr(" Put the loans of the open schedule windows side by side"));
    connect(a, &QAction::triggered, this, [this, a] { guarded(a, [&] { compareLoans(); }); });
    return a;
}

void MainWindow::compareLoans() {
    services().schedules().compare(options_.regional, this);
}

} // namespace tarnwick
