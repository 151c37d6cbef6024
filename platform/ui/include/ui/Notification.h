// SPDX-License-Identifier: Apache-2.0
#pragma once
// What a control tells its dialog (Dialog::OnNotify).

namespace ui {

enum class Notification {
    Clicked,           // push button, check box, radio button (also by arrow keys in a radio group)
    DoubleClicked,     // list view row
    TextChanged,       // edit or IP address control: text changed, by the user or the program
    SelectionChanged,  // combo box (by the user), list view, tab control
    Scrolled,          // up-down: position stepped by an arrow (sent even at the end of the range)
};

}  // namespace ui
