// SPDX-License-Identifier: Apache-2.0
// DipSwitchText.h - the seven lines that say what the printer's DIP switches
// select, as the DIP switch page shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// States of switches 1 to 10 (PrinterParam elements 0 to 9): 0 OFF, 1 ON,
// anything else unrecognised.
using DipSwitchStates = std::array<std::int32_t, 10>;

inline constexpr std::int32_t kDipSwitchOff = 0;
inline constexpr std::int32_t kDipSwitchOn = 1;

// The lines for switches 1-2, 3-4, 5, 6-7, 8, 9 and 10, in that order, each
// ended by CR LF. A group with any unrecognised state gets its "不明" line.
std::string DipSwitchText(const DipSwitchStates& states);
