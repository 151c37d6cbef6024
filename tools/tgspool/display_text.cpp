/*
 * Escapes bytes below 0x20 and 0x7F as \xNN and doubles backslashes; all other bytes, including
 * those above 0x7F, pass through unchanged, so a tab becomes \x09.
 */
#include "display_text.h"

#include <cstdio>

namespace tgspool {

std::string displayText(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            shown += code;
        } else if (c == '\\') {
            shown += "\\\\";
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace tgspool
