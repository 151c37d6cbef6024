// SPDX-License-Identifier: Apache-2.0
// Where an answer received over TCP ends. An answer is complete when its last
// two bytes are CR LF or LF NUL; such a pair anywhere before the end means the
// answer is malformed.
#pragma once

#include <cstdint>
#include <span>

namespace tglink {

enum class AnswerFraming {
    Incomplete,
    Complete,
    Malformed
};

AnswerFraming classifyAnswer(std::span<const std::uint8_t> received);

}  // namespace tglink
