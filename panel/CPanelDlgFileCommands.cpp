// The main window's settings file commands and test print.
#include "CPanelDlg.h"

void CPanelDlg::OnFileOpen() {}

int CPanelDlg::OnFileSave() {
    return 0;
}

void CPanelDlg::OnTestPrint() {}
