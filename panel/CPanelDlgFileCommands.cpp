// SPDX-License-Identifier: Apache-2.0
// The main window's settings file commands and test print.
#include "CPanelDlg.h"
#include "ProgramFolder.h"
#include "SettingsFileCommands.h"
#include "TestPrint.h"

void CPanelDlg::OnFileOpen() {
    SettingsFileCommands(m_images, *this, ProgramFolder()).Open();
}

int CPanelDlg::OnFileSave() {
    return SettingsFileCommands(m_images, *this, ProgramFolder()).Save();
}

void CPanelDlg::OnTestPrint() {
    TestPrint::Run(m_printerName);
}
