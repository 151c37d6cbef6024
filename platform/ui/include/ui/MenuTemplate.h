// SPDX-License-Identifier: Apache-2.0
#pragma once
// Menu templates kept as data, like dialog templates: a menu bar of popups,
// each holding items with a command id and a text, separators and further
// popups. A text marks its mnemonic letter with '&' ("&&" is a literal '&')
// and may carry the key's name after a tab ("設定ファイルの読み込み(&O)...\tCtrl+O"),
// which menus show right-aligned.
//
//   const ui::MenuTemplate kMenu{
//       .id = 142,
//       .popups = {ui::popup("ファイル(&F)", {ui::item(32781, "開く(&O)\tCtrl+O"),
//                                           ui::separator(),
//                                           ui::item(32783, "終了(&X)\tAlt+F4")})}};
//
// The menu bar (MenuBar.h) and menus that paint their own items read the
// same template. All texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class MenuItemKind {
    Command,    // sends its id as a command
    Separator,  // a line between groups
    Popup,      // opens the items it holds
};

struct MenuItemTemplate {
    MenuItemKind kind = MenuItemKind::Command;
    int id = 0;
    std::string_view text = {};
    std::vector<MenuItemTemplate> items = {};  // Popup only
};

struct MenuTemplate {
    static constexpr std::string_view kResourceKind = "menu";
    int id = 0;
    std::vector<MenuItemTemplate> popups = {};  // the menu bar, left to right
};

inline MenuItemTemplate item(int id, std::string_view text) {
    return {MenuItemKind::Command, id, text, {}};
}
inline MenuItemTemplate separator() {
    return {MenuItemKind::Separator, 0, {}, {}};
}
inline MenuItemTemplate popup(std::string_view text, std::vector<MenuItemTemplate> items) {
    return {MenuItemKind::Popup, 0, text, std::move(items)};
}

// The parts of a menu text: the label before the first tab and the key's
// name after it (empty without a tab).
struct MenuText {
    std::string_view label;
    std::string_view keyName;
};
MenuText splitMenuText(std::string_view text);

// The mnemonic letter of a label (the character after a single '&'; "&&" is
// a literal '&'), as UTF-8; empty when the label has none.
std::string_view menuMnemonic(std::string_view label);

// The label without its '&' marks ("&&" becomes '&').
std::string menuLabelWithoutMarks(std::string_view label);

// The item with that command id anywhere in the template, or nullptr.
const MenuItemTemplate* findMenuItem(const MenuTemplate& menu, int id);

}  // namespace ui
