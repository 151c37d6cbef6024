// SPDX-License-Identifier: Apache-2.0
#include "ui/MenuTemplate.h"

namespace ui {
namespace {

// Length of the UTF-8 character that starts with lead.
std::size_t utf8Length(unsigned char lead) {
    // 0xF0 and above starts four bytes, 0xE0–0xEF three, 0xC0–0xDF two. Anything else,
    // continuation bytes included, counts as one.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// Searches depth first and returns the first command with the id, in template order. A popup's own
// id is never matched.
const MenuItemTemplate* findIn(const std::vector<MenuItemTemplate>& items, int id) {
    for (const MenuItemTemplate& entry : items) {
        if (entry.kind == MenuItemKind::Command && entry.id == id) {
            return &entry;
        }
        if (entry.kind == MenuItemKind::Popup) {
            if (const MenuItemTemplate* found = findIn(entry.items, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Splits at the first tab: "&Open\tCtrl+O" gives "&Open" and "Ctrl+O". Text without a tab gives an
// empty second part.
MenuText splitMenuText(std::string_view text) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, tab), text.substr(tab + 1)};
}

// Skips "&&" and returns the whole UTF-8 character after the first single '&': "保存(&S)" gives "S".
// A trailing '&' or a label without marks gives an empty view. substr clamps a truncated character
// to the bytes that remain.
std::string_view menuMnemonic(std::string_view label) {
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') {
            continue;
        }
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        const std::size_t length = utf8Length(static_cast<unsigned char>(label[i + 1]));
        return label.substr(i + 1, length);
    }
    return {};
}

// "A&&B" gives "A&B", "&File" gives "File", and a lone trailing '&' is dropped.
std::string menuLabelWithoutMarks(std::string_view label) {
    std::string plain;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            ++i;  // the marked character follows; "&&" keeps one '&'
            if (i == label.size()) {
                break;
            }
        }
        plain += label[i];
    }
    return plain;
}

const MenuItemTemplate* findMenuItem(const MenuTemplate& menu, int id) {
    return findIn(menu.popups, id);
}

}  // namespace ui
