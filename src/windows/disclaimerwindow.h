// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disclaimer window: three short texts on a white panel - the middle one, the warranty, in
// bold red - and an OK button, on a fixed 224 x 176 dialog. Enter and Escape close it too.
//
//     tarnwick::openCentredModal<tarnwick::DisclaimerWindow>(mainWindow);
//
// Object names: "noteLabel", "warrantyLabel", "adviceLabel" and "okButton" (a FlatButton).

#include "windows/informationwindow.h"

namespace tarnwick {

class DisclaimerWindow : public InformationWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 224;
    static constexpr int ClientHeight = 176;

    explicit DisclaimerWindow(QWidget* parent = nullptr);
};

} // namespace tarnwick
