// SPDX-License-Identifier: Apache-2.0
// What the link library's return codes and system error values mean, in
// words for messages.
#pragma once

#include <cstdint>
#include <string>

namespace tgclient {

// "the printer did not answer over the network (-800)" and the like; an
// unknown code is named by its number.
std::string resultText(std::int32_t code);

// resultText, followed by the system error's description when there is one:
// "... (-800; system error 111: Connection refused)".
std::string failureText(std::int32_t code, std::int32_t systemError);

}  // namespace tgclient
