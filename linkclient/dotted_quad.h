// SPDX-License-Identifier: Apache-2.0
// IPv4 addresses in dotted decimal, a.b.c.d: four numbers 0 to 255 written
// without signs, spaces or leading zeros (a leading zero reads as octal to
// some programs, so it is refused rather than guessed at).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tgclient {

using Octets = std::array<std::uint8_t, 4>;

std::optional<Octets> parseDottedQuad(std::string_view text);
std::string formatDottedQuad(const Octets& octets);

}  // namespace tgclient
