// SPDX-License-Identifier: Apache-2.0
// Whole numbers read from text strictly: decimal digits only (an optional
// minus sign for signed values), no spaces, no leading zeros except "0"
// itself, and within the given bounds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tgclient {

std::optional<std::uint32_t> parseUnsignedDecimal(std::string_view text, std::uint32_t maximum);
std::optional<std::int32_t> parseSignedDecimal(std::string_view text);

}  // namespace tgclient
