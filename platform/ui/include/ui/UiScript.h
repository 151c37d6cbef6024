// SPDX-License-Identifier: Apache-2.0
#pragma once
// Scripting of the user-interface seams for tests. While a UiScript exists,
// message boxes, modal dialogs, file dialogs and ExitProcess never block or
// end the process:
//
//   ui::UiScript script([](const std::string& m) { ADD_FAILURE() << m; });
//   script.expectMessage("プリンタが選択されていません。\n...", ui::IDOK);
//   script.expectModal<CNetAddressDlg>(217, [](CNetAddressDlg& dlg) {
//     dlg.GetDlgItemAs<ui::IpAddressControl>(1295)->SetAddress({10, 1, 2, 3});
//     dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click();   // runs the real OnOK
//   });
//   EXPECT_THROW(run(), ui::ProcessExit);
//   EXPECT_EQ(script.exitStatus(), 1);
//
// Expectations are consumed in order, each kind from its own queue. A box or
// dialog that appears with nothing queued, or with another text or template
// id, is reported to the failure reporter and answered with its escape result
// (IDCANCEL where possible), so the test fails instead of hanging. Whatever is
// still queued when the script ends is reported too. Scripts nest: the newest
// one answers, and its end makes the one before it active again, so a test
// program can keep an empty outer script that fails every box or dialog a
// test did not script. The user-interface thread only.

#include "ui/ProcessExit.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Dialog;
class FileDialog;

class UiScript {
public:
    using FailureReporter = std::function<void(const std::string& message)>;

    explicit UiScript(FailureReporter reportFailure);
    ~UiScript();
    UiScript(const UiScript&) = delete;
    UiScript& operator=(const UiScript&) = delete;

    // The next message box must show exactly this text; it is answered with
    // answer, which must be one of its buttons.
    void expectMessage(std::string text, int answer);

    // The next modal dialog must be built from template templateId; drive gets
    // the live dialog after OnInitDialog and must end it (e.g. by clicking its
    // OK button, or calling OnOK / OnCancel / EndDialog). A dialog that its
    // OnInitDialog already ended does not consume an expectation.
    void expectModal(int templateId, std::function<void(Dialog&)> drive);
    template <class DialogClass>
    void expectModal(int templateId, std::function<void(DialogClass&)> drive);

    // The next file dialog: inspect may look at it; it ends with IDOK and
    // chosenPath, or with IDCANCEL when chosenPath is empty.
    void expectFileDialog(std::optional<std::string> chosenPath,
                          std::function<void(FileDialog&)> inspect = {});

    struct ShownMessage {
        std::string text;
        std::string title;
        unsigned style;
        int answer;
    };
    // Every message box shown so far, in order.
    const std::vector<ShownMessage>& shownMessages() const { return m_shownMessages; }
    // Template ids of the modal dialogs shown so far, in order.
    const std::vector<int>& shownDialogs() const { return m_shownDialogs; }
    // The status of the last ExitProcess, if there was one.
    std::optional<int> exitStatus() const { return m_exitStatus; }

    // --- Used by the seams ---
    static UiScript* active();
    int answerMessage(const std::string& text, const std::string& title, unsigned style);
    // Drives a dialog whose window exists and is initialised; returns false when
    // nothing fitting was queued (already reported).
    bool driveModal(Dialog& dialog);
    int answerFileDialog(FileDialog& dialog);
    void recordExit(int status);
    // A ProcessExit caught where it could not unwind (inside a toolkit signal),
    // kept until the modal dialog around it returns.
    void holdExit(const ProcessExit& exit) { m_heldExit = exit; }
    std::optional<ProcessExit> takeHeldExit();
    void reportFailure(const std::string& message) const;

private:
    struct ExpectedMessage {
        std::string text;
        int answer;
    };
    struct ExpectedModal {
        int templateId;
        std::function<void(Dialog&)> drive;
    };
    struct ExpectedFileDialog {
        std::optional<std::string> chosenPath;
        std::function<void(FileDialog&)> inspect;
    };

    FailureReporter m_reportFailure;
    std::vector<ExpectedMessage> m_messages;
    std::vector<ExpectedModal> m_modals;
    std::vector<ExpectedFileDialog> m_fileDialogs;
    std::vector<ShownMessage> m_shownMessages;
    std::vector<int> m_shownDialogs;
    std::optional<int> m_exitStatus;
    std::optional<ProcessExit> m_heldExit;
    UiScript* m_outer;  // the script that was active before this one
};

template <class DialogClass>
void UiScript::expectModal(int templateId, std::function<void(DialogClass&)> drive) {
    expectModal(templateId, [this, templateId, drive = std::move(drive)](Dialog& dialog) {
        if (auto* typed = dynamic_cast<DialogClass*>(&dialog)) {
            drive(*typed);
        } else {
            reportFailure("modal dialog " + std::to_string(templateId) + " is not of the expected class");
        }
    });
}

}  // namespace ui
