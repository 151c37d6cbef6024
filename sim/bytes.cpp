// SPDX-License-Identifier: Apache-2.0
#include "bytes.h"

namespace tgsim {

std::string hexText(const Bytes& bytes, size_t limit) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
        if (i > 0) {
            text += ' ';
        }
        // The high nibble and then the low nibble index the digit table, so 0x1B becomes "1b".
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    // This is added only when bytes were cut off. With limit 0 and any bytes at all, the result is
    // just " ...".
    if (bytes.size() > limit) {
        text += " ...";
    }
    return text;
}

}  // namespace tgsim
