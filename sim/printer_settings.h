// SPDX-License-Identifier: Apache-2.0
// The settings a printer holds: the three parameter bytes, the eight fine
// adjustments and the network address settings, in the printer's own form.
// A default-constructed value is the factory setting (all zero, port 12000).
#pragma once

#include <array>
#include <cstdint>

namespace tgsim {

using Ipv4Bytes = std::array<uint8_t, 4>;

struct PrinterSettings {
    // p0, p1 and p2: the operating parameters as bits.
    std::array<uint8_t, 3> parameterBytes{};
    int8_t thermalDensity = 0;
    int8_t transferDensity = 0;
    // feed, cut position, automatic cut feed, return position, standby
    // position, X position; in 0.1 mm.
    std::array<int16_t, 6> positionAdjustments{};
    Ipv4Bytes ipAddress{};
    Ipv4Bytes subnetMask{};
    Ipv4Bytes gateway{};
    uint8_t dhcpBootp = 0;  // 0 enabled, otherwise disabled
    uint8_t rarp = 0;       // 0 enabled, otherwise disabled
    uint16_t port = 12000;

    bool operator==(const PrinterSettings&) const = default;
};

}  // namespace tgsim
