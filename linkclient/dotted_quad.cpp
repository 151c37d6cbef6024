// SPDX-License-Identifier: Apache-2.0
#include "dotted_quad.h"

#include "decimal_text.h"

namespace tgclient {

std::optional<Octets> parseDottedQuad(std::string_view text) {
    Octets octets{};
    for (std::size_t index = 0; index < octets.size(); ++index) {
        // Each of the first three parts ends at the next dot, and the fourth takes the rest. So
        // "1.2.3" fails at the third part, which has no dot, and "1.2.3.4.5" fails because "4.5"
        // is not a number.
        const std::size_t dot = index + 1 < octets.size() ? text.find('.') : text.size();
        if (dot == std::string_view::npos) {
            return std::nullopt;
        }
        const auto number = parseUnsignedDecimal(text.substr(0, dot), 255);
        if (!number) {
            return std::nullopt;
        }
        octets[index] = static_cast<std::uint8_t>(*number);
        // The last part consumes the whole remainder. Each earlier part also drops its dot.
        text.remove_prefix(dot == text.size() ? dot : dot + 1);
    }
    return octets;
}

std::string formatDottedQuad(const Octets& octets) {
    // The uint8_t octets promote to int, so each prints as a number and not as a character.
    return std::to_string(octets[0]) + '.' + std::to_string(octets[1]) + '.' + std::to_string(octets[2]) +
           '.' + std::to_string(octets[3]);
}

}  // namespace tgclient
