// SPDX-License-Identifier: Apache-2.0
#include "ui/AcceleratorTable.h"

#include "ui/Dialog.h"
#include "ui/MenuBar.h"

namespace ui {
namespace {

// Only Control, Shift and Alt are carried into the table's bits. Other flags such as Meta or
// Keypad are dropped, so Ctrl+Meta+S looks the same as Ctrl+S. Ctrl+Shift gives kControl | kShift.
unsigned modifiersOf(Qt::KeyboardModifiers modifiers) {
    unsigned result = kNoModifier;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        result |= kControl;
    }
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        result |= kShift;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        result |= kAlt;
    }
    return result;
}

}  // namespace

// Scans the entries in order, and the first one whose key and exact modifier set both match wins.
// With duplicate entries the earlier one's command is returned. An extra held modifier prevents a
// match: Ctrl+Shift+S does not find an entry for Ctrl+S.
std::optional<int> findAccelerator(const AcceleratorTable& table, int key, Qt::KeyboardModifiers modifiers) {
    const unsigned wanted = modifiersOf(modifiers);
    for (const Accelerator& entry : table.entries) {
        if (entry.key == key && entry.modifiers == wanted) {
            return entry.command;
        }
    }
    return std::nullopt;
}

// Accepting a ShortcutOverride makes the toolkit deliver the key as a KeyPress instead of firing a
// shortcut. Only the KeyPress sends the command, so it runs once. Returns true for any key in the
// table, even when a grayed item kept its command from running.
bool TranslateAccelerator(Dialog& dialog, const AcceleratorTable& table, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<int> command = findAccelerator(table, key->key(), key->modifiers());
    if (!command) {
        return false;
    }
    key->accept();
    if (event->type() == QEvent::KeyPress) {
        // As with menu accelerators, a grayed menu item's key runs nothing.
        const MenuBar* menu = dialog.GetMenu();
        // Only an item that is present in the menu and disabled blocks the command. Without a
        // menu, or without an item for that command, the command always runs.
        if (menu == nullptr || menu->action(*command) == nullptr || menu->IsMenuItemEnabled(*command)) {
            dialog.SendCommand(*command);
        }
    }
    return true;
}

}  // namespace ui
