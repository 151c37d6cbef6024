// SPDX-License-Identifier: Apache-2.0
// PortText.h - the socket port of a network printer as the address dialog
// holds it: decimal text of at most five characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class PortText {
public:
    static constexpr std::size_t kMaxLength = 5;
    static constexpr std::string_view kDefault = "12000";
    static constexpr int kLowest = 10000;
    static constexpr int kHighest = 65535;

    // The first five characters of the port field. A character outside ASCII
    // is kept as '?', which ends the number just as the character would.
    static std::string FromField(std::u16string_view field);

    // The number the text starts with, as decimal conversion reads it:
    // white space skipped, an optional sign, then digits up to the first
    // other character; no digits give 0.
    static int Value(std::string_view text);

    // True when the number the text starts with, taken as an unsigned 32-bit
    // value, lies from 10000 to 65535 (so a negative number fails).
    static bool IsInRange(std::string_view text);

    // A stored port as the field shows it: its decimal text, or the default
    // port when that text would not fit in five characters.
    static std::string FromStoredPort(std::int32_t port);
};
