// SPDX-License-Identifier: Apache-2.0
// The printer's status answer: 01 02 and two ASCII characters that give the
// status as a decimal number.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tglink {

// The status number, or nothing when the answer does not begin with 01 02.
// Only the first four bytes are looked at; shorter input is not valid.
std::optional<std::int32_t> decodeStatusAnswer(std::span<const std::uint8_t> answer);

}  // namespace tglink
