// SPDX-License-Identifier: Apache-2.0
// CPanelDlg.h - the main window of the remote panel: a fixed-size dialog with
// the menu, the toolbar, the five settings forms on a tab control and the
// two-part status bar. It owns the settings images, the printer selection and
// the transfers, and runs every command of the menu, the toolbar and the keys.
//
// Start-up runs in OnInitDialog: the guest check, the menu, toolbar, status
// bar and tabs, then the first printer selection and read (which may end the
// program, or close the window before it is ever shown).
#pragma once

#include "CIconMenu.h"
#include "CPanelStatusBar.h"
#include "CPanelToolBar.h"
#include "CSelectPrinterDlg.h"
#include "PanelForms.h"
#include "PrinterTransfers.h"
#include "SettingsImageSet.h"
#include "TransferHost.h"
#include "ui/AcceleratorTable.h"
#include "ui/Dialog.h"
#include "ui/MenuBar.h"
#include "ui/TabCtrl.h"

#include <optional>
#include <string>

class CPanelDlg : public ui::Dialog, public TransferHost {
public:
    // The user guide shown by the help command, beside the program.
    static constexpr std::string_view kHelpFileName = "TGPANEL.html";
    // The number of tab pages.
    static constexpr int kTabCount = static_cast<int>(kSettingsPageCount);

    CPanelDlg();
    ~CPanelDlg() override;

    // --- Commands (menu, keys and toolbar buttons run the same ones) ---
    // Settings file read (32781), write (32782; 1 when it backed out) and the
    // test print (32818).
    void OnFileOpen();
    int OnFileSave();
    void OnTestPrint();
    // The printer switch (32798): asks about changed settings once start-up
    // has finished, shows the printer selection and reads the chosen printer.
    void OnSelectPrinter();
    // Exit (32783, the close box, Alt+F4): asks whether to send and whether
    // to save changed settings, then closes the window.
    void OnAppExit();
    // Send (32784; 1 when it backed out), read the printer (32823; 1 when the
    // user chose to quit) and the factory settings (32785).
    int OnSend();
    int OnRead();
    void OnFactory();
    // Help contents (32806) and the version box (16).
    void OnHelp();
    void OnAppAbout();

    // --- TransferHost ---
    bool CollectImage(bool portCheck) override;
    void ShowImage() override;
    void ShowTab(int index) override;
    bool HasPrinter() const override;
    void SwitchPrinter() override;
    void CloseWindow() override;
    void DataCheck() override;

    // The full path of the help file, made at initialisation.
    const std::string& HelpPath() const { return m_helpPath; }

    SettingsImageSet m_images;
    CSelectPrinterDlg m_selectPrinter;
    PanelForms m_forms;
    // The menu's records and pictures; it makes the drop-down menus of m_menu.
    CIconMenu m_iconMenu;
    ui::MenuBar m_menu;
    CPanelToolBar m_toolBar;
    CPanelStatusBar m_statusBar;
    // The chosen printer's spooler name and the text shown for its connection;
    // empty until a printer is chosen.
    std::string m_printerName;
    std::string m_portName;

protected:
    bool OnInitDialog() override;
    // Enter and Esc never close the main window.
    void OnOK() override;
    void OnCancel() override;
    void OnNotify(int controlId, ui::Notification notification) override;
    bool OnCommand(int commandId) override;
    void OnSysCommand(unsigned command) override;
    bool PreTranslateMessage(QEvent* event) override;

private:
    void CheckUser();
    void CheckHelpFile();
    void SetUpBars();
    void SetUpTabs();
    // Shows the page of the selected tab, and gives it the focus unless the
    // tab control has it.
    void ShowSelectedPage();
    // Asks the send and save questions of the printer switch; false when one
    // of them stops it.
    bool AskBeforeSwitch();

    PrinterTransfers m_transfers;
    const ui::AcceleratorTable& m_accelerators;
    std::optional<ui::TabCtrl> m_tab;
    std::string m_helpPath;
};
