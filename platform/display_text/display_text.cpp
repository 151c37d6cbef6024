// SPDX-License-Identifier: Apache-2.0
#include "display_text.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace tgtext {
namespace {

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length;
};

// The UTF-8 character at the start of `text`, or nothing when its first
// bytes are not a valid, shortest encoding of a scalar value.
std::optional<DecodedCharacter> decodeCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(text[i]);
    };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        return DecodedCharacter{lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return DecodedCharacter{codePoint, length};
}

bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Characters that end a line or paragraph besides the C0 and C1 controls
// (LF, VT, FF, CR, NEL): the line separator U+2028 and the paragraph
// separator U+2029.
bool isLineBreak(char32_t c) {
    return c == 0x2028 || c == 0x2029;
}

void appendCode(std::string& out, const char* format, unsigned value) {
    char code[16];
    std::snprintf(code, sizeof code, format, value);
    out += code;
}

}  // namespace

std::string displayText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto character = decodeCharacter(text);
        if (!character) {
            appendCode(shown, "\\x%02X", static_cast<std::uint8_t>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        const char32_t c = character->codePoint;
        if (c < 0x20 || c == 0x7F) {
            appendCode(shown, "\\x%02X", static_cast<unsigned>(c));
        } else if ((c >= 0x80 && c <= 0x9F) || isBidiControl(c) || isLineBreak(c)) {
            appendCode(shown, "\\u%04X", static_cast<unsigned>(c));
        } else if (c == '\\') {
            shown += "\\\\";
        } else {
            shown.append(text.substr(0, character->length));
        }
        text.remove_prefix(character->length);
    }
    return shown;
}

std::string shortPrefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return std::string(text);
    std::size_t cut = limit;
    // Step back over continuation bytes to the start of the cut character.
    while (cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0) == 0x80 && limit - cut < 3)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace tgtext
