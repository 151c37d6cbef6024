// SPDX-License-Identifier: Apache-2.0
// The main window's command table and the commands that belong to the window
// itself: the printer switch, exit, help and the version box.
#include "CAboutDlg.h"
#include "CPanelDlg.h"
#include "MainWindowMessages.h"
#include "MainWindowResource.h"
#include "PanelMessageBox.h"
#include "ui/DialogResult.h"
#include "ui/HelpWindow.h"
#include "ui/MessageBox.h"

#include <functional>

namespace {

// One row of the command table: the menu item's command, the toolbar
// button's command (0: none) and what both run. The commands that select a
// tab come from the page table.
struct Command {
    int menuId;
    int buttonId;
    std::function<void(CPanelDlg&)> run;
};

const std::vector<Command>& CommandTable() {
    static const std::vector<Command> table = {
        {ID_FILE_OPEN, ID_TB_FILE_OPEN,
         [](CPanelDlg& dlg) {
             dlg.OnFileOpen();
         }},
        {ID_FILE_SAVE, ID_TB_FILE_SAVE,
         [](CPanelDlg& dlg) {
             dlg.OnFileSave();
         }},
        {ID_SEND, ID_TB_SEND,
         [](CPanelDlg& dlg) {
             dlg.OnSend();
         }},
        {ID_READ, ID_TB_READ,
         [](CPanelDlg& dlg) {
             dlg.OnRead();
         }},
        {ID_FACTORY, ID_TB_FACTORY,
         [](CPanelDlg& dlg) {
             dlg.OnFactory();
         }},
        {ID_SELECT_PRINTER, ID_TB_SELECT_PRINTER,
         [](CPanelDlg& dlg) {
             dlg.OnSelectPrinter();
         }},
        {ID_APP_EXIT, 0,
         [](CPanelDlg& dlg) {
             dlg.OnAppExit();
         }},
        {ID_TEST_PRINT, ID_TB_TEST_PRINT,
         [](CPanelDlg& dlg) {
             dlg.OnTestPrint();
         }},
        {ID_HELP_CONTENTS, 0,
         [](CPanelDlg& dlg) {
             dlg.OnHelp();
         }},
        {ID_APP_ABOUT, 0,
         [](CPanelDlg& dlg) {
             dlg.OnAppAbout();
         }},
        {ID_DATA_CHECK, 0,
         [](CPanelDlg& dlg) {
             dlg.DataCheck();
         }},
    };
    return table;
}

// The status text: format with its %s replaced by value.
std::string StatusText(std::string_view format, const std::string& value) {
    std::string text(format);
    if (const std::size_t place = text.find("%s"); place != std::string::npos) {
        text.replace(place, 2, value);
    }
    return text;
}

// A Yes/No/Cancel question with the exclamation icon.
int AskYesNoCancel(std::string_view text) {
    return PanelMessageBox(text, ui::MB_YESNOCANCEL | ui::MB_ICONEXCLAMATION, nullptr);
}

}  // namespace

bool CPanelDlg::OnCommand(int commandId) {
    for (std::size_t index = 0; index < kSettingsPageCount; ++index) {
        if (kSettingsPages[index].showCommand == commandId) {
            ShowTab(static_cast<int>(index));
            return true;
        }
    }
    for (const Command& command : CommandTable()) {
        if (command.menuId == commandId || (command.buttonId != 0 && command.buttonId == commandId)) {
            command.run(*this);
            return true;
        }
    }
    return false;
}

int CPanelDlg::OnSend() {
    return m_transfers.Send();
}

int CPanelDlg::OnRead() {
    return m_transfers.Read();
}

void CPanelDlg::OnFactory() {
    m_transfers.Factory();
}

void CPanelDlg::OnSelectPrinter() {
    SwitchPrinter();
}

void CPanelDlg::SwitchPrinter() {
    if (m_selectPrinter.m_startupDone != 0 && !AskBeforeSwitch()) {
        return;
    }
    m_selectPrinter.m_printerName = m_printerName;
    m_selectPrinter.m_portName = m_portName;
    // A row given up in the dialog (a network printer whose address dialog
    // was cancelled, a "FILE:" printer) leaves its name and connection kind in
    // the dialog; the transfers build their target from them, so a cancelled
    // choice puts the current printer's back.
    const int connectionKind = m_selectPrinter.m_connectionKind;
    if (m_selectPrinter.Choose() != ui::IDOK) {
        m_selectPrinter.m_printerName = m_printerName;
        m_selectPrinter.m_portName = m_portName;
        m_selectPrinter.m_connectionKind = connectionKind;
        if (m_selectPrinter.m_startupDone == 0) {
            CloseWindow();
        }
        return;
    }
    const bool several = m_selectPrinter.m_printerCount > 1;
    m_menu.EnableMenuItem(ID_SELECT_PRINTER, several);
    m_toolBar.EnableButton(ID_TB_SELECT_PRINTER, several);
    m_statusBar.SetText(0, StatusText(kStatusPrinterName, m_selectPrinter.m_printerName));
    m_statusBar.SetText(1, StatusText(kStatusConnection, m_selectPrinter.m_portName));
    m_printerName = m_selectPrinter.m_printerName;
    m_portName = m_selectPrinter.m_portName;
    if (m_transfers.Read() == 1) {
        CloseWindow();
    }
}

bool CPanelDlg::AskBeforeSwitch() {
    CollectImage(false);
    const bool changedAgainstPrinter = m_images.ChangedAgainstPrinter();
    const bool changedAgainstFile = m_images.ChangedAgainstFile();
    if (changedAgainstPrinter) {
        const int answer = AskYesNoCancel(kMsgSendBeforeSwitch);
        if (answer == ui::IDCANCEL || (answer == ui::IDYES && m_transfers.Send() == 1)) {
            return false;
        }
    }
    if (changedAgainstFile) {
        const int answer = AskYesNoCancel(kMsgSaveBeforeSwitch);
        if (answer == ui::IDCANCEL || (answer == ui::IDYES && OnFileSave() == 1)) {
            return false;
        }
    }
    return true;
}

void CPanelDlg::OnAppExit() {
    CollectImage(false);
    m_images.BeginExit();
    const bool changedAgainstPrinter = m_images.ChangedAgainstPrinter();
    const bool changedAgainstFile = m_images.ChangedAgainstFile();
    if (changedAgainstPrinter) {
        const int answer = AskYesNoCancel(kMsgSendBeforeExit);
        if (answer == ui::IDCANCEL) {
            return;
        }
        if (answer == ui::IDYES) {
            m_transfers.Send();  // the save question follows whatever its outcome
        }
    }
    if (changedAgainstFile) {
        const int answer = AskYesNoCancel(kMsgSaveBeforeExit);
        if (answer == ui::IDCANCEL || (answer == ui::IDYES && OnFileSave() == 1)) {
            return;
        }
    }
    ui::Dialog::OnOK();
}

void CPanelDlg::OnHelp() {
    if (!ui::HtmlHelp(m_helpPath)) {
        PanelMessageBox(kMsgHelpMissing, ui::MB_OK | ui::MB_ICONEXCLAMATION, nullptr);
    }
}

void CPanelDlg::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}
