// SPDX-License-Identifier: Apache-2.0
// The two ways a call reaches the printer. The call frame validates the
// target, builds the command and then hands one exchange to the channel that
// the target's connection kind names.
#pragma once

#include "tglink.h"

#include <cstddef>
#include <cstdint>

namespace tglink {

struct Exchange {
    const char* documentName;     // spooler document name of the operation
    const std::uint8_t* command;  // command bytes, final NUL included
    std::size_t commandLength;
    std::uint8_t* answer;        // caller-owned and zero-filled; null when no answer is read
    std::size_t answerLength;    // answer bytes the channel may place in `answer`
    std::size_t shortestAnswer;  // a network answer that ends before this many bytes is refused
    std::int32_t noAnswerCode;   // result when the spooler yields no answer (-20 or -30)
};

// Delivers the command as a spooler document and, for a reading exchange,
// fetches the port monitor's answer. Returns 0, -700, -701 or noAnswerCode.
std::int32_t spoolerExchange(const PrinterTarget& target, const Exchange& exchange,
                             std::int32_t* systemError);

// Delivers the command over one TCP connection and, for a reading exchange,
// receives the answer. Returns 0 or -800.
std::int32_t networkExchange(const PrinterTarget& target, const Exchange& exchange,
                             std::int32_t* systemError);

}  // namespace tglink
