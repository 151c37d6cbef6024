// SPDX-License-Identifier: Apache-2.0
// MenuTextRules.h - the text rules of icon menus: accelerator texts lined up
// by lengthening the labels with blanks, and the item a typed letter chooses.
// Pure: widths come from the caller.
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace iconmenu {

// Lines up the accelerators of one drop-down menu's items. m is the widest
// of every item's label (its text before the first tab, or the whole text)
// with one blank after it; each text that holds a tab gets blanks after its
// label until the label is at least m wide, the tab and what follows staying
// as they were. width gives a text's width in the menu font.
void AlignAccelerators(std::vector<QString>& texts, const std::function<int(const QString&)>& width);

// The menu's answer to a typed character: the position of the first item
// whose text holds '&' and the character (compared in lower case) in the low
// word with the execute code 2 in the high word, or 0 (ignore the key) when
// no item marks it or the menu is not a drop-down menu (flags without 0x10).
inline constexpr std::uint32_t kMenuFlagPopup = 0x10;
inline constexpr std::uint32_t kMenuCharExecute = 2;
std::uint32_t FindMnemonicAnswer(QChar character, std::uint32_t flags, const std::vector<QString>& texts);

}  // namespace iconmenu
