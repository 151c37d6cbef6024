// SPDX-License-Identifier: Apache-2.0
// Where each operating parameter lives in the three parameter bytes p0, p1
// and p2. The set-parameter command and the parameter answer use the same bit
// layout, only at different offsets.
#pragma once

#include "tglink.h"

#include <array>
#include <cstddef>

namespace tglink {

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

inline constexpr std::array<TwoWayBit, 14> kTwoWayBits{{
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
}};

inline constexpr std::array<ThreeWayBits, 5> kThreeWayBits{{
    {TG_autoStatusSend, ParameterByte::P1, 6},
    {TG_autoCutReturnTime, ParameterByte::P2, 0},
    {TG_printDirection, ParameterByte::P2, 2},
    {TG_mirrorPrint, ParameterByte::P2, 4},
    {TG_backFeedSpeed, ParameterByte::P2, 6},
}};

// Offsets of p0, p1, p2 in the set-parameter command and in the answer.
inline constexpr std::array<std::size_t, 3> kCommandByteOffset{10, 11, 14};
inline constexpr std::array<std::size_t, 3> kAnswerByteOffset{34, 35, 38};

constexpr std::size_t indexOf(ParameterByte byte) {
    return static_cast<std::size_t>(byte);
}

}  // namespace tglink
