// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tarnwick's compiled-in pictures, read through Qt's resource system:
//   :/icons/print.svg          :/icons/printer-setup.svg   :/icons/disclaimer.svg
//   :/icons/update.svg         :/icons/help.svg            :/icons/exit.svg
//   :/icons/tarnwick.svg       (the application icon)
//   :/splash.svg               (the product picture of the splash window, 320 x 188)
//   :/about.svg                (the product picture of the about window, 300 x 162)
//   :/icons/ok.svg             (the OK buttons of the about and disclaimer windows)

namespace tarnwick {

// Makes sure the pictures are registered before the first one is loaded. Call it once in main(),
// before any window is built.
void initResources();

} // namespace tarnwick
