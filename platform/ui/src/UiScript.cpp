// SPDX-License-Identifier: Apache-2.0
#include "ui/UiScript.h"

#include "ui/Dialog.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"

#include <algorithm>

namespace ui {
namespace {

// Points to the innermost live script; null when no test is scripting the UI.
UiScript*& activeScript() {
    static UiScript* script = nullptr;
    return script;
}

// Expectations are consumed in the order they were queued.
template <class Expectation>
Expectation takeFirst(std::vector<Expectation>& queue) {
    Expectation first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}

}  // namespace

// Scripts nest: each remembers the script active before it and becomes the active one.
UiScript::UiScript(FailureReporter reporter) : m_reportFailure(std::move(reporter)), m_outer(activeScript()) {
    activeScript() = this;
}

// Every expectation left unused is reported as a failure. The outer script is restored only if
// this one is still active.
UiScript::~UiScript() {
    for (const ExpectedMessage& message : m_messages) {
        reportFailure("expected message box never shown: " + message.text);
    }
    for (const ExpectedModal& modal : m_modals) {
        reportFailure("expected modal dialog never shown: " + std::to_string(modal.templateId));
    }
    if (!m_fileDialogs.empty()) {
        reportFailure(std::to_string(m_fileDialogs.size()) + " expected file dialog(s) never shown");
    }
    if (activeScript() == this) {
        activeScript() = m_outer;
    }
}

UiScript* UiScript::active() {
    return activeScript();
}

void UiScript::expectMessage(std::string text, int answer) {
    m_messages.push_back({std::move(text), answer});
}

void UiScript::expectModal(int templateId, std::function<void(Dialog&)> drive) {
    m_modals.push_back({templateId, std::move(drive)});
}

void UiScript::expectFileDialog(std::optional<std::string> chosenPath,
                                std::function<void(FileDialog&)> inspect) {
    m_fileDialogs.push_back({std::move(chosenPath), std::move(inspect)});
}

// Answers with the style's escape result unless a matching expectation names one of the box's
// buttons. A mismatched expectation is still consumed. Each box is recorded in m_shownMessages
// whatever the outcome.
int UiScript::answerMessage(const std::string& text, const std::string& title, unsigned style) {
    int answer = messageBoxEscapeResult(style);
    if (m_messages.empty()) {
        reportFailure("unexpected message box: " + text);
    } else {
        const ExpectedMessage expected = takeFirst(m_messages);
        const std::vector<int> buttons = messageBoxButtons(style);
        if (expected.text != text) {
            reportFailure("expected message box \"" + expected.text + "\" but got \"" + text + "\"");
        } else if (std::find(buttons.begin(), buttons.end(), expected.answer) == buttons.end()) {
            reportFailure("scripted answer " + std::to_string(expected.answer) +
                          " is not a button of: " + text);
        } else {
            answer = expected.answer;
        }
    }
    m_shownMessages.push_back({text, title, style, answer});
    return answer;
}

bool UiScript::driveModal(Dialog& dialog) {
    // The template id is recorded before any checks, so unexpected dialogs appear in the shown
    // list too.
    m_shownDialogs.push_back(dialog.templateId());
    if (m_modals.empty()) {
        reportFailure("unexpected modal dialog: " + std::to_string(dialog.templateId()));
        return false;
    }
    ExpectedModal expected = takeFirst(m_modals);
    // A wrong template consumes the expectation and returns false without running its drive
    // function.
    if (expected.templateId != dialog.templateId()) {
        reportFailure("expected modal dialog " + std::to_string(expected.templateId) + " but got " +
                      std::to_string(dialog.templateId()));
        return false;
    }
    expected.drive(dialog);
    return true;
}

// An unexpected dialog, or an expectation without a path, gives IDCANCEL. Otherwise the scripted
// path is chosen and IDOK is returned. The inspect function, if any, sees the dialog before the
// answer.
int UiScript::answerFileDialog(FileDialog& dialog) {
    if (m_fileDialogs.empty()) {
        reportFailure("unexpected file dialog");
        return IDCANCEL;
    }
    ExpectedFileDialog expected = takeFirst(m_fileDialogs);
    if (expected.inspect) {
        expected.inspect(dialog);
    }
    if (!expected.chosenPath) {
        return IDCANCEL;
    }
    dialog.choosePath(*expected.chosenPath);
    return IDOK;
}

// Only records the status; the caller, ExitProcess, throws ProcessExit.
void UiScript::recordExit(int status) {
    m_exitStatus = status;
}

std::optional<ProcessExit> UiScript::takeHeldExit() {
    std::optional<ProcessExit> held = m_heldExit;
    m_heldExit.reset();
    return held;
}

// Without a reporter, failures are dropped.
void UiScript::reportFailure(const std::string& message) const {
    if (m_reportFailure) {
        m_reportFailure(message);
    }
}

}  // namespace ui
