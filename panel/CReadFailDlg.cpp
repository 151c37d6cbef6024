// SPDX-License-Identifier: Apache-2.0
#include "CReadFailDlg.h"

#include "ReadFailIcon.h"
#include "TransferTemplates.h"
#include "resource.h"

#include <QLabel>

// Both the OK button and the quit button end the dialog with IDOK, so m_quit is what tells factory
// settings apart from quitting.
CReadFailDlg::CReadFailDlg() : ui::Dialog(IDD_READ_FAIL) {}

bool CReadFailDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The icon is drawn only when that control is a QLabel, and the picture is sized to the
    // label's current size.
    if (auto* icon = dynamic_cast<QLabel*>(controlAt(kReadFailIconIndex))) {
        icon->setPixmap(ReadFailIcon(icon->size()));
    }
    return true;
}

void CReadFailDlg::OnOK() {
    m_quit = 0;
    EndDialog(ui::IDOK);
}

// Quit ends the dialog as OK does, but sets m_quit to 1; every other notification goes to the base
// class.
void CReadFailDlg::OnNotify(int controlId, ui::Notification notification) {
    if (controlId == IDC_READ_FAIL_QUIT && notification == ui::Notification::Clicked) {
        m_quit = 1;
        EndDialog(ui::IDOK);
        return;
    }
    ui::Dialog::OnNotify(controlId, notification);
}
