// SPDX-License-Identifier: Apache-2.0
#pragma once
// The help window: an HTML help file shown in a window of the program (a text
// browser: it works offline, on every desktop and under tests). It belongs
// to the modal window open when it is shown (the main window, which runs
// modally), so that it takes input while that window runs, and it closes with
// that window. Showing another topic reuses the open help window.

#include <string>

class QWidget;

namespace ui {

// Shows the file in the help window and brings that window to the front.
// Returns false, and shows nothing, when the file cannot be read.
bool HtmlHelp(const std::string& path);

// The help window while it is open, else null.
QWidget* helpWindow();

}  // namespace ui
