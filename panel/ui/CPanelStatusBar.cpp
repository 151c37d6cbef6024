/*
 * Splits the status bar in two at FirstPartEnd of its width.
 */
#include "CPanelStatusBar.h"

void CPanelStatusBar::Divide() {
    SetParts({FirstPartEnd(width()), -1});
}
