// SPDX-License-Identifier: Apache-2.0
// The steps of one network call written directly on sockets, as the
// yardstick for the library: echo, connect, send, receive the answer
// (reading calls), shut the sending side down, wait for the printer's close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace bench {

// Returns false when any step fails. `answer` may be empty for set commands.
bool baselineExchange(const std::uint8_t (&address)[4], std::uint16_t port,
                      std::span<const std::uint8_t> command, std::span<std::uint8_t> answer);

}  // namespace bench
