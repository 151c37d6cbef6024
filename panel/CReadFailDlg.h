// SPDX-License-Identifier: Apache-2.0
// CReadFailDlg.h - tells that the printer could not be read and offers the
// factory settings (OK), another try (retry, also the close box) or the end
// of the program (quit).
#pragma once

#include "ui/Dialog.h"

class CReadFailDlg : public ui::Dialog {
public:
    CReadFailDlg();

    // 1 when the user chose quit; the dialog then ends with IDOK as for OK.
    int m_quit = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnNotify(int controlId, ui::Notification notification) override;
};
