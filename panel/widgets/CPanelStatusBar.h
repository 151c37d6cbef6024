// SPDX-License-Identifier: Apache-2.0
// CPanelStatusBar.h - the main window's status bar: two parts, the printer's
// name and its connection.
#pragma once

#include "ui/StatusBarCtrl.h"

class CPanelStatusBar : public ui::StatusBarCtrl {
public:
    // Divides the bar once: the first part ends at three fifths of its width
    // (width / 5, remainder dropped, times 3), the second runs to the end.
    void Divide();
    // Where the first part ends for a bar of that width.
    static int FirstPartEnd(int width) { return width / 5 * 3; }
};
