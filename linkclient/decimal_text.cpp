// SPDX-License-Identifier: Apache-2.0
#include "decimal_text.h"

#include <charconv>

namespace tgclient {

// A digit is required up front because from_chars would otherwise accept a leading minus for some
// inputs, and the same check refuses empty text and leading zeros. So "0" reads as 0 and "012" is
// refused. from_chars must then consume every character, and a value past uint32 gives an error
// code. For example, "4294967296" is refused even with the largest maximum.
std::optional<std::uint32_t> parseUnsignedDecimal(std::string_view text, std::uint32_t maximum) {
    if (text.empty() || (text.size() > 1 && text.front() == '0') || text.front() < '0' ||
        text.front() > '9') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > maximum) {
        return std::nullopt;
    }
    return value;
}

// Up to 2147483648 is allowed for the magnitude so that "-2147483648" fits, and a positive value
// is then capped at 2147483647. "-" and "--5" fail because what follows the sign is empty or not a
// digit. "-0" reads as 0.
std::optional<std::int32_t> parseSignedDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const auto magnitude = parseUnsignedDecimal(negative ? text.substr(1) : text, 2147483648u);
    if (!magnitude || (!negative && *magnitude > 2147483647u)) {
        return std::nullopt;
    }
    // Negating through int64 keeps -2147483648 from overflowing before the narrowing cast.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*magnitude)
                                              : static_cast<std::int64_t>(*magnitude));
}

}  // namespace tgclient
