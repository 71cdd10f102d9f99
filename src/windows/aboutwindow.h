// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window: the product picture, a word about the maker, a link to the maker's web site
// and an OK button, on a fixed 332 x 306 dialog. Enter and Escape close it too.
//
//     tarnwick::openCentredModal<tarnwick::AboutWindow>(mainWindow, webLinks);
//
// Object names for tests and assistive tools: "productPicture", "makerLabel", "visitLabel",
// "homePageLink" (a LinkLabel) and "okButton" (a FlatButton).

#include "platform/weblinks.h"
#include "windows/informationwindow.h"

namespace tarnwick {

class AboutWindow : public InformationWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 332;
    static constexpr int ClientHeight = 306;

    explicit AboutWindow(WebLinks links, QWidget* parent = nullptr);

private:
    WebLinks links_;
};

} // namespace tarnwick
