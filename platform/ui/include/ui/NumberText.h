// SPDX-License-Identifier: Apache-2.0
#pragma once
// Conversions between text and numbers that dialogs use, free of locale,
// overflow and out-of-bounds reads.

#include <optional>
#include <string_view>

namespace ui {

// The whole text as an int: optional blanks, an optional sign, one or more
// decimal digits, optional blanks. nullopt for anything else or a value
// outside the int range.
std::optional<int> parseInteger(std::string_view text);

// The leading integer as the C library's atoi reads it: blanks skipped, an
// optional sign, digits up to the first other character; no digits give 0.
// Values beyond the int range are clamped to INT_MIN / INT_MAX.
int leadingInteger(std::string_view text);

// The leading decimal number as strtod reads it in the C locale (blanks,
// sign, digits with an optional '.' and exponent); no number gives 0.
double leadingDecimal(std::string_view text);

}  // namespace ui
