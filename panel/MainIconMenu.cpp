// SPDX-License-Identifier: Apache-2.0
#include "MainIconMenu.h"

#include "CIconMenu.h"
#include "MainWindowResource.h"

#include <optional>
#include <utility>

void LoadMainIconMenu(CIconMenu& menu) {
    menu.LoadMenu(IDR_MAINMENU);
    constexpr std::pair<int, int> kPictures[] = {
        {ID_FILE_OPEN, 160},   {ID_FILE_SAVE, 161}, {ID_FACTORY, 163},    {ID_SELECT_PRINTER, 193},
        {ID_SEND, 194},        {ID_READ, 213},      {ID_SHOW_PARAM, 192}, {ID_SHOW_PARAM2, 217},
        {ID_SHOW_ADJUST, 167}, {ID_SHOW_IP, 166},   {ID_SHOW_DIPSW, 211}, {ID_TEST_PRINT, 195},
    };
    for (const auto& [command, bitmap] : kPictures) {
        menu.SetItemIcon(std::nullopt, command, bitmap);
    }
}
