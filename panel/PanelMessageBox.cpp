// SPDX-License-Identifier: Apache-2.0
#include "PanelMessageBox.h"

#include "PanelMessages.h"
#include "ui/MessageBox.h"

#include <string>

int PanelMessageBox(std::string_view text, unsigned style, QWidget* owner) {
    // Both views are copied into strings, and the title is always kMsgTitle.
    return ui::MessageBox(std::string(text), std::string(kMsgTitle), style, owner);
}
