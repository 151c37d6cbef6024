// SPDX-License-Identifier: Apache-2.0
#include "CSendSelectDlg.h"

#include "resource.h"
#include "ui/DataExchange.h"

#include <utility>

CSendSelectDlg::CSendSelectDlg(std::function<void()> dataCheck)
    : ui::Dialog(IDD_SEND_SELECT), m_dataCheck(std::move(dataCheck)) {
    // Every send shows the dialog; its showing sets the radio group from the
    // choice, which is all a showing changes, so the window is built once.
    KeepWindowBetweenShowings();
}

int CSendSelectDlg::SelectChoice() {
    m_choice = 0;
    DoModal();
    return m_choice;
}

void CSendSelectDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Radio(IDC_SEND_PARAM, m_choice);
}

void CSendSelectDlg::OnCancel() {
    m_choice = kCancelled;
    ui::Dialog::OnCancel();
}

void CSendSelectDlg::OnNotify(int controlId, ui::Notification notification) {
    if (notification == ui::Notification::Clicked) {
        switch (controlId) {
            case IDC_SEND_PARAM:
            case IDC_SEND_ADJUST:
            case IDC_SEND_ADDRESS:
            case IDC_SEND_RFID:
            case IDC_SEND_EVERY_SETTING:
                m_dataCheck();
                break;
            default:
                break;
        }
    }
    ui::Dialog::OnNotify(controlId, notification);
}
