// SPDX-License-Identifier: Apache-2.0
#pragma once
// Result codes of dialogs and message boxes, with the values programs and
// their callers compare against.

namespace ui {

enum DialogResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

}  // namespace ui
