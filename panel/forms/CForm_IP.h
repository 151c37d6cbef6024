// SPDX-License-Identifier: Apache-2.0
// CForm_IP.h - the tab page "IPアドレス設定": the printer's own network
// settings (PrinterAddress): DHCP/BOOTP and RARP, IP address, subnet mask,
// gateway and the socket port.
//
// The port is checked only when the main window asks for it: it sets
// m_nPortCheck to 1 before a collection; a port outside 10000 to 65525 is
// then refused with a message, left out of the image, and m_nPortCheck set
// to 2. The main window reads it after the collection and sets it back to 0.
#pragma once

#include "SettingsForm.h"
#include "ui/Dialog.h"

#include <cstdint>
#include <string>

namespace ui {
class IpAddressControl;
}

class CForm_IP : public ui::Dialog, public SettingsForm {
public:
    static constexpr std::int32_t kPortUnchecked = 0;
    static constexpr std::int32_t kPortCheckRequested = 1;
    static constexpr std::int32_t kPortRefused = 2;

    CForm_IP();

    void ShowValues(const SettingsImage& image) override;
    // Stores the two choices and the three addresses, then the port (the
    // leading integer of its text, non-numbers as 0) unless the check
    // refuses it. Never fails otherwise.
    void CollectValues(SettingsImage& image) override;

    std::int32_t m_nPortCheck = kPortUnchecked;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    ui::IpAddressControl* AddressControl(int element) const;

    std::string m_portText;
    std::int32_t m_dhcpBootp = -1;
    std::int32_t m_rarp = -1;
};
