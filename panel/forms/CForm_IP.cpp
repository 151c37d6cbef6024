// SPDX-License-Identifier: Apache-2.0
#include "CForm_IP.h"

#include "FormResource.h"
#include "PanelMessageBox.h"
#include "PanelMessages.h"
#include "PrinterPortRange.h"
#include "tglink.h"
#include "ui/DataExchange.h"
#include "ui/IpAddressControl.h"
#include "ui/MessageBox.h"
#include "ui/NumberText.h"

#include <array>

namespace {

// The address controls of ipAddress, subnetMask and gateway.
constexpr std::array kAddressControls{IDC_FORM_IP_ADDRESS, IDC_FORM_SUBNET_MASK, IDC_FORM_GATEWAY};

}  // namespace

CForm_IP::CForm_IP() : ui::Dialog(IDD_FORM_IP) {}

void CForm_IP::ShowValues(const SettingsImage& image) {
    m_dhcpBootp = image.AddressValue(TG_dhcpBootp);
    m_rarp = image.AddressValue(TG_rarp);
    // The port goes to its edit as decimal text, for example 12000 as "12000"; CollectValues
    // parses it back.
    m_portText = std::to_string(image.AddressValue(TG_port));
    // The three address elements are set on their controls directly, because DoDataExchange covers
    // only the two choices and the port. A control that is not found is skipped.
    for (int element = TG_ipAddress; element <= TG_gateway; ++element) {
        if (ui::IpAddressControl* control = AddressControl(element)) {
            control->SetAddress(image.AddressOctets(element));
        }
    }
    UpdateData(false);
}

void CForm_IP::CollectValues(SettingsImage& image) {
    // Pulls the radio choices and the port text into the members before anything is stored.
    UpdateData(true);
    image.SetAddressValue(TG_dhcpBootp, m_dhcpBootp);
    image.SetAddressValue(TG_rarp, m_rarp);
    for (int element = TG_ipAddress; element <= TG_gateway; ++element) {
        if (const ui::IpAddressControl* control = AddressControl(element)) {
            image.SetAddressOctets(element, control->GetAddress());
        }
    }
    // Takes the leading integer of the port text, so "12000x" gives 12000.
    const std::int32_t port = ui::leadingInteger(m_portText);
    // The range check runs only when the main window has set m_nPortCheck to 1. On refusal the
    // choices and addresses are already stored, while the image keeps its previous port. The value
    // 2 tells the main window which case happened.
    if (m_nPortCheck == kPortCheckRequested && !IsPrinterPortInRange(port)) {
        m_nPortCheck = kPortRefused;
        PanelMessageBox(kMsgPrinterPortOutOfRange, ui::MB_OK | ui::MB_ICONINFORMATION, window());
        return;
    }
    image.SetAddressValue(TG_port, port);
}

void CForm_IP::DoDataExchange(ui::DataExchange& dx) {
    dx.Radio(IDC_DHCP_BOOTP_ENABLED, m_dhcpBootp);
    dx.Radio(IDC_RARP_ENABLED, m_rarp);
    dx.Text(IDC_FORM_PORT, m_portText);
}

ui::IpAddressControl* CForm_IP::AddressControl(int element) const {
    // Uses the element as the index into kAddressControls, so elements 0 to 2 select the three
    // controls. The .at call throws std::out_of_range for any other element.
    return GetDlgItemAs<ui::IpAddressControl>(kAddressControls.at(static_cast<std::size_t>(element)));
}
