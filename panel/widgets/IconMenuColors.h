// SPDX-License-Identifier: Apache-2.0
// IconMenuColors.h - the colours an icon menu draws with, taken from the
// desktop's palette where the system colours of menus and 3-D elements were.
#pragma once

#include <QColor>

class QPalette;

namespace iconmenu {

struct IconMenuColors {
    QColor menu;             // menu background: the palette's window colour
    QColor menuText;         // window text
    QColor highlight;        // highlight
    QColor highlightText;    // highlighted text
    QColor grayText;         // window text of the disabled group
    QColor face;             // button face: the palette's button colour
    QColor shadow;           // button shadow: dark
    QColor buttonHighlight;  // button highlight: light
    QColor buttonText;       // button text
    QColor light3d;          // 3-D light: midlight

    static IconMenuColors FromPalette(const QPalette& palette);
};

}  // namespace iconmenu
