// SPDX-License-Identifier: Apache-2.0
// The two answers of the printer, built byte by byte from its state.
#pragma once

#include "bytes.h"
#include "printer_state.h"

namespace tgsim {

constexpr size_t kParameterAnswerLength = 228;

// Offsets inside the parameter answer.
namespace parameter_answer {
constexpr size_t kFirstWord = 0;  // 2 bytes, non-zero in a valid answer
constexpr size_t kDipSwitches9To10 = 24;
constexpr size_t kDipSwitches1To8 = 25;
constexpr size_t kP0 = 34;
constexpr size_t kP1 = 35;
constexpr size_t kP2 = 38;
constexpr size_t kThermalDensity = 50;
constexpr size_t kTransferDensity = 51;
constexpr size_t kPositionAdjustments = 52;  // six 16-bit values, high byte first
constexpr size_t kDhcpBootp = 82;
constexpr size_t kRarp = 83;
constexpr size_t kIpAddress = 84;
constexpr size_t kSubnetMask = 88;
constexpr size_t kGateway = 92;
constexpr size_t kPort = 96;
}  // namespace parameter_answer

// 228 bytes: the stored settings, DIP switches, unused bytes zero, CR LF at
// the end. Data bytes are what they are: an address 10.0.x.x puts 0A 00
// inside the answer, as the printer does.
Bytes buildParameterAnswer(const PrinterState& state);

// 01 02, the status as two decimal digits, CR LF.
Bytes buildStatusAnswer(int status);

}  // namespace tgsim
