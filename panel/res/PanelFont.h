// SPDX-License-Identifier: Apache-2.0
// PanelFont.h - the font of every remote panel dialog, and so the program's
// default font.
#pragma once

#include "ui/DialogTemplate.h"

inline constexpr ui::FontSpec kPanelFont{"ＭＳ Ｐゴシック", 9};
