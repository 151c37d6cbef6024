// The steps every exported function shares: target validation and the
// choice of channel.
#pragma once

#include "channel.h"
#include "tglink.h"

#include <cstddef>
#include <cstdint>

namespace tglink {

enum class CallKind { Reading, Writing };

// Spooler target: name length 2 to 65535 and a name. Reading calls also need
// a name of at most 244 characters, which is what fits the name of the
// answer value ("GetDevRes," name ",") in its 256-byte buffer.
// Network target: address neither 0.0.0.0 nor 255.255.255.255, port at most
// 65535. Any other connection kind is refused.
bool isValidTarget(const PrinterTarget& target, CallKind kind);

// Answer space of a reading exchange on the target's channel.
std::size_t answerLengthFor(const PrinterTarget& target, std::size_t overSpooler, std::size_t overNetwork);

// Hands the exchange to the channel that the target's connection kind names.
std::int32_t runExchange(const PrinterTarget& target, const Exchange& exchange, std::int32_t* systemError);

}  // namespace tglink
