// SPDX-License-Identifier: Apache-2.0
// Decodes the parameter answer into PrinterParam, PrinterAdjust and
// PrinterAddress.
#include "parameter_answer.h"

#include "parameter_bits.h"

#include <algorithm>
#include <cstring>

namespace tglink {

namespace {

constexpr std::size_t kDipSwitches9To10 = 24;
constexpr std::size_t kDipSwitches1To8 = 25;
constexpr std::size_t kThermalDensity = 50;
constexpr std::size_t kTransferDensity = 51;
constexpr std::size_t kFirstPosition = 52;
constexpr std::size_t kDhcpBootp = 82;
constexpr std::size_t kRarp = 83;
constexpr std::size_t kAddressBytes = 84;
constexpr std::size_t kPort = 96;

bool bitSet(std::uint8_t byte, int bit) {
    return ((byte >> bit) & 1) != 0;
}

std::int32_t signedByte(std::uint8_t byte) {
    return byte < 0x80 ? std::int32_t{byte} : std::int32_t{byte} - 0x100;
}

std::int32_t signedWord(std::uint8_t high, std::uint8_t low) {
    const std::int32_t word = high * 256 + low;
    return word < 0x8000 ? word : word - 0x10000;
}

void decodeParam(std::span<const std::uint8_t, kParameterAnswerLength> answer,
                 std::span<std::int32_t, TG_PARAM_COUNT> param) {
    std::fill(param.begin(), param.end(), 0);
    for (int sw = 0; sw < 8; ++sw) {
        param[TG_dipSwitch1 + sw] = bitSet(answer[kDipSwitches1To8], sw) ? 1 : 0;
    }
    param[TG_dipSwitch9] = bitSet(answer[kDipSwitches9To10], 0) ? 1 : 0;
    param[TG_dipSwitch10] = bitSet(answer[kDipSwitches9To10], 1) ? 1 : 0;

    for (const TwoWayBit& entry : kTwoWayBits) {
        const std::uint8_t byte = answer[kAnswerByteOffset[indexOf(entry.byte)]];
        param[entry.element] = bitSet(byte, entry.bit) ? 1 : 0;
    }
    for (const ThreeWayBits& entry : kThreeWayBits) {
        const std::uint8_t byte = answer[kAnswerByteOffset[indexOf(entry.byte)]];
        const bool first = bitSet(byte, entry.firstBit);
        const bool second = bitSet(byte, entry.firstBit + 1);
        param[entry.element] = first == second ? 0 : (first ? 1 : 2);
    }
}

void decodeAdjust(std::span<const std::uint8_t, kParameterAnswerLength> answer,
                  std::span<std::int32_t, TG_ADJUST_COUNT> adjust) {
    adjust[TG_thermalDensity] = signedByte(answer[kThermalDensity]);
    adjust[TG_transferDensity] = signedByte(answer[kTransferDensity]);
    std::size_t offset = kFirstPosition;
    for (int element = TG_feedAdjust; element <= TG_xPositionAdjust; ++element) {
        adjust[element] = signedWord(answer[offset], answer[offset + 1]);
        offset += 2;
    }
}

void decodeAddress(std::span<const std::uint8_t, kParameterAnswerLength> answer,
                   std::span<std::int32_t, TG_ADDRESS_COUNT> address) {
    // The address, mask and gateway bytes keep their order in memory.
    for (int element = TG_ipAddress; element <= TG_gateway; ++element) {
        std::memcpy(&address[element], &answer[kAddressBytes + 4 * element], 4);
    }
    address[TG_dhcpBootp] = answer[kDhcpBootp];
    address[TG_rarp] = answer[kRarp];
    address[TG_port] = answer[kPort] * 256 + answer[kPort + 1];
}

}  // namespace

bool isValidParameterAnswer(std::span<const std::uint8_t, kParameterAnswerLength> answer) {
    return answer[0] != 0 || answer[1] != 0;
}

void decodeParameterAnswer(std::span<const std::uint8_t, kParameterAnswerLength> answer,
                           std::span<std::int32_t, TG_PARAM_COUNT> param,
                           std::span<std::int32_t, TG_ADJUST_COUNT> adjust,
                           std::span<std::int32_t, TG_ADDRESS_COUNT> address) {
    decodeParam(answer, param);
    decodeAdjust(answer, adjust);
    decodeAddress(answer, address);
}

}  // namespace tglink
