// SPDX-License-Identifier: Apache-2.0
// TransferTarget.h - the printer a transfer talks to, in the form the link
// library takes it, built afresh for each command from the chosen printer.
#pragma once

#include "tglink.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TransferTarget {
public:
    // A network printer (connection kind 1) is reached at ipAddress and the
    // port that portNumber's decimal text gives; every other kind through the
    // spooler by the printer's name.
    TransferTarget(int connectionKind, std::string_view printerName,
                   const std::array<std::uint8_t, 4>& ipAddress, std::string_view portNumber);
    // The target points into the object's own copy of the printer name.
    TransferTarget(const TransferTarget&) = delete;
    TransferTarget& operator=(const TransferTarget&) = delete;

    const PrinterTarget* get() const { return &m_target; }

private:
    std::string m_printerName;
    PrinterTarget m_target{};
};
