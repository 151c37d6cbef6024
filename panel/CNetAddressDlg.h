// SPDX-License-Identifier: Apache-2.0
// CNetAddressDlg.h - asks for the IP address and socket port of a network
// printer, offering what was confirmed last time (the store "SetIP" in the
// current directory) or the defaults 192.168.10.20 and 12000.
#pragma once

#include "ui/Dialog.h"

#include <array>
#include <cstdint>
#include <string>

class CNetAddressDlg : public ui::Dialog {
public:
    static constexpr std::array<std::uint8_t, 4> kDefaultIpAddress{192, 168, 10, 20};

    CNetAddressDlg();

    // After OK: the address, first octet first, and the port as decimal text
    // of at most five characters that reads as 10000 to 65535.
    std::array<std::uint8_t, 4> m_ipAddress{};
    std::string m_portNumber;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ClearMembers();
    void ReadStore();
};
