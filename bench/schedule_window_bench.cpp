// SPDX-License-Identifier: GPL-3.0-or-later
// From the request to open a schedule window to that window exposed and painted, the default
// loan's 360 months with its table and chart. The first opening in a process pays for Qt
// Charts' first use and is reported apart. Runs on whatever platform Qt is given: offscreen by
// default, or an X display (QT_QPA_PLATFORM=xcb under Xvfb). With a file name as argument, the
// last window is also saved there as a PNG picture.
//
// Then a recalculation in one window: a 12000-month plan with 50 events after a committed edit of
// one event's amount, the schedule, its totals, the table and the chart painted again, against
// the same plan without events after a new first payment; and, for reference, the plan with
// events after a new first payment, where the schedule without events is worked out again too.

#include "guibench.h"
#include "schedule/eventsmodel.h"
#include "schedule/schedulewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include <cstdio>

using namespace tarnwick;

namespace {

// 1,000,000 at 5 % over 12000 months, with 50 events spread over its life: new rates, extras
// for a while and lump sums, recast so that every plan keeps its 12000 payments.
LoanPlan longPlan(bool withEvents) {
    LoanPlan plan{1000000, 5, 12000};
    plan.firstPayment = std::chrono::year(2027) / std::chrono::January / 1;
    if (!withEvents)
        return plan;
    plan.afterLump = AfterLump::Recast;
    for (int i = 0; i < 50; ++i) {
        const std::int32_t at = 100 + 230 * i;
        switch (i % 3) {
        case 0:
            plan.events.push_back({.kind = LoanEventKind::Rate, .at = at, .rate = 5.0 + i % 2});
            break;
        case 1:
            plan.events.push_back(
                {.kind = LoanEventKind::Extra, .at = at, .amount = 1, .until = at + 100});
            break;
        default:
            plan.events.push_back({.kind = LoanEventKind::Lump, .at = at, .amount = 10});
            break;
        }
    }
    return plan;
}

// The median of 61 recalculations, each edit followed by the window painted.
template <class Edit> double recalculations(ScheduleWindow* w, Edit edit) {
    bench::RunTimes runs;
    for (int i = 0; i < 62; ++i) {
        QElapsedTimer t;
        t.start();
        edit(i);
        w->repaint();
        if (i > 0) // the first settles the window
            runs.add(bench::msSince(t));
    }
    return runs.median();
}

// One window, so that both have the same layout: its plan with 50 events, then without them.
int recalculation(const RegionalSettings& rs) {
    ScheduleWindow* w = ScheduleWindow::open(longPlan(true), rs);
    if (!w || !QTest::qWaitForWindowExposed(w)) {
        std::fputs("schedule window of 12000 months not exposed\n", stderr);
        return 1;
    }
    const auto newFirstPayment = [w](int i) { w->setFirstPayment(QDate(2027, 1 + i % 2, 1)); };
    // The user's commit of a cell: the model's setData, as the delegate makes it.
    auto* model = w->findChild<QTableView*>(QStringLiteral("eventsTable"))->model();
    const QModelIndex amount = model->index(26, EventsModel::ValueColumn);
    const double eventMs = recalculations(
        w, [&](int i) { model->setData(amount, i % 2 ? QStringLiteral("11") : "10"); });
    const double datedMs = recalculations(w, newFirstPayment);
    const std::size_t withEvents = w->schedule().rows.size();
    w->setEvents({});
    const double plainMs = recalculations(w, newFirstPayment);
    std::printf("recalculate 12000 months -> painted: plain %.2f ms (%zu payments); with 50 "
                "events (%zu payments), one event edited %.2f ms (ratio %.2f), the first payment "
                "changed %.2f ms (ratio %.2f)\n",
                plainMs, w->schedule().rows.size(), withEvents, eventMs, eventMs / plainMs, datedMs,
                datedMs / plainMs);
    w->close();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessGiven();
    QApplication app(argc, argv);
    const LoanPlan request{100000, 8.75, 360};
    const RegionalSettings rs = RegionalSettings::UnitedStates();

    bench::RunTimes runs;
    double first = 0;
    for (int i = 0; i < 31; ++i) {
        QElapsedTimer t;
        t.start();
        ScheduleWindow* w = ScheduleWindow::open(request, rs);
        if (!w || !QTest::qWaitForWindowExposed(w)) {
            std::fputs("schedule window not exposed\n", stderr);
            return 1;
        }
        w->repaint(); // everything painted, the chart included
        const double elapsed = bench::msSince(t);
        if (i == 0)
            first = elapsed;
        else
            runs.add(elapsed);
        if (i == 30 && argc > 1)
            w->grab().save(QString::fromLocal8Bit(argv[1]));
        w->close(); // deleted on close
        QCoreApplication::processEvents();
    }
    std::printf("open schedule window -> exposed and painted: first %.1f ms; then %zu runs: "
                "median %.1f ms, max %.1f ms\n",
                first, runs.count(), runs.median(), runs.max());
    return recalculation(rs);
}
