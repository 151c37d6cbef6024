// SPDX-License-Identifier: Apache-2.0
#include "MainIconMenu.h"

#include "CIconMenu.h"
#include "MainWindowResource.h"
#include "PanelForms.h"

#include <optional>
#include <utility>

// Loads menu IDR_MAINMENU and then gives each command its picture number.
void LoadMainIconMenu(CIconMenu& menu) {
    menu.LoadMenu(IDR_MAINMENU);
    constexpr std::pair<int, int> kPictures[] = {
        {ID_FILE_OPEN, 160},      {ID_FILE_SAVE, 161}, {ID_FACTORY, 163},
        {ID_SELECT_PRINTER, 193}, {ID_SEND, 194},      {ID_READ, 213},
    };
    // Each pair is a command and the picture number given to it.
    for (const auto& [command, bitmap] : kPictures) {
        menu.SetItemIcon(std::nullopt, command, bitmap);
    }
    // Every settings page adds its show command with the picture set for that page; test print
    // comes last.
    for (const SettingsPage& page : kSettingsPages) {
        menu.SetItemIcon(std::nullopt, page.showCommand, page.menuPicture);
    }
    menu.SetItemIcon(std::nullopt, ID_TEST_PRINT, 195);
}
