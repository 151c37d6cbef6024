// SPDX-License-Identifier: Apache-2.0
// Byte strings written in tests as text ("1B 4B" or escaped C strings), and
// printed as hex when an expectation fails.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tglinktest {

using Bytes = std::vector<std::uint8_t>;

// "1B 57 53 0A 00" -> bytes.
inline Bytes hexBytes(std::string_view hex) {
    Bytes bytes;
    std::size_t i = 0;
    while (i < hex.size()) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// Characters of `text`, embedded NULs included.
inline Bytes textBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline std::string hexText(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

}  // namespace tglinktest
