// SPDX-License-Identifier: Apache-2.0
#pragma once
// Message boxes with the given title, text and icon and Japanese button texts.
// Styles and results carry the values programs compare against:
//   MessageBox("...", "リモートパネル", MB_YESNOCANCEL | MB_ICONEXCLAMATION) == IDYES
// Goes through the message-box seam: under a UiScript the scripted answer is
// returned and no window appears.

#include "ui/DialogResult.h"

#include <string>
#include <vector>

class QWidget;

namespace ui {

enum MessageBoxStyle : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONHAND = MB_ICONSTOP,
    MB_ICONERROR = MB_ICONSTOP,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONASTERISK = MB_ICONINFORMATION,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};

// Shows the box and returns the result of the button chosen (IDOK, IDYES,
// ...). Escape and the close box give IDCANCEL where a Cancel button exists,
// IDOK for a box with OK only, IDNO for Yes/No. owner may be null: the active
// window then owns the box.
int MessageBox(const std::string& text, const std::string& title, unsigned style = MB_OK,
               QWidget* owner = nullptr);

// The results of the buttons of a style, left to right.
std::vector<int> messageBoxButtons(unsigned style);
// The result given when the box is closed without a choice (see above).
int messageBoxEscapeResult(unsigned style);
// The Japanese text of a button, '&' before its key letter: "OK", "キャンセル",
// "はい(&Y)", "いいえ(&N)", "中止(&A)", "再試行(&R)", "無視(&I)". The letter
// chooses the button, alone or with Alt.
std::string messageBoxButtonText(int result);

}  // namespace ui
