// SPDX-License-Identifier: Apache-2.0
#include "PortText.h"

#include "ui/NumberText.h"

#include <algorithm>

std::string PortText::FromField(std::u16string_view field) {
    std::string text;
    for (char16_t c : field.substr(0, std::min(field.size(), kMaxLength))) {
        text.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return text;
}

int PortText::Value(std::string_view text) {
    return ui::leadingInteger(text);
}

bool PortText::IsInRange(std::string_view text) {
    // A negative number, taken as unsigned, lies far above the range, so the
    // signed comparison gives the same answer.
    const int value = Value(text);
    return value >= kLowest && value <= kHighest;
}

std::string PortText::FromStoredPort(std::int32_t port) {
    std::string text = std::to_string(port);
    if (text.size() > kMaxLength) {
        return std::string(kDefault);
    }
    return text;
}
