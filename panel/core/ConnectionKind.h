// SPDX-License-Identifier: Apache-2.0
// ConnectionKind.h - how the panel reaches the chosen printer, decided by the
// description of the port the printer is attached to.
#pragma once

#include <optional>
#include <string_view>

enum ConnectionKind : int {
    kConnectionUsbPort = 0,    // USB virtual printer port, through the spooler
    kConnectionNetwork = 1,    // network printer, over TCP at the address the user gives
    kConnectionLocalPort = 2,  // local port, through the spooler; sends are not read back
};

// Exact, case-sensitive comparisons in a fixed order, the first match
// deciding. Nothing for a description the panel does not support (the empty
// one included).
std::optional<ConnectionKind> ClassifyPortDescription(std::string_view description);
