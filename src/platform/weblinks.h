// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WebLinks: the maker's six addresses that the Internet and Help menus open - four web pages and
// two mailboxes - built from the InternetSettings and handed to the desktop to open.
//
//     tarnwick::WebLinks links(tarnwick::InternetSettings::read(iniPath));
//     links.open(tarnwick::WebLinks::Link::SupportMail);   // mailto:support@pellandor.example
//
// The desktop opens them in its own time; whether it could is not reported, and an empty or
// unusable address opens nothing. Tests replace the opener to see what would be opened.

#include "settings/internetsettings.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace tarnwick {

class WebLinks {
public:
    enum class Link {
        HomePage,        // the maker's site, its root
        ApplicationPage, // the product page
        FreewarePage,
        SuggestionPage,
        SupportMail,
        SuggestionMail,
    };

    // Gets an address to open; its result is ignored.
    using Opener = std::function<void(const QUrl&)>;

    // The opener defaults to QDesktopServices::openUrl.
    explicit WebLinks(InternetSettings settings = InternetSettings::defaults(), Opener opener = {});

    void setOpener(Opener opener);

    // The address that open(link) hands over: an http or https page, or "mailto:" followed by the
    // mailbox. Empty when the setting is empty or unusable.
    QUrl address(Link link) const;
    // Hands address(link) to the opener; does nothing for an empty address.
    void open(Link link) const;

    // What the about window's link label shows: the home page without its scheme and without a
    // lone trailing slash ("www.pellandor.example").
    QString homePageCaption() const;
    // The support mailbox as the Help menu shows it ("support@pellandor.example").
    QString supportMailbox() const { return settings_.supportMail; }

    const InternetSettings& settings() const { return settings_; }

private:
    InternetSettings settings_;
    Opener opener_;
};

} // namespace tarnwick
