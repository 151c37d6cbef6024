// SPDX-License-Identifier: Apache-2.0
#include "sha256.h"

#include <nettle/sha2.h>

#include <cstdint>
#include <cstdio>

namespace spool {

// Feeds the whole string to nettle in one update, so an empty view hashes as empty input; the
// fixed digest bytes then become two hex characters each.
std::string sha256Hex(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (const std::uint8_t byte : digest) {
        char pair[3];
        // "%02x" gives exactly two lower-case digits per byte, which with the terminator fills
        // pair[3]; the zero padding keeps every byte at two places.
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

}  // namespace spool
