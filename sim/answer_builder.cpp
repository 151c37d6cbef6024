// SPDX-License-Identifier: Apache-2.0
#include "answer_builder.h"

#include <algorithm>

namespace tgsim {

Bytes buildParameterAnswer(const PrinterState& state) {
    namespace at = parameter_answer;
    const PrinterSettings& settings = state.stored;
    // The answer is zero-filled, so every offset not written below stays 00, as the unused bytes
    // must.
    Bytes answer(kParameterAnswerLength, 0);
    // The first word carries the answer's length; any non-zero value marks
    // the answer valid.
    answer[at::kFirstWord] = static_cast<uint8_t>(kParameterAnswerLength >> 8);
    // 228 is 0x00E4, so the word goes out as 00 E4, high byte first.
    answer[at::kFirstWord + 1] = static_cast<uint8_t>(kParameterAnswerLength & 0xFF);
    // Switch i (counting from 0) sets bit i of byte 25: switches 1 and 3 on give 05. Switches 9
    // and 10 set bits 0 and 1 of byte 24.
    for (size_t i = 0; i < 8; ++i) {
        answer[at::kDipSwitches1To8] |= static_cast<uint8_t>(state.dipSwitches[i] ? 1U << i : 0U);
    }
    answer[at::kDipSwitches9To10] =
        static_cast<uint8_t>((state.dipSwitches[8] ? 1U : 0U) | (state.dipSwitches[9] ? 2U : 0U));
    answer[at::kP0] = settings.parameterBytes[0];
    answer[at::kP1] = settings.parameterBytes[1];
    answer[at::kP2] = settings.parameterBytes[2];
    // A signed density wraps modulo 256 into one byte: -3 goes out as FD.
    answer[at::kThermalDensity] = static_cast<uint8_t>(settings.thermalDensity);
    answer[at::kTransferDensity] = static_cast<uint8_t>(settings.transferDensity);
    for (size_t i = 0; i < settings.positionAdjustments.size(); ++i) {
        // Each adjustment becomes 16 bits at offset 52 + 2i, high byte first. A negative value
        // such as -2 wraps to FFFE and goes out as FF FE.
        const auto value = static_cast<uint16_t>(settings.positionAdjustments[i]);
        answer[at::kPositionAdjustments + 2 * i] = static_cast<uint8_t>(value >> 8);
        answer[at::kPositionAdjustments + 2 * i + 1] = static_cast<uint8_t>(value & 0xFF);
    }
    answer[at::kDhcpBootp] = settings.dhcpBootp;
    answer[at::kRarp] = settings.rarp;
    std::copy(settings.ipAddress.begin(), settings.ipAddress.end(), answer.begin() + at::kIpAddress);
    std::copy(settings.subnetMask.begin(), settings.subnetMask.end(), answer.begin() + at::kSubnetMask);
    std::copy(settings.gateway.begin(), settings.gateway.end(), answer.begin() + at::kGateway);
    // High byte first: port 9100 is 0x238C, so it goes out as 23 8C.
    answer[at::kPort] = static_cast<uint8_t>(settings.port >> 8);
    answer[at::kPort + 1] = static_cast<uint8_t>(settings.port & 0xFF);
    // CR and LF fill the last two bytes, 226 and 227.
    answer[kParameterAnswerLength - 2] = kCr;
    answer[kParameterAnswerLength - 1] = kLf;
    return answer;
}

Bytes buildStatusAnswer(int status) {
    // The status is clamped to 0..kMaxStatus and sent as two ASCII digits. Status 7 gives 01 02 30
    // 37 0D 0A, and a negative status is sent as 00.
    const int shown = std::clamp(status, 0, PrinterState::kMaxStatus);
    return {0x01, 0x02, static_cast<uint8_t>('0' + shown / 10), static_cast<uint8_t>('0' + shown % 10),
            kCr,  kLf};
}

}  // namespace tgsim
