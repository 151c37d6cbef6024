// SPDX-License-Identifier: Apache-2.0
// The set-parameter command: the nineteen operating parameters as bits.
#include "commands.h"

namespace tglink {

namespace {

bool twoWayBitSet(std::int32_t value, BitRule rule) {
    // WhenOne sets the bit only for 1, so 2 or -1 leave it clear; WhenNonZero sets it for any
    // value except 0.
    return rule == BitRule::WhenOne ? value == 1 : value != 0;
}

}  // namespace

std::array<std::uint8_t, kParameterCommandLength> encodeParameterCommand(
    std::span<const std::int32_t, TG_PARAM_COUNT> param) {
    const WireLayout& layout = kT410Layout;
    const ParameterByteOffsets& at = layout.parameterCommand.parameterBytes;
    // Every byte after the header starts at zero, so p0, p1 and p2 begin clear, only the |= below
    // sets bits, and the unused bytes stay 00.
    std::array<std::uint8_t, kParameterCommandLength> command{0x1B, 'K', 'V', 'T', ';',
                                                              'Z',  '2', ';', '1', ','};
    for (const TwoWayBit& entry : layout.twoWayBits) {
        if (twoWayBitSet(param[entry.element], entry.rule)) {
            command[at[indexOf(entry.byte)]] |= static_cast<std::uint8_t>(1u << entry.bit);
        }
    }
    for (const ThreeWayBits& entry : layout.threeWayBits) {
        const std::int32_t value = param[entry.element];
        // Any value other than 1 or 2, including 0, sets no bit; value 2 with firstBit 6 sets bit
        // 7.
        if (value == 1 || value == 2) {
            const int bit = entry.firstBit + (value - 1);
            command[at[indexOf(entry.byte)]] |= static_cast<std::uint8_t>(1u << bit);
        }
    }
    command[layout.parameterCommand.lineFeed] = 0x0A;
    return command;
}

}  // namespace tglink
