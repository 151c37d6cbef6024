// SPDX-License-Identifier: Apache-2.0
// The T410's wire layout as one value: the length of every command and
// answer, where each element of the three settings records sits in the
// commands that set them and in the parameter answer that reports them, and
// the bit table of the operating parameters. The encoders and decoders take
// every offset, length and bit from kT410Layout; the checks at the end of
// this file keep it consistent.
#pragma once

#include "tglink.h"

#include <array>
#include <cstddef>

namespace tglink {

// The three parameter bytes p0, p1 and p2 that carry the operating
// parameters as bits.
enum class ParameterByte {
    P0,
    P1,
    P2
};

// How a two-way element sets its bit: only the value 1, or any non-zero value.
enum class BitRule {
    WhenOne,
    WhenNonZero
};

struct TwoWayBit {
    PrinterParamElement element;
    ParameterByte byte;
    int bit;
    BitRule rule;
};

// A three-way element: value 1 sets `firstBit`, value 2 the bit above it.
struct ThreeWayBits {
    PrinterParamElement element;
    ParameterByte byte;
    int firstBit;
};

// Where p0, p1 and p2 sit in a command or an answer.
using ParameterByteOffsets = std::array<std::size_t, 3>;

// ESC "KVT;Z2;1," p0 p1 00 00 p2 00 00 00 LF NUL.
struct ParameterCommandLayout {
    std::size_t length;  // the NUL after LF included
    ParameterByteOffsets parameterBytes;
    std::size_t lineFeed;
};

// ESC "KVT;Z2;2," two density bytes, six 16-bit positions high byte first,
// 00 00 LF NUL.
struct AdjustmentCommandLayout {
    std::size_t length;
    std::size_t thermalDensity;
    std::size_t transferDensity;
    std::size_t firstPosition;  // feedAdjust; the five after it follow, two bytes each
    std::size_t lineFeed;
};

// The six address commands one after the other, each followed by a NUL;
// their length depends on the values (103 bytes as the encoder writes them).
struct AddressCommandsLayout {
    std::size_t capacity;  // room for the block, far above its length
};

// The parameter answer.
struct ParameterAnswerLayout {
    std::size_t length;
    // The bytes that are decoded (the port last). An answer that ends before
    // them cannot carry the settings.
    std::size_t decodedLength;
    std::size_t dipSwitches9To10;  // bit 0: switch 9, bit 1: switch 10
    std::size_t dipSwitches1To8;   // bit n: switch n + 1
    ParameterByteOffsets parameterBytes;
    std::size_t thermalDensity;
    std::size_t transferDensity;
    std::size_t firstPosition;  // feedAdjust; the five after it follow, two bytes each
    std::size_t dhcpBootp;
    std::size_t rarp;
    std::size_t addressBytes;  // address, mask and gateway, four bytes each in memory order
    std::size_t port;          // high byte first
};

// The status answer: 01 02 and two status characters; through the spooler
// the reply is read whole, over TCP the answer ends after 13 bytes.
struct StatusAnswerLayout {
    std::size_t overSpooler;
    std::size_t overNetwork;
};

struct WireLayout {
    std::size_t statusRequestLength;     // ESC "WS" LF NUL
    std::size_t parameterRequestLength;  // ESC "KVT;Z2;0" LF NUL
    std::size_t resetLength;             // ESC "Z0" LF NUL
    ParameterCommandLayout parameterCommand;
    AdjustmentCommandLayout adjustmentCommand;
    AddressCommandsLayout addressCommands;
    ParameterAnswerLayout parameterAnswer;
    StatusAnswerLayout statusAnswer;
    // The operating parameters (elements 10 to 28) in p0, p1 and p2; the
    // set-parameter command and the parameter answer use the same bits.
    std::array<TwoWayBit, 14> twoWayBits;
    std::array<ThreeWayBits, 5> threeWayBits;
};

// The number of 16-bit positions of PrinterAdjust (feedAdjust to
// xPositionAdjust).
inline constexpr std::size_t kPositionCount = TG_xPositionAdjust - TG_feedAdjust + 1;

inline constexpr WireLayout kT410Layout{
    .statusRequestLength = 5,
    .parameterRequestLength = 11,
    .resetLength = 5,
    .parameterCommand = {.length = 20, .parameterBytes = {10, 11, 14}, .lineFeed = 18},
    .adjustmentCommand =
        {.length = 28, .thermalDensity = 10, .transferDensity = 11, .firstPosition = 12, .lineFeed = 26},
    .addressCommands = {.capacity = 256},
    .parameterAnswer = {.length = 228,
                        .decodedLength = 98,
                        .dipSwitches9To10 = 24,
                        .dipSwitches1To8 = 25,
                        .parameterBytes = {34, 35, 38},
                        .thermalDensity = 50,
                        .transferDensity = 51,
                        .firstPosition = 52,
                        .dhcpBootp = 82,
                        .rarp = 83,
                        .addressBytes = 84,
                        .port = 96},
    .statusAnswer = {.overSpooler = 16, .overNetwork = 13},
    .twoWayBits = {{
        {TG_wireBreakErrorAtPowerOn, ParameterByte::P0, 0, BitRule::WhenOne},
        {TG_paperCheckAtPowerOn, ParameterByte::P0, 1, BitRule::WhenOne},
        {TG_errorBuzzer, ParameterByte::P0, 2, BitRule::WhenOne},
        {TG_coverCloseStopPosition, ParameterByte::P0, 3, BitRule::WhenOne},
        {TG_cutterMode, ParameterByte::P0, 4, BitRule::WhenOne},
        {TG_autoTopAlignment, ParameterByte::P0, 5, BitRule::WhenOne},
        {TG_thinPaperMode, ParameterByte::P0, 6, BitRule::WhenNonZero},
        {TG_blackMarkEdge, ParameterByte::P0, 7, BitRule::WhenNonZero},
        {TG_zeroSlash, ParameterByte::P1, 0, BitRule::WhenOne},
        {TG_startupState, ParameterByte::P1, 1, BitRule::WhenOne},
        {TG_feedSwitchPrint, ParameterByte::P1, 2, BitRule::WhenOne},
        {TG_autoCutFeed, ParameterByte::P1, 3, BitRule::WhenOne},
        {TG_parallelAckWidth, ParameterByte::P1, 4, BitRule::WhenOne},
        {TG_inputPrime, ParameterByte::P1, 5, BitRule::WhenOne},
    }},
    .threeWayBits = {{
        {TG_autoStatusSend, ParameterByte::P1, 6},
        {TG_autoCutReturnTime, ParameterByte::P2, 0},
        {TG_printDirection, ParameterByte::P2, 2},
        {TG_mirrorPrint, ParameterByte::P2, 4},
        {TG_backFeedSpeed, ParameterByte::P2, 6},
    }},
};

constexpr std::size_t indexOf(ParameterByte byte) {
    return static_cast<std::size_t>(byte);
}

namespace layout_checks {

// Every operating parameter has bits of its own, and no two elements share
// a bit.
constexpr bool bitsAreDistinct(const WireLayout& layout) {
    std::array<unsigned, 3> used{};
    std::array<bool, TG_PARAM_COUNT> placed{};
    const auto claim = [&](PrinterParamElement element, ParameterByte byte, int bit) {
        const unsigned mask = 1u << bit;
        if (bit < 0 || bit > 7 || (used[indexOf(byte)] & mask) || placed[element])
            return false;
        used[indexOf(byte)] |= mask;
        return true;
    };
    for (const TwoWayBit& entry : layout.twoWayBits) {
        if (!claim(entry.element, entry.byte, entry.bit))
            return false;
        placed[entry.element] = true;
    }
    for (const ThreeWayBits& entry : layout.threeWayBits) {
        if (!claim(entry.element, entry.byte, entry.firstBit) ||
            !claim(entry.element, entry.byte, entry.firstBit + 1))
            return false;
        placed[entry.element] = true;
    }
    for (int element = TG_wireBreakErrorAtPowerOn; element < TG_PARAM_COUNT; ++element) {
        if (!placed[static_cast<std::size_t>(element)])
            return false;
    }
    return true;
}

constexpr bool offsetsFitBefore(const ParameterByteOffsets& offsets, std::size_t end) {
    for (std::size_t offset : offsets) {
        if (offset >= end)
            return false;
    }
    return true;
}

constexpr bool commandsFit(const WireLayout& layout) {
    const ParameterCommandLayout& parameter = layout.parameterCommand;
    const AdjustmentCommandLayout& adjustment = layout.adjustmentCommand;
    return offsetsFitBefore(parameter.parameterBytes, parameter.lineFeed) &&
           parameter.lineFeed + 2 == parameter.length &&
           adjustment.thermalDensity < adjustment.firstPosition &&
           adjustment.transferDensity < adjustment.firstPosition &&
           adjustment.firstPosition + 2 * kPositionCount <= adjustment.lineFeed &&
           adjustment.lineFeed + 2 == adjustment.length;
}

constexpr bool answerFits(const ParameterAnswerLayout& answer) {
    return offsetsFitBefore(answer.parameterBytes, answer.decodedLength) &&
           answer.firstPosition + 2 * kPositionCount <= answer.dhcpBootp &&
           answer.addressBytes + 4 * (TG_gateway + 1) <= answer.port &&
           answer.port + 2 == answer.decodedLength && answer.decodedLength <= answer.length;
}

}  // namespace layout_checks

static_assert(layout_checks::bitsAreDistinct(kT410Layout));
static_assert(layout_checks::commandsFit(kT410Layout));
static_assert(layout_checks::answerFits(kT410Layout.parameterAnswer));

}  // namespace tglink
