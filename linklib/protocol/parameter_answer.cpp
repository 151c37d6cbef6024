// SPDX-License-Identifier: Apache-2.0
// Decodes the parameter answer into PrinterParam, PrinterAdjust and
// PrinterAddress.
#include "parameter_answer.h"

#include <algorithm>
#include <cstring>

namespace tglink {

namespace {

using Answer = std::span<const std::uint8_t, kParameterAnswerLength>;

bool bitSet(std::uint8_t byte, int bit) {
    return ((byte >> bit) & 1) != 0;
}

std::int32_t signedByte(std::uint8_t byte) {
    // Two's complement of one byte: 0xFD is 253, minus 256 gives -3.
    return byte < 0x80 ? std::int32_t{byte} : std::int32_t{byte} - 0x100;
}

std::int32_t signedWord(std::uint8_t high, std::uint8_t low) {
    // High byte first: FF FB is 65531, minus 65536 gives -5. The bytes promote to int, so the
    // product cannot overflow.
    const std::int32_t word = high * 256 + low;
    return word < 0x8000 ? word : word - 0x10000;
}

void decodeParam(const WireLayout& layout, Answer answer, std::span<std::int32_t, TG_PARAM_COUNT> param) {
    const ParameterAnswerLayout& at = layout.parameterAnswer;
    // The fill gives 0 to any element that the layout tables below do not name.
    std::fill(param.begin(), param.end(), 0);
    // DIP switch n from 1 to 8 is bit n-1 of one byte; switches 9 and 10 are bits 0 and 1 of
    // another byte.
    for (int sw = 0; sw < 8; ++sw) {
        param[TG_dipSwitch1 + sw] = bitSet(answer[at.dipSwitches1To8], sw) ? 1 : 0;
    }
    param[TG_dipSwitch9] = bitSet(answer[at.dipSwitches9To10], 0) ? 1 : 0;
    param[TG_dipSwitch10] = bitSet(answer[at.dipSwitches9To10], 1) ? 1 : 0;

    for (const TwoWayBit& entry : layout.twoWayBits) {
        const std::uint8_t byte = answer[at.parameterBytes[indexOf(entry.byte)]];
        param[entry.element] = bitSet(byte, entry.bit) ? 1 : 0;
    }
    for (const ThreeWayBits& entry : layout.threeWayBits) {
        const std::uint8_t byte = answer[at.parameterBytes[indexOf(entry.byte)]];
        const bool first = bitSet(byte, entry.firstBit);
        const bool second = bitSet(byte, entry.firstBit + 1);
        // Equal bits, 00 or 11, decode to 0; only firstBit set gives 1, only the bit above gives
        // 2. This matches the encoder, which sets bit firstBit + value - 1.
        param[entry.element] = first == second ? 0 : (first ? 1 : 2);
    }
}

void decodeAdjust(const ParameterAnswerLayout& at, Answer answer,
                  std::span<std::int32_t, TG_ADJUST_COUNT> adjust) {
    adjust[TG_thermalDensity] = signedByte(answer[at.thermalDensity]);
    adjust[TG_transferDensity] = signedByte(answer[at.transferDensity]);
    std::size_t offset = at.firstPosition;
    for (int element = TG_feedAdjust; element <= TG_xPositionAdjust; ++element) {
        // Positions are read high byte first in two-byte steps, in the same element order that the
        // adjustment command writes them.
        adjust[element] = signedWord(answer[offset], answer[offset + 1]);
        offset += 2;
    }
}

void decodeAddress(const ParameterAnswerLayout& at, Answer answer,
                   std::span<std::int32_t, TG_ADDRESS_COUNT> address) {
    // The address, mask and gateway bytes keep their order in memory.
    for (int element = TG_ipAddress; element <= TG_gateway; ++element) {
        // A raw copy keeps byte order, so answer bytes 192 168 0 10 give an element whose memory
        // bytes are a.b.c.d, as addressBytes in the address encoder expects.
        std::memcpy(&address[element], &answer[at.addressBytes + 4 * element], 4);
    }
    // The raw byte is stored; the header gives 0 as enabled and any non-zero value as disabled.
    address[TG_dhcpBootp] = answer[at.dhcpBootp];
    address[TG_rarp] = answer[at.rarp];
    // High byte first: 0x23 0x8C gives 35 * 256 + 140 = 9100.
    address[TG_port] = answer[at.port] * 256 + answer[at.port + 1];
}

}  // namespace

bool isValidParameterAnswer(std::span<const std::uint8_t, kParameterAnswerLength> answer) {
    // Only the first two bytes decide; an answer starting 00 00 counts as invalid whatever
    // follows.
    return answer[0] != 0 || answer[1] != 0;
}

void decodeParameterAnswer(std::span<const std::uint8_t, kParameterAnswerLength> answer,
                           std::span<std::int32_t, TG_PARAM_COUNT> param,
                           std::span<std::int32_t, TG_ADJUST_COUNT> adjust,
                           std::span<std::int32_t, TG_ADDRESS_COUNT> address) {
    // decodeParam takes the whole layout because it also needs the bit tables; the other two
    // decoders need only the answer offsets.
    decodeParam(kT410Layout, answer, param);
    decodeAdjust(kT410Layout.parameterAnswer, answer, adjust);
    decodeAddress(kT410Layout.parameterAnswer, answer, address);
}

}  // namespace tglink
