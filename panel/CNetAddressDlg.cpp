// SPDX-License-Identifier: Apache-2.0
#include "CNetAddressDlg.h"

#include "NetAddressStore.h"
#include "PanelMessageBox.h"
#include "PanelMessages.h"
#include "PortText.h"
#include "resource.h"
#include "ui/IpAddressControl.h"
#include "ui/MessageBox.h"

#include <QDialog>
#include <QLineEdit>

CNetAddressDlg::CNetAddressDlg() : ui::Dialog(IDD_NET_ADDRESS) {}

// The members are cleared and then filled from the store or the defaults before the controls are
// set from them. This way the fields always show a complete address.
bool CNetAddressDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    ClearMembers();
    ReadStore();
    GetDlgItemAs<ui::IpAddressControl>(IDC_NET_IP_ADDRESS)->SetAddress(m_ipAddress);
    SetDlgItemText(IDC_NET_PORT_NUMBER, m_portNumber);
    return true;
}

void CNetAddressDlg::OnOK() {
    ClearMembers();
    m_ipAddress = GetDlgItemAs<ui::IpAddressControl>(IDC_NET_IP_ADDRESS)->GetAddress();
    // The members are cleared first, so after a refused port they hold only what was just entered.
    m_portNumber = PortText::FromField(GetDlgItemAs<QLineEdit>(IDC_NET_PORT_NUMBER)->text().toStdU16String());

    // An out-of-range port keeps the dialog open with the focus on the port field, and nothing is
    // written.
    if (!PortText::IsInRange(m_portNumber)) {
        PanelMessageBox(kMsgPortOutOfRange, ui::MB_OK | ui::MB_ICONINFORMATION, window());
        GotoDlgCtrl(IDC_NET_PORT_NUMBER);
        return;
    }

    // A failed write is only reported. The dialog still ends with OK, and the members keep the
    // entered address for the caller.
    const NetAddress confirmed{m_ipAddress, PortText::Value(m_portNumber)};
    if (!NetAddressStore().Write(confirmed)) {
        PanelMessageBox(kMsgAddressStoreNotSaved, ui::MB_OK | ui::MB_ICONEXCLAMATION, window());
    }
    ui::Dialog::OnOK();
}

void CNetAddressDlg::ClearMembers() {
    m_ipAddress.fill(0);
    m_portNumber.clear();
}

// When there is no store, a message is shown and the defaults are offered instead.
void CNetAddressDlg::ReadStore() {
    const std::optional<NetAddress> stored = NetAddressStore().Read();
    if (!stored) {
        PanelMessageBox(kMsgNoAddressStore, ui::MB_OK | ui::MB_ICONEXCLAMATION, window());
        m_ipAddress = kDefaultIpAddress;
        m_portNumber = std::string(PortText::kDefault);
        return;
    }
    m_ipAddress = stored->ipAddress;
    m_portNumber = PortText::FromStoredPort(stored->port);
}
