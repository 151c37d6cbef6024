// SPDX-License-Identifier: Apache-2.0
#include "job_reply.h"

#include <nettle/base64.h>

#include <algorithm>

namespace spool {
namespace {

// The space ends the tag, so the base64 text starts right after it; replyOfStatusMessage matches
// this tag at the start of the status text, without the "INFO: " that replyStatusLines puts in
// front.
constexpr std::string_view kTag = "tg410-reply ";

}  // namespace

std::string replyStatusLines(const std::vector<std::uint8_t>& reply) {
    // Bytes past kMaxCarriedReply are dropped: 750 bytes encode to 1000 base64 characters, and
    // with the 12-character tag that makes 1012.
    const std::size_t size = std::min(reply.size(), kMaxCarriedReply);
    std::string encoded(BASE64_ENCODE_RAW_LENGTH(size), '\0');
    base64_encode_raw(encoded.data(), size, reply.data());
    return "INFO: " + std::string(kTag) + encoded + "\nWARNING:\n";
}

std::optional<std::vector<std::uint8_t>> replyOfStatusMessage(std::string_view message) {
    if (!message.starts_with(kTag))
        return std::nullopt;
    const std::string_view encoded = message.substr(kTag.size());
    // Anything longer than replyStatusLines can produce is refused, and so is an empty payload.
    if (encoded.empty() || encoded.size() > BASE64_ENCODE_RAW_LENGTH(kMaxCarriedReply))
        return std::nullopt;
    std::vector<std::uint8_t> reply(BASE64_DECODE_LENGTH(encoded.size()));
    base64_decode_ctx context;
    base64_decode_init(&context);
    // In-out size: it holds the buffer's capacity going in and the count of decoded bytes coming
    // out.
    std::size_t size = reply.size();
    // The final call fails on input that ends mid-group, and a payload that decodes to no bytes
    // counts as no reply.
    if (!base64_decode_update(&context, &size, reply.data(), encoded.size(), encoded.data()) ||
        !base64_decode_final(&context) || size == 0) {
        return std::nullopt;
    }
    reply.resize(size);
    return reply;
}

}  // namespace spool
