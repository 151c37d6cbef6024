// SPDX-License-Identifier: Apache-2.0
// PanelMessageBox.h - a message box titled "リモートパネル", as every box of
// the remote panel is.
#pragma once

#include <string_view>

class QWidget;

// Returns the result of the button chosen (ui::IDOK, ui::IDYES, ...).
int PanelMessageBox(std::string_view text, unsigned style, QWidget* owner);
