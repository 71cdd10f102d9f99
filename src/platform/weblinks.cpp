// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/weblinks.h"

#include <QDesktopServices>

#include <utility>

namespace tarnwick {

namespace {

// Turns a Link into an address made from the settings and passes it to a replaceable opener.
// open() goes through address(), where a setting that fails isWebAddress() or isMailbox() becomes
// an empty QUrl, and then the opener is not called. The constructor and setOpener() put the
// desktop's opener in place of an empty one, so open() can call opener_ without a test.
QUrl pageOrNothing(const QUrl& url) {
    return isWebAddress(url) ? url : QUrl();
}

QUrl mailOrNothing(const QString& mailbox) {
    if (!isMailbox(mailbox))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(mailbox);
    return url;
}

} // namespace

WebLinks::WebLinks(InternetSettings settings, Opener opener) : settings_(std::move(settings)) {
    setOpener(std::move(opener));
}

void WebLinks::setOpener(Opener opener) {
    if (!opener)
        opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    opener_ = std::move(opener);
}

QUrl WebLinks::address(Link link) const {
    // The page paths hang off the home page; without a usable home page there are none.
    const bool haveHome = isWebAddress(settings_.homePage);
    switch (link) {
    case Link::HomePage:
        return pageOrNothing(settings_.homePage);
    case Link::ApplicationPage:
        return haveHome ? pageOrNothing(settings_.applicationPage()) : QUrl();
    case Link::FreewarePage:
        return haveHome ? pageOrNothing(settings_.freewarePage()) : QUrl();
    case Link::SuggestionPage:
        return haveHome ? pageOrNothing(settings_.suggestionPage()) : QUrl();
    case Link::SupportMail:
        return mailOrNothing(settings_.supportMail);
    case Link::SuggestionMail:
        return mailOrNothing(settings_.suggestionMail);
    }
    return {};
}

void WebLinks::open(Link link) const {
    const QUrl url = address(link);
    if (!url.isEmpty())
        opener_(url);
}

QString WebLinks::homePageCaption() const {
    if (!isWebAddress(settings_.homePage))
        return {};
    QString caption = settings_.homePage.toDisplayString(QUrl::RemoveScheme | QUrl::RemoveUserInfo);
    if (caption.startsWith(QLatin1String("//")))
        caption.remove(0, 2);
    // Only a sole slash is dropped: "host/" becomes "host", while "host/a/" has two and stays
    // whole.
    if (caption.endsWith(QLatin1Char('/')) && caption.count(QLatin1Char('/')) == 1)
        caption.chop(1);
    return caption;
}

} // namespace tarnwick
