// SPDX-License-Identifier: Apache-2.0
// PrinterFamily.h - which installed printers belong to the printer family the
// panel serves, and what the list shows in its second column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// True when the driver name contains one of the family's model strings
// anywhere (case-sensitive).
bool IsFamilyDriver(std::string_view driverName);

// The second column: the server name for a printer connection whose
// attribute word is exactly the network attribute, the port name otherwise.
std::string ConnectionColumnText(std::uint32_t attributes, std::string_view serverName,
                                 std::string_view portName);
