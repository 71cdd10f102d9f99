// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loan library's texts in the user's language. The library keeps its texts in English and
// knows no Qt; the windows show them through these, looked up by the English text itself, so
// an untranslated text shows as it is. calctexts.cpp lists every such text for lupdate.

#include <QCoreApplication>

#include <string>
#include <string_view>

namespace tarnwick {

// calc/messagetexts.h: the message boxes' texts.
inline QString translatedMessage(std::string_view english) {
    return QCoreApplication::translate("tarnwick::Messages", std::string(english).c_str());
}

// calc/modes.h and calc/spread.h: the modes' captions, corners, grid hints and chart titles,
// the entry rows' and step groups' captions and the steps' items.
inline QString translatedModeText(std::string_view english) {
    return QCoreApplication::translate("tarnwick::Modes", std::string(english).c_str());
}

} // namespace tarnwick
