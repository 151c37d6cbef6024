// SPDX-License-Identifier: Apache-2.0
#include "ui/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace ui {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

// Reads an optional sign and the digits after it from text[at]; clamps the
// value to the int range. Returns the position after the last digit and
// whether there was at least one digit.
struct IntegerScan {
    int value = 0;
    std::size_t end = 0;
    bool hasDigits = false;
    bool overflowed = false;
};

IntegerScan scanInteger(std::string_view text, std::size_t at) {
    IntegerScan scan;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    while (at < text.size() && isDigit(text[at])) {
        scan.hasDigits = true;
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > limit) {
            magnitude = limit;
            scan.overflowed = true;
        }
        ++at;
    }
    scan.end = at;
    scan.value = static_cast<int>(negative ? -magnitude : magnitude);
    return scan;
}

}  // namespace

std::optional<int> parseInteger(std::string_view text) {
    const IntegerScan scan = scanInteger(text, skipBlanks(text, 0));
    if (!scan.hasDigits || scan.overflowed || skipBlanks(text, scan.end) != text.size()) {
        return std::nullopt;
    }
    return scan.value;
}

int leadingInteger(std::string_view text) {
    return scanInteger(text, skipBlanks(text, 0)).value;
}

double leadingDecimal(std::string_view text) {
    std::size_t at = skipBlanks(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Only digits or a decimal point may start the number (no "inf", "nan").
    if (at >= text.size() || !(isDigit(text[at]) || text[at] == '.')) {
        return 0.0;
    }
    double value = 0.0;
    const char* first = text.data() + at;
    const auto [end, error] =
        std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too small rounds to 0, too large becomes HUGE_VAL, as strtod answers.
        const std::string_view number(first, static_cast<std::size_t>(end - first));
        const bool tooSmall =
            number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
        value = tooSmall ? 0.0 : HUGE_VAL;
    } else if (error != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

}  // namespace ui
