// SPDX-License-Identifier: Apache-2.0
#pragma once
// The text of a control of any kind, as window text is read and written.

#include <string>

class QWidget;

namespace ui {

// Static, edit, button, group box: its text; combo box: the selected item's
// text; IP address control: the dotted form of its fields. Empty for others.
std::string controlText(const QWidget* control);
// Sets the text; a combo box selects the item with exactly that text, or none.
void setControlText(QWidget* control, const std::string& text);

}  // namespace ui
