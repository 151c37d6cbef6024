// SPDX-License-Identifier: Apache-2.0
// IconMenuItem.h - the record an icon menu keeps for each of its items.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class CIconMenu;

// Menu item flags, as the menus keep them.
inline constexpr std::uint32_t kMenuPopup = 0x10;
inline constexpr std::uint32_t kMenuOwnerDraw = 0x100;
inline constexpr std::uint32_t kMenuByPosition = 0x400;
inline constexpr std::uint32_t kMenuSeparator = 0x800;

struct IconMenuItem {
    // The text as the template gives it: '&' marks the mnemonic, a tab comes
    // before the accelerator; the labels of items with an accelerator are
    // lengthened with blanks so the accelerators line up.
    QString text;
    int picture = -1;  // 0 once a picture is set, -1 for none
    int bitmap = -1;   // the bitmap resource the picture comes from, -1 for none
    std::uint32_t flags = 0;
    int command = 0;                // the command id; 0 for separators and popups
    CIconMenu* dropDown = nullptr;  // a popup item's drop-down menu (owned by the menu)
    QImage pictureList;             // the picture, 16 x 15, transparent where the ground was
};
