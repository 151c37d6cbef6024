// SPDX-License-Identifier: Apache-2.0
// CDensampleAboutDlg.h - densample's about box (template 100): the program's
// icon, its name and version, and an OK button.
#pragma once

#include "ui/Dialog.h"

class CDensampleAboutDlg : public ui::Dialog {
public:
    CDensampleAboutDlg();

protected:
    bool OnInitDialog() override;
};
