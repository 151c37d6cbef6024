// SPDX-License-Identifier: Apache-2.0
// Decodes the status answer. The two status characters are read the way a
// C string holding just them converts to a number: leading white space, an
// optional sign, then digits up to the first other character; no digit is 0.
#include "status_answer.h"

namespace tglink {

namespace {

bool isWhiteSpace(std::uint8_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

std::int32_t decimalValue(std::uint8_t first, std::uint8_t second) {
    const std::uint8_t text[3] = {first, second, 0};
    std::size_t i = 0;
    while (isWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::int32_t value = 0;
    while (isDigit(text[i]))
        value = value * 10 + (text[i++] - '0');
    return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> decodeStatusAnswer(std::span<const std::uint8_t> answer) {
    if (answer.size() < 4 || answer[0] != 0x01 || answer[1] != 0x02)
        return std::nullopt;
    return decimalValue(answer[2], answer[3]);
}

}  // namespace tglink
