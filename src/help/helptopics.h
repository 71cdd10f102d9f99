// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Tarnwick's help topics live inside the help collection, and which topic a help context
// number stands for. The windows ask for help by number (the print preview's is 35); the
// collection knows only pages.

#include <QString>
#include <QUrl>

namespace tarnwick::help {

// The documentation's namespace and virtual folder, as tarnwk.qhp declares them.
inline constexpr auto Namespace = "pellandor.tarnwick.1608";
inline constexpr auto VirtualFolder = "tarnwick";
// The collection's file name; its documentation file tarnwk.qch lies beside it.
inline constexpr auto CollectionFileName = "tarnwk.qhc";

// Help context numbers of the windows.
inline constexpr int ContentsContext = 1;
inline constexpr int PreviewContext = 35;
inline constexpr int CompareContext = 36; // the Compare Loans window

// "grid.html" -> qthelp://pellandor.tarnwick.1608/tarnwick/grid.html
QUrl topicUrl(const QString& page);

QUrl contentsTopic();   // index.html: the contents topic
QUrl helpOnHelpTopic(); // usinghelp.html: how to use the help window

// The topic of a help context number; the contents topic for a number without a topic of its
// own, so that F1 always shows something useful. 35 -> preview.html.
QUrl topicForContext(int context);

} // namespace tarnwick::help
