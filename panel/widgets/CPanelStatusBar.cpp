// SPDX-License-Identifier: Apache-2.0
#include "CPanelStatusBar.h"

void CPanelStatusBar::Divide() {
    // For width 503: 503 / 5 = 100, times 3 is 300.
    SetParts({FirstPartEnd(width()), -1});
}
