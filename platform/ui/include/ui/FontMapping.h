// SPDX-License-Identifier: Apache-2.0
#pragma once
// Dialog fonts: the faces the templates name mapped to fonts installed here,
// and the base units a font gives for dialog-unit conversion.

#include "ui/DialogTemplate.h"
#include "ui/DialogUnits.h"

#include <QFont>

#include <string_view>

namespace ui {

// The installed family for a face named in a template: "ＭＳ Ｐゴシック" gives
// "IPAPGothic", "ＭＳ ゴシック" gives "IPAGothic"; other faces are returned
// unchanged.
std::string_view mapFontFace(std::string_view face);

// The font for a template's face and point size. The size is set in pixels as
// the dialog manager sizes it on a 96-dpi screen (9 pt = 12 pixels), so that
// layouts do not depend on the screen's resolution.
QFont dialogFont(const FontSpec& templateFont);

// Base units of a font (see DialogUnits.h).
DialogBaseUnits baseUnitsOf(const QFont& font);

}  // namespace ui
