// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helptopics.h"

#include <array>
#include <utility>

namespace tarnwick::help {

namespace {

// Context number -> page. Keep it in step with the pages listed in help/tarnwk.qhp.
constexpr std::array<std::pair<int, const char*>, 3> kContexts{{
    {ContentsContext, "index.html"},
    {PreviewContext, "preview.html"},
    {CompareContext, "compare.html"},
}};

} // namespace

QUrl topicUrl(const QString& page) {
    QUrl url;
    url.setScheme(QStringLiteral("qthelp"));
    url.setHost(QString::fromLatin1(Namespace));
    url.setPath(QLatin1Char('/') + QString::fromLatin1(VirtualFolder) + QLatin1Char('/') + page);
    return url;
}

QUrl contentsTopic() {
    return topicUrl(QStringLiteral("index.html"));
}

QUrl helpOnHelpTopic() {
    return topicUrl(QStringLiteral("usinghelp.html"));
}

QUrl topicForContext(int context) {
    for (const auto& [number, page] : kContexts) {
        if (number == context)
            return topicUrl(QString::fromLatin1(page));
    }
    return contentsTopic();
}

} // namespace tarnwick::help
