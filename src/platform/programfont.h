// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's font: MS Sans Serif at an 11-pixel height (8 points at 96 dpi), or the nearest
// sans serif face the system has - Liberation Sans on Debian, which keeps Arial's metrics. Every
// window of the program takes it unless the window names a face of its own.

#include <QFont>

namespace tarnwick {

QFont programFont();

} // namespace tarnwick
