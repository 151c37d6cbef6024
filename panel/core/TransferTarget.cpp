// SPDX-License-Identifier: Apache-2.0
#include "TransferTarget.h"

#include "ConnectionKind.h"
#include "PortText.h"

TransferTarget::TransferTarget(int connectionKind, std::string_view printerName,
                               const std::array<std::uint8_t, 4>& ipAddress, std::string_view portNumber)
    : m_printerName(printerName) {
    // The network branch leaves printerName and its length at the zero that m_target{} gave them.
    // The spooler branch leaves ipAddress and port at zero.
    if (connectionKind == kConnectionNetwork) {
        m_target.connectionKind = TG_CONNECTION_NETWORK;
        for (std::size_t octet = 0; octet < ipAddress.size(); ++octet) {
            m_target.ipAddress[octet] = ipAddress[octet];
        }
        m_target.port = static_cast<std::uint32_t>(PortText::Value(portNumber));
        return;
    }
    m_target.connectionKind = TG_CONNECTION_SPOOLER;
    m_target.printerNameLength = static_cast<std::uint32_t>(m_printerName.size());
    // The pointer comes from the member string, not from the argument. It therefore stays valid as
    // long as this object lives, which is why copying is deleted.
    m_target.printerName = m_printerName.c_str();
}
