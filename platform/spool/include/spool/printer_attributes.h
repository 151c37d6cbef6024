// SPDX-License-Identifier: Apache-2.0
// The printer attribute word of the spooler's printer information, with the
// values the Windows spooler uses.
#pragma once

#include <cstdint>

namespace spool {

inline constexpr std::uint32_t PRINTER_ATTRIBUTE_NETWORK = 0x00000010;
inline constexpr std::uint32_t PRINTER_ATTRIBUTE_LOCAL = 0x00000040;
inline constexpr std::uint32_t PRINTER_ATTRIBUTE_ENABLE_BIDI = 0x00000800;

}  // namespace spool
