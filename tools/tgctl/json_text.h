// SPDX-License-Identifier: Apache-2.0
// Text as a JSON string: quoted, with quotes, backslashes and control
// characters escaped and bytes that are not UTF-8 replaced by U+FFFD, so that
// any printer name or message gives valid JSON.
#pragma once

#include <string>
#include <string_view>

namespace tgctl {

std::string jsonString(std::string_view text);

}  // namespace tgctl
