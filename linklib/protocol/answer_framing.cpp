// SPDX-License-Identifier: Apache-2.0
#include "answer_framing.h"

namespace tglink {

namespace {

bool isTerminatorPair(std::uint8_t first, std::uint8_t second) {
    return (first == 0x0D && second == 0x0A) || (first == 0x0A && second == 0x00);
}

}  // namespace

AnswerFraming classifyAnswer(std::span<const std::uint8_t> received) {
    const std::size_t size = received.size();
    if (size < 2)
        return AnswerFraming::Incomplete;
    // The end is checked first, so an answer ending in a terminator pair is complete even if
    // another pair appears earlier.
    if (isTerminatorPair(received[size - 2], received[size - 1]))
        return AnswerFraming::Complete;
    // A terminator pair before the end means bytes followed the end of an answer; with no pair at
    // all, the answer is still incomplete.
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (isTerminatorPair(received[i], received[i + 1]))
            return AnswerFraming::Malformed;
    }
    return AnswerFraming::Incomplete;
}

}  // namespace tglink
