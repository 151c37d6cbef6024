// SPDX-License-Identifier: Apache-2.0
// SHA-256 of a byte string (by nettle), as 64 lower-case hex digits. The spool root
// names its files by it, so that no printer or port name becomes a path.
#pragma once

#include <string>
#include <string_view>

namespace spool {

std::string sha256Hex(std::string_view bytes);

}  // namespace spool
