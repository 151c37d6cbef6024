// SPDX-License-Identifier: Apache-2.0
// The printer's parameter answer: 228 bytes from which the three settings
// records are decoded.
#pragma once

#include "tglink.h"
#include "wire_layout.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tglink {

inline constexpr std::size_t kParameterAnswerLength = kT410Layout.parameterAnswer.length;

// The answer bytes that are decoded (the port last). An answer that ends
// before them cannot carry the settings: it is a message of another kind,
// such as a status message the printer sent on its own.
inline constexpr std::size_t kParameterAnswerDecodedLength = kT410Layout.parameterAnswer.decodedLength;

// An answer is valid when its first 16-bit word (high byte first) is not 0.
bool isValidParameterAnswer(std::span<const std::uint8_t, kParameterAnswerLength> answer);

// Writes the decoded answer into the three records, each value from where
// kT410Layout places it. Every element of the records is written; bytes of
// the answer not named in the layout are ignored.
void decodeParameterAnswer(std::span<const std::uint8_t, kParameterAnswerLength> answer,
                           std::span<std::int32_t, TG_PARAM_COUNT> param,
                           std::span<std::int32_t, TG_ADJUST_COUNT> adjust,
                           std::span<std::int32_t, TG_ADDRESS_COUNT> address);

}  // namespace tglink
