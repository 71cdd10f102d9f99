// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface of the floor's schedule window plugin: one window of a chart and a table over
// the schedule rows, made the plainest way Qt Charts allows.

#include <QtPlugin>

class QWidget;

class FloorWindowFactory {
public:
    virtual ~FloorWindowFactory() = default;
    virtual QWidget* open(int months) = 0;
};

#define FloorWindowFactory_iid "io.github.tarnwick.FloorWindowFactory"
Q_DECLARE_INTERFACE(FloorWindowFactory, FloorWindowFactory_iid)
