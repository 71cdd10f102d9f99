// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the GUI benchmarks share: the platform they run on, and the figures of a series of
// timed runs in milliseconds.

#include <QByteArray>
#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// Offscreen, unless QT_QPA_PLATFORM names another platform (xcb under Xvfb). Call it before
// the application object is made.
inline void offscreenUnlessGiven() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline double msSince(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

// The times of a series of runs, kept in order for the figures. Only meaningful once a run
// has been added.
class RunTimes {
public:
    void add(double ms) { ms_.insert(std::upper_bound(ms_.begin(), ms_.end(), ms), ms); }
    std::size_t count() const { return ms_.size(); }
    double median() const { return ms_[ms_.size() / 2]; }
    double p95() const { return ms_[ms_.size() * 95 / 100]; }
    double max() const { return ms_.back(); }

private:
    std::vector<double> ms_;
};

} // namespace bench
