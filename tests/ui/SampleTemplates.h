// SPDX-License-Identifier: Apache-2.0
#pragma once
// Dialog templates the framework tests build dialogs from.

#include "ui/DialogTemplate.h"

namespace sample {

// Address entry: labels, an IP address control, a port edit, a disabled
// edit, a hidden button, OK (default) and Cancel.
inline constexpr int kAddressDialog = 9001;
inline constexpr int kAddress = 1295;
inline constexpr int kPort = 1266;
inline constexpr int kDisabledEdit = 1268;
inline constexpr int kHiddenButton = 1269;
const ui::DialogTemplate& addressDialog();

// One radio group 11-16 whose push buttons sit between its radio buttons and
// whose last two buttons are hidden; the group box after them ends the group.
inline constexpr int kChoiceDialog = 9002;
const ui::DialogTemplate& choiceDialog();

// Two radio groups side by side (21-23 and 31-32), then an edit with an
// up-down control, a drop-down list and a sorted list view.
inline constexpr int kTwoGroupsDialog = 9003;
inline constexpr int kCount = 41;
inline constexpr int kCountArrows = 42;
inline constexpr int kDirection = 43;
inline constexpr int kRows = 51;
const ui::DialogTemplate& twoGroupsDialog();

}  // namespace sample
