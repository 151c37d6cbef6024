// SPDX-License-Identifier: Apache-2.0
// DensampleTemplates.h - densample's dialog templates.
#pragma once

#include "ui/DialogTemplate.h"

// The font of every densample dialog, and so the program's default font.
inline constexpr ui::FontSpec kDensampleFont{"ＭＳ Ｐゴシック", 9};

// The main window, template 102.
const ui::DialogTemplate& DensampleTemplate();
// The about box, template 100.
const ui::DialogTemplate& DensampleAboutTemplate();

// Makes both templates findable by their ids.
void RegisterDensampleTemplates();
