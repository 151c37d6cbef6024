// SPDX-License-Identifier: Apache-2.0
// CPanelToolBar.h - the main window's toolbar: seven command buttons with
// pictures from bitmap 150, in groups between separators, and tool tips from
// the string resources of the buttons' ids.
#pragma once

#include "ui/ToolBarCtrl.h"

#include <string_view>

class CPanelToolBar : public ui::ToolBarCtrl {
public:
    // Longest tool tip in bytes; a longer string is cut to it.
    static constexpr std::size_t kMaxTipBytes = 79;

    // Gives the toolbar its pictures, inserts the thirteen entries (buttons
    // 2000 to 2006 with separators before each group) and sizes it.
    void Fill();

    // The first bytes of text, at most kMaxTipBytes, ending on a whole
    // character.
    static std::string_view CutTip(std::string_view text);

protected:
    // Ids 2000 to 2007: the string resource of the id (empty without one).
    void OnNeedText(ui::ToolTipText& request) override;
};
