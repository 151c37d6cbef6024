// SPDX-License-Identifier: Apache-2.0
// The printer commands the six library operations send. Every command starts
// with ESC and ends with LF followed by one NUL byte, which is sent as well.
// The encoders never fail: any record contents give a complete command.
#pragma once

#include "tglink.h"
#include "wire_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tglink {

inline constexpr std::size_t kStatusRequestLength = kT410Layout.statusRequestLength;
inline constexpr std::size_t kParameterRequestLength = kT410Layout.parameterRequestLength;
inline constexpr std::size_t kResetLength = kT410Layout.resetLength;
inline constexpr std::size_t kParameterCommandLength = kT410Layout.parameterCommand.length;
inline constexpr std::size_t kAdjustmentCommandLength = kT410Layout.adjustmentCommand.length;
inline constexpr std::size_t kAddressBlockCapacity = kT410Layout.addressCommands.capacity;

// ESC "WS" LF NUL: asks for the status answer.
std::array<std::uint8_t, kStatusRequestLength> statusRequestCommand();

// ESC "KVT;Z2;0" LF NUL: asks for the parameter answer.
std::array<std::uint8_t, kParameterRequestLength> parameterRequestCommand();

// ESC "Z0" LF NUL: restarts the printer with the values sent before.
std::array<std::uint8_t, kResetLength> resetCommand();

// ESC "KVT;Z2;1," p0 p1 00 00 p2 00 00 00 LF NUL from the operating parameters
// (elements 10 to 28; the DIP switch elements are never sent).
std::array<std::uint8_t, kParameterCommandLength> encodeParameterCommand(
    std::span<const std::int32_t, TG_PARAM_COUNT> param);

// ESC "KVT;Z2;2," two density bytes, six 16-bit positions high byte first,
// 00 00 LF NUL.
std::array<std::uint8_t, kAdjustmentCommandLength> encodeAdjustmentCommand(
    std::span<const std::int32_t, TG_ADJUST_COUNT> adjust);

// The six address commands, each followed by one NUL byte, one after the
// other; `length` counts the bytes to send (103).
struct AddressCommandBlock {
    std::array<std::uint8_t, kAddressBlockCapacity> bytes{};
    std::size_t length = 0;
};

AddressCommandBlock encodeAddressCommands(std::span<const std::int32_t, TG_ADDRESS_COUNT> address);

}  // namespace tglink
