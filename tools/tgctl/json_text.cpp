// SPDX-License-Identifier: Apache-2.0
#include "json_text.h"

#include <cstdio>

namespace tgctl {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t utf8Length(std::string_view text) {
    // Bytes are read as unsigned so the range checks below compare 0x80–0xFF correctly.
    const auto byte = [&text](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    // Continuation bytes lie in 0x80–0xBF. The second byte's range narrows for lead E0 (A0–BF), ED
    // (80–9F), F0 (90–BF) and F4 (80–8F), which rejects overlong forms, surrogates and code points
    // above U+10FFFF. Leads C0, C1, F5–FF and stray continuation bytes give 0. For example, E2 82
    // AC gives 3. The text must not be empty.
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is checked before byte(1) is read, so a sequence cut off at the end gives 0.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        std::size_t taken = 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t length = utf8Length(text)) {
            out.append(text.substr(0, length));
            taken = length;
        } else {
            out += "\\ufffd";
        }
        text.remove_prefix(taken);
    }
    return out + '"';
}

}  // namespace tgctl
