// SPDX-License-Identifier: Apache-2.0
// Byte strings as they travel between the printer and its clients.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tgsim {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kLf = 0x0A;

// "1b 4b 56" - bytes as lower-case hex pairs separated by blanks; at most
// `limit` bytes are shown, followed by " ..." when there were more.
std::string hexText(const Bytes& bytes, size_t limit = 64);

}  // namespace tgsim
