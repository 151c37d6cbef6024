// SPDX-License-Identifier: Apache-2.0
// The steps every exported function shares after its target is validated:
// the answer space of the channel and the choice of channel.
#pragma once

#include "channel.h"
#include "tglink.h"

#include <cstddef>
#include <cstdint>

namespace tglink {

// Answer space of a reading exchange on the target's channel.
std::size_t answerLengthFor(const PrinterTarget& target, std::size_t overSpooler, std::size_t overNetwork);

// Hands the exchange to the channel that the target's connection kind names.
std::int32_t runExchange(const PrinterTarget& target, const Exchange& exchange, std::int32_t* systemError);

}  // namespace tglink
