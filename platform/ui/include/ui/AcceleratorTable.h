// SPDX-License-Identifier: Apache-2.0
#pragma once
// Accelerator tables kept as data: keys that run commands, translated before
// any other handling of a key (a dialog's PreTranslateMessage calls
// TranslateAccelerator), so Ctrl+C runs its command even while an edit field
// has the focus.
//
//   const ui::AcceleratorTable kKeys{.id = 142, .entries = {
//       {Qt::Key_O, ui::kControl, 32781},
//       {Qt::Key_F1, ui::kNoModifier, 32806}}};

#include <QKeyEvent>

#include <optional>
#include <string_view>
#include <vector>

namespace ui {

class Dialog;

enum AcceleratorModifier : unsigned {
    kNoModifier = 0,
    kControl = 1u << 0,
    kShift = 1u << 1,
    kAlt = 1u << 2,
};

struct Accelerator {
    int key = 0;  // Qt::Key
    unsigned modifiers = kNoModifier;
    int command = 0;
};

struct AcceleratorTable {
    static constexpr std::string_view kResourceKind = "accelerator table";
    int id = 0;
    std::vector<Accelerator> entries = {};
};

// The command of the first entry for key with exactly these modifiers (the
// keypad modifier does not count), or nothing.
std::optional<int> findAccelerator(const AcceleratorTable& table, int key, Qt::KeyboardModifiers modifiers);

// For a key event of dialog's window: when the key is in the table, runs its
// command on the dialog (unless the dialog's menu has that command grayed)
// and returns true, so the key goes no further. A shortcut override of such a
// key is taken too, so no toolkit shortcut claims it. Other events: false.
bool TranslateAccelerator(Dialog& dialog, const AcceleratorTable& table, QEvent* event);

}  // namespace ui
