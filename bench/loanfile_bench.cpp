// SPDX-License-Identifier: GPL-3.0-or-later
// Loan files: a file of a loan with 100 events opened to its schedule window exposed and
// painted, against the same loan handed to the window as typed in (target: 1.1 times at
// most), alternating the two; and a 1 MiB file refused (target: 5 ms at most), both a file
// one byte over the limit, refused unread, and one of 1 MiB whose fault is at its very end,
// read and parsed whole first. Offscreen unless QT_QPA_PLATFORM names a platform.

#include "guibench.h"
#include "loanfile/loanfile.h"
#include "schedule/schedulewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace tarnwick;

namespace {

// 100,000 at 8.75 % over 360 months with 100 events: a lump every year, extras for a while,
// new rates and payments, a stretch of interest only.
LoanFile hundredEvents() {
    LoanFile file;
    file.name = QStringLiteral("A hundred events");
    file.plan = LoanPlan{.loan = 100000, .rate = 8.75, .term = 360};
    QStringList eventTexts;
    for (int i = 1; i <= 30; ++i)
        eventTexts << QStringLiteral("%1:lump:%2").arg(i * 12).arg(500 + i);
    for (int i = 1; i <= 30; ++i)
        eventTexts << QStringLiteral("%1:extra:%2:%3").arg(i * 12 + 1).arg(10 + i).arg(i * 12 + 6);
    for (int i = 1; i <= 20; ++i)
        eventTexts << QStringLiteral("%1:rate:%2").arg(i * 18).arg(8 + 0.05 * i);
    for (int i = 1; i <= 19; ++i)
        eventTexts << QStringLiteral("%1:payment:%2").arg(i * 19 + 7).arg(800 + i);
    eventTexts << QStringLiteral("2:interest-only:6");
    for (const QString& eventText : eventTexts) {
        const QByteArray bytes = eventText.toUtf8();
        file.plan.events.push_back(
            *ParseEventText(std::string_view(bytes.data(), bytes.size())).event);
    }
    return file;
}

bool openedAndPainted(ScheduleWindow* w) {
    if (!w || !QTest::qWaitForWindowExposed(w))
        return false;
    w->repaint();
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The time of ReadLoanFile(path) until it refuses the file, in ms; negative if it reads it.
double refusal(const QString& path) {
    QElapsedTimer t;
    t.start();
    try {
        ReadLoanFile(path);
    } catch (const LoanFileError&) {
        return bench::msSince(t);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessGiven();
    QApplication app(argc, argv);
    const RegionalSettings rs = RegionalSettings::UnitedStates();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("events.tarnwick"));
    const LoanFile file = hundredEvents();
    if (file.plan.events.size() != 100 || !WriteLoanFile(path, file).isEmpty()) {
        std::fputs("cannot write the loan file\n", stderr);
        return 1;
    }
    // The first window of a process pays for Qt Charts' first use: once of each, untimed.
    for (ScheduleWindow* w :
         {ScheduleWindow::open(file.plan, rs), ScheduleWindow::openFile(path, rs)}) {
        if (!openedAndPainted(w))
            return 1;
        w->close();
        QCoreApplication::processEvents();
    }
    bench::RunTimes fromFile, typed, ratios;
    for (int round = 0; round < 21; ++round) {
        double ms[2];
        for (int kind = 0; kind < 2; ++kind) {
            QElapsedTimer t;
            t.start();
            ScheduleWindow* w = kind == 0 ? ScheduleWindow::openFile(path, rs)
                                          : ScheduleWindow::open(file.plan, rs);
            if (!openedAndPainted(w)) {
                std::fputs("schedule window not exposed\n", stderr);
                return 1;
            }
            ms[kind] = bench::msSince(t);
            w->close();
            QCoreApplication::processEvents();
        }
        fromFile.add(ms[0]);
        typed.add(ms[1]);
        ratios.add(ms[0] / ms[1]);
    }
    std::printf("loan with 100 events -> window exposed and painted: from its file median %.1f ms, "
                "typed in %.1f ms; ratio median %.3f, max %.3f (target 1.1)\n",
                fromFile.median(), typed.median(), ratios.median(), ratios.max());

    // One byte over 1 MiB: refused by its size. Exactly 1 MiB of a list whose end is missing:
    // read and parsed to its last byte before it is refused.
    const QString over = dir.filePath(QStringLiteral("over.tarnwick"));
    const QString full = dir.filePath(QStringLiteral("full.tarnwick"));
    QByteArray list = "[";
    while (list.size() < MaxLoanFileSize - 2)
        list += "1,";
    list.resize(MaxLoanFileSize - 1);
    list += "1";
    // And 1 MiB of notes whose closing brace is missing: one long text.
    const QString notes = dir.filePath(QStringLiteral("notes.tarnwick"));
    QByteArray text = R"({"format": "tarnwick-loan", "version": 1, "notes": ")";
    text += QByteArray(MaxLoanFileSize - text.size() - 1, 'x');
    text += '"';
    if (!writeBytes(over, QByteArray(MaxLoanFileSize + 1, ' ')) || !writeBytes(full, list) ||
        !writeBytes(notes, text))
        return 1;
    bench::RunTimes overTimes, fullTimes, notesTimes;
    for (int i = 0; i < 51; ++i) {
        overTimes.add(refusal(over));
        fullTimes.add(refusal(full));
        notesTimes.add(refusal(notes));
    }
    if (overTimes.median() < 0 || fullTimes.median() < 0 || notesTimes.median() < 0) {
        std::fputs("a file that should be refused was read\n", stderr);
        return 1;
    }
    std::printf("1 MiB file refused (target 5 ms): over the limit median %.3f ms, max %.3f ms; "
                "1 MiB of notes parsed to a fault at its end median %.2f ms, max %.2f ms; "
                "1 MiB of a list of numbers so parsed median %.2f ms, max %.2f ms\n",
                overTimes.median(), overTimes.max(), notesTimes.median(), notesTimes.max(),
                fullTimes.median(), fullTimes.max());
    return 0;
}
