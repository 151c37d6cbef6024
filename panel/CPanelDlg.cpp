// SPDX-License-Identifier: Apache-2.0
#include "CPanelDlg.h"

#include "GuestSid.h"
#include "HelpFilePath.h"
#include "MainIconMenu.h"
#include "MainWindowMessages.h"
#include "MainWindowResource.h"
#include "PanelMessageBox.h"
#include "ProgramFolder.h"
#include "account.h"
#include "os_version.h"
#include "ui/DialogResult.h"
#include "ui/ImageList.h"
#include "ui/MessageBox.h"
#include "ui/ProcessExit.h"
#include "ui/ResourceTable.h"
#include "ui/Resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The colour of the tab pictures' background, shown as transparent.
const QColor kTabImageBackground(192, 192, 192);
// The tab picture strip is cut into pictures of this width, one per tab.
constexpr int kTabImageWidth = 16;
constexpr int kIconSize = 16;

// The menu and the accelerator table share the resource number IDR_MAINMENU.
const ui::MenuTemplate& MenuResource() {
    return ui::ResourceTable<ui::MenuTemplate>::require(IDR_MAINMENU);
}

const ui::AcceleratorTable& AcceleratorResource() {
    return ui::ResourceTable<ui::AcceleratorTable>::require(IDR_MAINMENU);
}

}  // namespace

// Members are built in declaration order. m_iconMenu exists before m_menu takes its popup factory,
// and m_images and m_selectPrinter exist before m_transfers is given references to them.
CPanelDlg::CPanelDlg()
    : ui::Dialog(IDD_PANEL),
      m_menu(MenuResource(), m_iconMenu.PopupFactory()),
      m_transfers(m_images, m_selectPrinter, *this),
      m_accelerators(AcceleratorResource()) {}

CPanelDlg::~CPanelDlg() = default;

// The order matters: the guest check comes before anything is built. The menu is set before
// CheckHelpFile may gray an item, and the toolbar exists before DataCheck enables its button. The
// forms exist before the first read shows an image.
bool CPanelDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    CheckUser();
    LoadMainIconMenu(m_iconMenu);
    SetMenu(&m_menu);
    CheckHelpFile();
    window()->setWindowIcon(QIcon(ui::LoadIcon(IDI_PANEL, kIconSize)));
    SetUpBars();
    DataCheck();
    SetUpTabs();
    m_images.ClearAtInitialisation();

    // The first printer selection and read: no questions, a single printer
    // is taken without asking. A cancel or a quit closes the window before it
    // is ever shown.
    m_selectPrinter.m_startupDone = 0;
    // With m_startupDone at 0, SwitchPrinter asks no questions and closes the window when the
    // choice is cancelled.
    SwitchPrinter();
    ShowImage();
    m_selectPrinter.m_startupDone = 1;
    m_forms.m_formIp.m_nPortCheck = CForm_IP::kPortUnchecked;
    return true;
}

// The guest check runs only on the NT platform with major version 6. A guest user gets a message
// and the process ends with status 1.
void CPanelDlg::CheckUser() {
    osversion::OsVersionInfo version;
    osversion::GetVersionEx(version);
    if (version.platformId != osversion::VER_PLATFORM_WIN32_NT || version.majorVersion != 6) {
        return;
    }
    if (IsGuestSid(account::CurrentUserSidText())) {
        PanelMessageBox(kMsgNoRight, ui::MB_OK | ui::MB_ICONEXCLAMATION, nullptr);
        ui::ExitProcess(1);
    }
}

void CPanelDlg::CheckHelpFile() {
    // The help file lies beside the program; a file missing now keeps the
    // help command grayed for the whole run.
    m_helpPath = HelpFilePath(ProgramFolder(), kHelpFileName);
    if (!QFileInfo::exists(QString::fromStdString(m_helpPath))) {
        m_menu.EnableMenuItem(ID_HELP_CONTENTS, false);
    }
}

void CPanelDlg::SetUpBars() {
    m_toolBar.Create(*this, IDC_TOOLBAR);
    m_toolBar.Fill();
    m_statusBar.Create(*this, IDC_STATUSBAR);
    m_statusBar.Divide();
}

void CPanelDlg::SetUpTabs() {
    m_tab.emplace(GetDlgItemAs<QTabWidget>(IDC_TAB));
    m_tab->SetImageList(
        ui::imageListFromStrip(ui::LoadBitmap(IDB_TABS), kTabImageWidth, kTabImageBackground));
    for (int index = 0; index < kTabCount; ++index) {
        const SettingsPage& page = kSettingsPages[static_cast<std::size_t>(index)];
        m_tab->InsertItem(index, page.tabTitle, page.tabPicture);
    }
    m_forms.Create(clientArea());
    m_tab->SetCurSel(0);
    m_forms.ShowPage(0);
}

// A requested port check can be answered by the network form with kPortRefused while the image is
// collected. The state is reset to unchecked every time, and false is returned only for a refusal.
bool CPanelDlg::CollectImage(bool portCheck) {
    CForm_IP& network = m_forms.m_formIp;
    if (portCheck) {
        network.m_nPortCheck = CForm_IP::kPortCheckRequested;
    }
    m_forms.Set().CollectImage(m_images.m_imageCurrent);
    const bool refused = network.m_nPortCheck == CForm_IP::kPortRefused;
    network.m_nPortCheck = CForm_IP::kPortUnchecked;
    return !refused;
}

void CPanelDlg::ShowImage() {
    m_forms.ShowImage(m_images.m_imageCurrent);
}

// An index outside the tabs is ignored.
void CPanelDlg::ShowTab(int index) {
    if (index < 0 || index >= m_tab->GetItemCount()) {
        return;
    }
    m_tab->SetCurSel(index);
    ShowSelectedPage();
}

void CPanelDlg::ShowSelectedPage() {
    const int index = m_tab->GetCurSel();
    m_forms.ShowPage(static_cast<std::size_t>(index));
    ui::Dialog* page = m_forms.Page(static_cast<std::size_t>(index));
    if (page != nullptr && QApplication::focusWidget() != m_tab->widget()->tabBar()) {
        page->SetFocus();
    }
}

// A printer counts as chosen only when both its name and its connection text are set.
bool CPanelDlg::HasPrinter() const {
    return !m_printerName.empty() && !m_portName.empty();
}

// Ends the dialog directly, since OnCancel does nothing.
void CPanelDlg::CloseWindow() {
    EndDialog(ui::IDCANCEL);
}

// The send command and button are always enabled.
void CPanelDlg::DataCheck() {
    m_menu.EnableMenuItem(ID_SEND, true);
    m_toolBar.EnableButton(ID_TB_SEND, true);
}

void CPanelDlg::OnOK() {}

void CPanelDlg::OnCancel() {}

// Only a selection change of the tab control is handled here; every other notification goes to the
// base class.
void CPanelDlg::OnNotify(int controlId, ui::Notification notification) {
    if (controlId == IDC_TAB && notification == ui::Notification::SelectionChanged) {
        ShowSelectedPage();
        return;
    }
    ui::Dialog::OnNotify(controlId, notification);
}

// OnAppExit may itself close the window through Dialog::OnOK, or return when the user cancels.
void CPanelDlg::OnSysCommand(unsigned command) {
    if (command == ui::SC_CLOSE) {
        OnAppExit();
    }
    // The default course cannot close the window: OnCancel does nothing.
    ui::Dialog::OnSysCommand(command);
}

// Keys from the accelerator table run the same commands as the menu; the result is whatever
// TranslateAccelerator returns.
bool CPanelDlg::PreTranslateMessage(QEvent* event) {
    return ui::TranslateAccelerator(*this, m_accelerators, event);
}
