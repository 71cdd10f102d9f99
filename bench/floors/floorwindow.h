// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface of the floor's schedule window plugin: one window of a chart and a table over
// the schedule rows, made the plainest way Qt Charts allows. Bare, it is that alone; with the
// window's widgets it also has what Tarnwick's schedule window shows around them - the
// captioned values, the four fields, the "Fees..." toggle with its hidden group of costs, the
// "By year" box, an empty table of the events with its two buttons and the lump sum's choice,
// and seven buttons - a date column and the third line, drawn antialiased, at the window's
// size, and it comes to the front with the focus in its table, so that it does the same work
// in the plainest way.

#include <QtPlugin>

class QWidget;

class FloorWindowFactory {
public:
    virtual ~FloorWindowFactory() = default;
    enum Widgets { Bare, WindowsWidgets };
    virtual QWidget* open(int months, Widgets widgets) = 0;
};

#define FloorWindowFactory_iid "io.github.tarnwick.FloorWindowFactory/2"
Q_DECLARE_INTERFACE(FloorWindowFactory, FloorWindowFactory_iid)
