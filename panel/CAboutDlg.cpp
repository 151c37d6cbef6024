// SPDX-License-Identifier: Apache-2.0
#include "CAboutDlg.h"

#include "MainWindowResource.h"
#include "ui/Resources.h"

#include <QLabel>

#include <algorithm>

CAboutDlg::CAboutDlg() : ui::Dialog(IDD_ABOUTBOX) {}

// The icon is loaded at the label's smaller side so it is square and fits the label. Then the base
// initialisation runs.
bool CAboutDlg::OnInitDialog() {
    if (auto* icon = GetDlgItemAs<QLabel>(IDI_PANEL)) {
        icon->setPixmap(ui::LoadIcon(IDI_PANEL, std::min(icon->width(), icon->height())));
    }
    return ui::Dialog::OnInitDialog();
}
