// SPDX-License-Identifier: Apache-2.0
#include "result_text.h"

#include "tglink.h"

#include <cstring>

namespace tgclient {

namespace {

// Codes not listed give nullptr, which resultText turns into "unknown result".
const char* meaning(std::int32_t code) {
    switch (code) {
        case TG_OK:
            return "success";
        case TG_ERR_TARGET:
            return "the link library refuses the printer target";
        case TG_ERR_STATUS_ANSWER:
            return "no valid status answer came through the spooler";
        case TG_ERR_PARAM_ANSWER:
            return "no valid settings answer came through the spooler";
        case TG_ERR_SPOOLER:
            return "a spooler call failed";
        case TG_ERR_NO_BIDI:
            return "the spooler printer cannot answer (no bidirectional support)";
        case TG_ERR_NETWORK:
            return "the network exchange with the printer failed";
        case TG_ERR_NULL_POINTER:
            return "a null pointer reached the link library";
        default:
            return nullptr;
    }
}

}  // namespace

std::string resultText(std::int32_t code) {
    const char* text = meaning(code);
    // The code is always appended in parentheses, for example "unknown result (-5)".
    return (text != nullptr ? std::string(text) : std::string("unknown result")) + " (" +
           std::to_string(code) + ")";
}

std::string failureText(std::int32_t code, std::int32_t systemError) {
    std::string text = resultText(code);
    // A systemError of 0 means there is nothing to add.
    if (systemError != 0) {
        // This removes the closing parenthesis resultText ends with, so the system error goes
        // inside it. For example, "unknown result (-5" becomes "unknown result (-5; system error
        // 2: No such file or directory)".
        text.pop_back();
        text += "; system error " + std::to_string(systemError) + ": " + std::strerror(systemError) + ")";
    }
    return text;
}

}  // namespace tgclient
