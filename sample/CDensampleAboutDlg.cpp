// SPDX-License-Identifier: Apache-2.0
#include "CDensampleAboutDlg.h"

#include "DensampleIcon.h"
#include "resource.h"

#include <QLabel>

// Built from the IDD_ABOUTBOX template.
CDensampleAboutDlg::CDensampleAboutDlg() : ui::Dialog(IDD_ABOUTBOX) {}

bool CDensampleAboutDlg::OnInitDialog() {
    // The base initialization runs first so the template's controls exist. The icon is set only if
    // control IDR_MAINFRAME is a QLabel.
    ui::Dialog::OnInitDialog();
    if (auto* icon = GetDlgItemAs<QLabel>(IDR_MAINFRAME)) {
        icon->setPixmap(DensampleIconPicture());
    }
    return true;
}
