// SPDX-License-Identifier: Apache-2.0
// MenuShots.h - pictures of the main window's drop-down menus as the icon
// menu paints them.
#pragma once

#include <QDir>

#include <functional>
#include <string>

// Renders into folder: "142-file-menu.png" (the file menu open with the send
// item selected and the printer choice grayed, as with a single printer),
// "142-file-menu-grayed-selected.png" (the grayed item under the mouse),
// "142-file-menu-ticked.png" (send, which has a picture, and exit, which has
// none, ticked on purpose; menu 142 ticks nothing), and "142-menu-menu.png"
// (the second menu). Prints each path; failures go to report.
void ShootMenus(const QDir& folder, const std::function<void(const std::string&)>& report);
