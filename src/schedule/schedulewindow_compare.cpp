// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule window's way to the Compare Loans window.

#include "schedule/comparewindow.h"
#include "schedule/schedulewindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QToolButton>

namespace tarnwick {

void ScheduleWindow::addCompareCommand(QBoxLayout* buttons) {
    compareAction_ = new QAction(tr("Compa&re Loans..."), this);
    compareAction_->setObjectName(QStringLiteral("compareAction"));
    compareAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    compareAction_->setStatusTip(tr("Put this loan and the other open ones side by side"));
    connect(compareAction_, &QAction::triggered, this, &ScheduleWindow::compareLoans);
    addAction(compareAction_);
    auto* button = new QToolButton(this);
    compareAction_->setIconText(compareAction_->text());
    button->setDefaultAction(compareAction_);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAccessibleName(compareAction_->text().remove(QLatin1Char('&')));
    button->setObjectName(QStringLiteral("compareActionButton"));
    // Before the window's own commands, after the stretch that pushes them right.
    buttons->insertWidget(1, button);
}

void ScheduleWindow::joinComparison() {
    if (!parentWidget())
        return;
    if (auto* compare =
            parentWidget()->findChild<CompareWindow*>(QString(), Qt::FindDirectChildrenOnly))
        compare->addOpenWindows();
}

void ScheduleWindow::compareLoans() {
    // A window without an owner is the owner of its comparison, and the first loan of it.
    CompareWindow::open(parentWidget() ? parentWidget() : this,
                        {rs_, print_, reportError_, webAddress_, requestHelp_});
}

} // namespace tarnwick
