// SPDX-License-Identifier: Apache-2.0
#include "reading_document.h"

#include "spool/reply_layout.h"

#include <algorithm>

namespace spool {

bool isReadingDocument(std::string_view documentName) {
    // Exact, case-sensitive comparison of the whole name.
    return documentName == "Tgq4mon_DllGetStatus" || documentName == "Tgq4mon_DllGetParam";
}

std::string replyValueName(std::string_view printerName) {
    std::string name{reply::kValueNamePrefix};
    name += printerName;
    name += reply::kValueNameEnd;
    return name;
}

std::vector<std::uint8_t> replyValue(const std::vector<std::uint8_t>& reply) {
    // Zero-filled to the layout's size for this reply length, so every byte outside the presence
    // word and the answer is 0.
    std::vector<std::uint8_t> value(reply::bufferSize(reply.size()), 0);
    // Only the low byte is set; with the rest zero, the word reads 1 little-endian.
    value[reply::kPresenceWordOffset] = 1;  // the presence word 1, little-endian
    std::copy(reply.begin(), reply.end(), value.begin() + reply::kAnswerOffset);
    return value;
}

}  // namespace spool
