// SPDX-License-Identifier: Apache-2.0
// CSendSelectDlg.h - asks which settings to send to the printer.
//
// Choices, in the radio group's template order: 0 parameter settings, 1 fine
// adjustments, 2 IP address settings, 3 all three; 4 and 5 belong to two
// buttons that are never shown. Clicking any button of the group except "send
// all" asks the main window to check its data (command 32805), which enables
// the send command.
#pragma once

#include "ui/Dialog.h"

#include <functional>

class CSendSelectDlg : public ui::Dialog {
public:
    static constexpr int kCancelled = -1;

    explicit CSendSelectDlg(std::function<void()> dataCheck);

    // Shows the dialog with the parameter settings preselected and returns the
    // choice: 0 to 5, or kCancelled.
    int SelectChoice();

    int m_choice = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnCancel() override;
    void OnNotify(int controlId, ui::Notification notification) override;

private:
    std::function<void()> m_dataCheck;
};
