// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfont.h"

#include <QStringList>

namespace tarnwick {

// Families are tried in order, then the style hint guides the fallback; a pixel size ignores the
// screen's dpi.
QFont programFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace tarnwick
