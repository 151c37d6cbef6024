// SPDX-License-Identifier: Apache-2.0
#include "ui/MessageBox.h"

#include "ui/UiScript.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace ui {
namespace {

// The low four bits pick the buttons, the next four the icon, and the next four the index of the
// default button.
constexpr unsigned kButtonsMask = 0xF;
constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kDefaultButtonMask = 0xF00;

QMessageBox::Icon iconOf(unsigned style) {
    switch (style & kIconMask) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int showMessageBox(const std::string& text, const std::string& title, unsigned style, QWidget* owner) {
    // Without an owner, the box belongs to the open modal window if there is one, otherwise to the
    // active window.
    if (owner == nullptr) {
        owner = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget()
                                                             : QApplication::activeWindow();
    }
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(style));
    const std::vector<int> results = messageBoxButtons(style);
    const int escapeResult = messageBoxEscapeResult(style);
    std::map<const QAbstractButton*, int> resultOf;
    // Default bits 0x100 give index 1, the second button. An index past the last button leaves the
    // first button as default (see the check below).
    const std::size_t defaultIndex = (style & kDefaultButtonMask) >> 8;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // One role for all keeps the buttons in the order given.
        QPushButton* button =
            box.addButton(QString::fromStdString(messageBoxButtonText(results[i])), QMessageBox::ActionRole);
        resultOf[button] = results[i];
        if (i == defaultIndex || (i == 0 && defaultIndex >= results.size())) {
            box.setDefaultButton(button);
        }
        // A box whose buttons include no way out keeps Escape and the close box
        // without effect.
        if (results[i] == escapeResult && (results.size() == 1 || results[i] == IDCANCEL)) {
            box.setEscapeButton(button);
        }
    }
    box.exec();
    const auto chosen = resultOf.find(box.clickedButton());
    // When the box closes without one of its buttons being clicked, the style's escape result is
    // returned.
    return chosen != resultOf.end() ? chosen->second : escapeResult;
}

}  // namespace

// Any unknown buttons code gives OK alone.
std::vector<int> messageBoxButtons(unsigned style) {
    switch (style & kButtonsMask) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        default:
            return {IDOK};
    }
}

// The result reported when the box closes without a button of its own: IDNO for Yes/No, IDABORT
// for Abort/Retry/Ignore, IDOK for unknown codes.
int messageBoxEscapeResult(unsigned style) {
    switch (style & kButtonsMask) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
        case MB_RETRYCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        default:
            return IDOK;
    }
}

// An unknown result gives an empty label. The "&" marks a label's mnemonic.
std::string messageBoxButtonText(int result) {
    switch (result) {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "キャンセル";
        case IDABORT:
            return "中止(&A)";
        case IDRETRY:
            return "再試行(&R)";
        case IDIGNORE:
            return "無視(&I)";
        case IDYES:
            return "はい(&Y)";
        case IDNO:
            return "いいえ(&N)";
        default:
            return {};
    }
}

int MessageBox(const std::string& text, const std::string& title, unsigned style, QWidget* owner) {
    // While a UiScript is active, it answers in place of the user, and no box is shown.
    if (UiScript* script = UiScript::active()) {
        return script->answerMessage(text, title, style);
    }
    return showMessageBox(text, title, style, owner);
}

}  // namespace ui
