// SPDX-License-Identifier: Apache-2.0
// The three commands that carry no record.
#include "commands.h"

namespace tglink {

namespace {
constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kLf = 0x0A;
}  // namespace

std::array<std::uint8_t, kStatusRequestLength> statusRequestCommand() {
    return {kEsc, 'W', 'S', kLf, 0x00};
}

std::array<std::uint8_t, kParameterRequestLength> parameterRequestCommand() {
    return {kEsc, 'K', 'V', 'T', ';', 'Z', '2', ';', '0', kLf, 0x00};
}

std::array<std::uint8_t, kResetLength> resetCommand() {
    return {kEsc, 'Z', '0', kLf, 0x00};
}

}  // namespace tglink
