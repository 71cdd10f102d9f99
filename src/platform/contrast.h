// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text colours that stay readable in a light and a dark theme: WCAG's relative luminance and
// contrast ratio, and a colour nudged towards black or white until it reads on its
// background. The palette gives the colours; these only keep them apart.

#include <QPalette>

class QColor;
class QWidget;

namespace tarnwick {

// WCAG 2 relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// (L1 + 0.05) / (L2 + 0.05), the lighter over the darker: 1 to 21. Black on yellow is 19.6,
// pure red on yellow 3.7, #C00000 on yellow 6.1.
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on background.
QColor TextColourOn(const QColor& background);

// text itself when it reads on background at minimum : 1 or better, else text mixed towards
// black or white (whichever the background leaves more room for) just far enough to do so.
QColor ReadableOn(const QColor& text, const QColor& background, double minimum = 4.5);

// A dark theme: a window background that white text reads better on than black.
bool IsDarkPalette(const QPalette& palette);

// Keeps label's text in the colour of the palette's role, made readable on the label's
// window colour, now and whenever the palette or the desktop's theme changes.
void KeepTextReadable(QWidget* label, QPalette::ColorRole role);

} // namespace tarnwick
