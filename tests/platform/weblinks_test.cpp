// SPDX-License-Identifier: GPL-3.0-or-later
// The six addresses the Internet and Help menus open, as handed to the desktop.

#include "platform/weblinks.h"

#include <gtest/gtest.h>

#include <QList>

using tarnwick::InternetSettings;
using tarnwick::WebLinks;
using Link = WebLinks::Link;

namespace {

struct Case {
    const char* name;
    Link link;
    const char* expected;
};

// The built-in settings: the maker's site under .example and its two mailboxes.
const Case kDefaults[] = {
    {"HomePage", Link::HomePage, "https://www.pellandor.example/"},
    {"ApplicationPage", Link::ApplicationPage, "https://www.pellandor.example/Tarnwk/Tarnwk.htm"},
    {"FreewarePage", Link::FreewarePage, "https://www.pellandor.example/freeware.htm"},
    {"SuggestionPage", Link::SuggestionPage, "https://www.pellandor.example/suggest.htm"},
    {"SupportMail", Link::SupportMail, "mailto:support@pellandor.example"},
    {"SuggestionMail", Link::SuggestionMail, "mailto:suggestions@pellandor.example"},
};

class DefaultAddress : public testing::TestWithParam<Case> {};

TEST_P(DefaultAddress, IsHandedToTheOpenerOnce) {
    QList<QUrl> opened;
    const WebLinks links(InternetSettings::defaults(), [&](const QUrl& url) { opened << url; });
    links.open(GetParam().link);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().toString().toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WebLinks, DefaultAddress, testing::ValuesIn(kDefaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebLinks, PagesFollowAConfiguredSiteBelowItsRoot) {
    InternetSettings settings = InternetSettings::defaults();
    settings.homePage = QUrl("http://maker.example/loans/");
    const WebLinks links(settings);
    EXPECT_EQ(links.address(Link::ApplicationPage),
              QUrl("http://maker.example/loans/Tarnwk/Tarnwk.htm"));
    EXPECT_EQ(links.address(Link::SuggestionPage), QUrl("http://maker.example/loans/suggest.htm"));
    EXPECT_EQ(links.homePageCaption().toStdString(), "maker.example/loans/");
}

TEST(WebLinks, EmptyAddressesOpenNothing) {
    InternetSettings empty; // every address empty
    QList<QUrl> opened;
    const WebLinks links(empty, [&](const QUrl& url) { opened << url; });
    for (const Case& c : kDefaults) {
        links.open(c.link);
        EXPECT_TRUE(links.address(c.link).isEmpty()) << c.name;
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(links.homePageCaption().isEmpty());
}

// Settings made in code rather than read from the file are held to the same rules: no file:
// pages, no mailbox that smuggles in more recipients or headers.
TEST(WebLinks, UnusableAddressesOpenNothing) {
    InternetSettings settings;
    settings.homePage = QUrl("file:///etc/passwd");
    settings.supportMail = "support@pellandor.example?cc=all@example.org";
    settings.suggestionMail = "a@b.example, c@d.example";
    QList<QUrl> opened;
    const WebLinks links(settings, [&](const QUrl& url) { opened << url; });
    for (const Case& c : kDefaults)
        links.open(c.link);
    EXPECT_TRUE(opened.isEmpty());
}

TEST(WebLinks, CaptionIsTheHostWithoutSchemeOrLoneSlash) {
    EXPECT_EQ(WebLinks().homePageCaption().toStdString(), "www.pellandor.example");
    EXPECT_EQ(WebLinks().supportMailbox().toStdString(), "support@pellandor.example");
}

} // namespace
