// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a numeric entry field counts as left. Both kinds of field recalculate the spread on
// exit, so this decides how often the grid is rebuilt; keep the rule in one place.

#include <Qt>

namespace tarnwick {

enum class FieldLeave {
    // The focus really moved on (Tab, Backtab, a click elsewhere, a shortcut, setFocus() on
    // another widget): take the text, show the display form, emit exited().
    Exit,
    // The window lost activation (a message box opened, another program came up front): take
    // the text and show the display form, but emit nothing; the focus comes back later.
    Deactivate,
    // A pop-up menu or the menu bar took the focus for a moment (the field's own context menu
    // among them): the edit goes on, nothing is taken or re-rendered.
    Suspend,
};

inline FieldLeave ClassifyFocusOut(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
        return FieldLeave::Deactivate;
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return FieldLeave::Suspend;
    default:
        return FieldLeave::Exit;
    }
}

} // namespace tarnwick
