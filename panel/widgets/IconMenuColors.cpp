// SPDX-License-Identifier: Apache-2.0
#include "IconMenuColors.h"

#include <QPalette>

namespace iconmenu {

// Copies the colours at call time; MakePicture calls this again for each picture it makes.
IconMenuColors IconMenuColors::FromPalette(const QPalette& palette) {
    IconMenuColors colors;
    colors.menu = palette.color(QPalette::Active, QPalette::Window);
    colors.menuText = palette.color(QPalette::Active, QPalette::WindowText);
    colors.highlight = palette.color(QPalette::Active, QPalette::Highlight);
    colors.highlightText = palette.color(QPalette::Active, QPalette::HighlightedText);
    // Only gray text comes from the disabled group; every other colour comes from the active
    // group.
    colors.grayText = palette.color(QPalette::Disabled, QPalette::WindowText);
    colors.face = palette.color(QPalette::Active, QPalette::Button);
    colors.shadow = palette.color(QPalette::Active, QPalette::Dark);
    colors.buttonHighlight = palette.color(QPalette::Active, QPalette::Light);
    colors.buttonText = palette.color(QPalette::Active, QPalette::ButtonText);
    colors.light3d = palette.color(QPalette::Active, QPalette::Midlight);
    return colors;
}

}  // namespace iconmenu
