// SPDX-License-Identifier: Apache-2.0
// The set-adjustment command: two density bytes and six 16-bit positions.
#include "commands.h"

namespace tglink {

std::array<std::uint8_t, kAdjustmentCommandLength> encodeAdjustmentCommand(
    std::span<const std::int32_t, TG_ADJUST_COUNT> adjust) {
    // Only the header is spelled out; every other byte of the array starts at zero, so the two
    // padding bytes and the NUL after the line feed need no writes.
    std::array<std::uint8_t, kAdjustmentCommandLength> command{0x1B, 'K', 'V', 'T', ';',
                                                               'Z',  '2', ';', '2', ','};
    const AdjustmentCommandLayout& at = kT410Layout.adjustmentCommand;
    // Keeping the low 8 bits sends a negative density in two's complement: -3 becomes 0xFD, which
    // signedByte in the answer decoder reads back as -3.
    command[at.thermalDensity] = static_cast<std::uint8_t>(adjust[TG_thermalDensity] & 0xFF);
    command[at.transferDensity] = static_cast<std::uint8_t>(adjust[TG_transferDensity] & 0xFF);
    std::size_t offset = at.firstPosition;
    for (int element = TG_feedAdjust; element <= TG_xPositionAdjust; ++element) {
        // Casting to unsigned first keeps the shifts defined for negative values: -5 becomes
        // 0xFFFFFFFB and is sent as FF FB.
        const auto value = static_cast<std::uint32_t>(adjust[element]);
        command[offset] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
        command[offset + 1] = static_cast<std::uint8_t>(value & 0xFF);
        offset += 2;
    }
    command[at.lineFeed] = 0x0A;
    return command;
}

}  // namespace tglink
