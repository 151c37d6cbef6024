// SPDX-License-Identifier: Apache-2.0
// PrinterPortRange.h - the socket ports the printer can be set to listen on.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kLowestPrinterPort = 10000;
inline constexpr std::int32_t kHighestPrinterPort = 65525;

inline constexpr bool IsPrinterPortInRange(std::int32_t port) {
    return port >= kLowestPrinterPort && port <= kHighestPrinterPort;
}
