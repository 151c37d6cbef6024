// SPDX-License-Identifier: Apache-2.0
// CAboutDlg.h - the version box: the program's name, "Version 3.0" and its
// icon; OK closes it.
#pragma once

#include "ui/Dialog.h"

class CAboutDlg : public ui::Dialog {
public:
    CAboutDlg();

protected:
    bool OnInitDialog() override;
};
